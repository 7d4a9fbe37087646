/*
 * Tests how an open page notices that its file was changed, replaced or deleted by another
 * program. A ChangedBed writes a page with a fixed modification time, opens it and may type in it;
 * a test then alters the file and calls noticeChangesOnDisk, or brings the window forward. The
 * queued answer decides the outcome: Yes reloads the file, No keeps the window's text and leaves
 * it unsaved. Answers must be queued before the check that asks.
 */
#include "diskchanges.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "richtextbox.h"
#include "richtextformat.h"
#include "testfiles.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A fixed modification time within a millisecond, so that rows can keep it or move inside it.
constexpr qint64 PageSeconds = 1'700'000'000;
// 250,000,100 nanoseconds is 250 milliseconds and a little more. Adding 1000 gives 250,001,100,
// which is still millisecond 250, so a comparison in milliseconds would see no difference.
constexpr long PageNanoseconds = 250'000'100;

// Sets the modification time to the nanosecond, finer than the milliseconds of QDateTime.
// UTIME_OMIT leaves the access time alone. A failed QVERIFY leaves this helper but not the test
// that called it, though the test is still marked as failed.
void setModified(const QString &path, long nanoseconds)
{
    const struct timespec times[2] = { { 0, UTIME_OMIT }, { PageSeconds, nanoseconds } };
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// A page opened from its file, then typed in unless asked otherwise.
struct ChangedBed : FrameTestBed {
    // The file gets its fixed time before it is opened, so what the window remembers of the file
    // matches what the rows later restore. Typed text goes in front, giving "typed<p>mine</p>" and
    // an unsaved page. The call to openPage is qualified because the bed has a member of the same
    // name.
    explicit ChangedBed(bool typed = true)
    {
        path = folder.filePath(QStringLiteral("page.htm"));
        writeBytes(path, "<p>mine</p>");
        setModified(path, PageNanoseconds);
        window = ::openPage(context, path, RecentListUpdate::None).window;
        if (typed)
            window->editor()->setSelText(QStringLiteral("typed"));
    }

    QString path;
    frmMain *window = nullptr;
};

// The ways a file can differ from what the window remembers, from nothing at all to new bytes
// behind an unchanged size and time.
enum class Change { None, Touched, SameSizeAndTime, NewInode, SameMillisecond };

void make(Change change, const QString &path)
{
    switch (change) {
    case Change::None:
        break;
    case Change::Touched: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the time a minute ahead and leaves the bytes alone. This must not lead to a
        // question, so a newer time by itself is not enough.
        QVERIFY(
            file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        break;
    }
    case Change::SameSizeAndTime:
        // Another program's rewrite that keeps the times, as a copy with its times does.
        writeBytes(path, "<p>your</p>");
        // "<p>your</p>" has 11 bytes, as "<p>mine</p>" has, and the time is put back to the old
        // one. Neither size nor modification time gives the rewrite away.
        setModified(path, PageNanoseconds);
        break;
    case Change::NewInode: {
        // A file of the same size and time renamed over the page.
        const QString other = path + QStringLiteral(".new");
        writeBytes(other, "<p>your</p>");
        setModified(other, PageNanoseconds);
        // rename puts the new file in place of the old one in a single step, so the path now leads
        // to another inode.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        break;
    }
    case Change::SameMillisecond:
        writeBytes(path, "<p>your</p>");
        setModified(path, PageNanoseconds + 1000);
        break;
    }
}

} // namespace

// Lets the enum be used as a test data column. The macro has to stand outside any namespace, so it
// comes after the unnamed one is closed.
Q_DECLARE_METATYPE(Change)

class TestDiskChanges : public QObject {
    Q_OBJECT

private slots:
    void asksWhenTheFileChanged_data();
    void asksWhenTheFileChanged();
    void changedAndReloaded();
    void aReloadGivesWhatOpeningGives();
    void changedAndKept();
    void deletedKeepsTheTextUnsaved();
    void comingForwardAsks();
};

void TestDiskChanges::asksWhenTheFileChanged_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("asked");
    QTest::newRow("untouched") << Change::None << false;
    QTest::newRow("only touched") << Change::Touched << false;
    QTest::newRow("same size and time") << Change::SameSizeAndTime << true;
    QTest::newRow("new inode, same size and time") << Change::NewInode << true;
    QTest::newRow("same millisecond") << Change::SameMillisecond << true;
}

void TestDiskChanges::asksWhenTheFileChanged()
{
    QFETCH(Change, change);
    QFETCH(bool, asked);
    ChangedBed bed;
    // A first check on the untouched file. It must ask nothing, or the count of messages below
    // would be one too high.
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    make(change, bed.path);
    // Queued for all rows; where no question is asked it is left unused.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    QCOMPARE(bed.prompts.messagesAsked.size(), asked ? 1 : 0);
    QVERIFY(!bed.window->Saved());
    if (asked)
        QCOMPARE(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("would be lost")), true);
    // A change that was asked about is another program's: the window's text stays as typed.
    QCOMPARE(bed.window->editor()->Text(), QStringLiteral("typed<p>mine</p>"));
}

void TestDiskChanges::changedAndReloaded()
{
    ChangedBed bed;
    // The new text ends in CR LF. The editor shows that as a single line break, and the save
    // further down must write CR LF again.
    writeBytes(bed.path, "<p>theirs</p>\r\n");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("would be lost")));
    QCOMPARE(bed.window->editor()->Text(), QStringLiteral("<p>theirs</p>\n"));
    QVERIFY(bed.window->Saved());
    // The page's own line ends are known again, and the reload is one step of the history.
    bed.window->Undo();
    QCOMPARE(bed.window->editor()->Text(), QStringLiteral("typed<p>mine</p>"));
    bed.window->Redo();
    bed.window->editor()->setSelStart(0);
    bed.window->editor()->setSelText(QStringLiteral("!"));
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(bed.path), QByteArray("!<p>theirs</p>\r\n"));
}

void TestDiskChanges::aReloadGivesWhatOpeningGives()
{
    ChangedBed bed;
    // The settings change after the page was opened, so its window does not have this font yet.
    // The reload has to apply the current settings, as opening does, and not keep the font the
    // window had.
    bed.context.settings.DefaultFontName = QStringLiteral("DejaVu Sans Mono");
    bed.context.settings.DefaultFontSize = 13;
    // Holds an attribute and a comment, for runs of several colours, and both kinds of line end,
    // for the comparison of the line ends used for new lines.
    writeBytes(bed.path, "<p title=\"t\">theirs</p>\r\n<!-- c -->\n");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    frmMain *opened = ::openPage(bed.context, bed.path, RecentListUpdate::None).window;

    // Font, size and colours of every run, as a window opened from the file has them.
    QCOMPARE(bed.window->editor()->TextRTF(), opened->editor()->TextRTF());
    const RichText reloaded = parseRichText(bed.window->editor()->TextRTF());
    for (const FormatRun &run : reloaded.runs) {
        QCOMPARE(run.fontName, QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(run.fontSize, qint16(13));
    }
    QCOMPARE(bed.window->format().encoding, opened->format().encoding);
    QCOMPARE(bed.window->format().lineEndings.forNewLines(), opened->format().lineEndings.forNewLines());
    QCOMPARE(bed.window->format().stamp, opened->format().stamp);
    QCOMPARE(bed.window->Saved(), opened->Saved());
    QCOMPARE(bed.window->SavedBeforePath(), opened->SavedBeforePath());
}

void TestDiskChanges::changedAndKept()
{
    // Nothing is typed, so the question must not speak of lost changes. After No the page still
    // counts as unsaved, because its text no longer matches the file.
    ChangedBed bed(false);
    writeBytes(bed.path, "<p>theirs</p>");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(!bed.prompts.messagesAsked.first().text.contains(QStringLiteral("would be lost")));
    QCOMPARE(bed.window->editor()->Text(), QStringLiteral("<p>mine</p>"));
    QVERIFY(!bed.window->Saved());
    // Kept as this window's text: saving it replaces theirs without a second question.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(readBytes(bed.path), QByteArray("<p>mine</p>"));
}

void TestDiskChanges::deletedKeepsTheTextUnsaved()
{
    ChangedBed bed(false);
    QVERIFY(QFile::remove(bed.path));
    // Checked twice on purpose: the deletion is reported once, and the second check must stay
    // silent.
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    noticeChangesOnDisk(bed.context, bed.window, bed.frame.get());
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("deleted")));
    QCOMPARE(bed.window->editor()->Text(), QStringLiteral("<p>mine</p>"));
    QVERIFY(!bed.window->Saved());
    // Save writes to the old path again and so brings the deleted file back.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(bed.path), QByteArray("<p>mine</p>"));
}

void TestDiskChanges::comingForwardAsks()
{
    ChangedBed bed;
    // The new page becomes the active window, so the changed page is in the background and nothing
    // is asked when its file is rewritten.
    frmMain *other = bed.newBlankPage();
    writeBytes(bed.path, "<p>theirs</p>");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    // The document window sits inside a QMdiSubWindow, and that parent is what the area activates.
    // The question may come from a later event, so the next line waits for it.
    bed.frame->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(bed.window->parentWidget()));
    QTRY_COMPARE(bed.prompts.messagesAsked.size(), 1);
    Q_UNUSED(other);
}

QTEST_MAIN(TestDiskChanges)
#include "tst_diskchanges.moc"
