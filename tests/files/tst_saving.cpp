/*
 * Drives whole windows through the frame's Save and Save As commands and then checks the bytes on
 * disk, the window's state and the prompts shown. Each test builds its own FrameTestBed, so pages,
 * the Recent list and queued answers are not carried from one test to the next. Answers for file
 * dialogs and message buttons must be queued before the command that asks, because runCommand has
 * finished its dialogs by the time it returns. The tests then read filesAsked and messagesAsked to
 * learn what the user would have seen.
 */
#include "documentcommands.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

namespace {

// Places the caret first and then sends real key events to the inner QPlainTextEdit, so the text
// takes the path of a user's typing and marks the page as changed. The position counts characters
// of the editor's text, not bytes of the file.
void typeAt(frmMain *window, int position, const QString &text)
{
    window->editor()->setSelStart(position);
    QTest::keyClicks(window->editor()->findChild<QPlainTextEdit *>(), text);
}

} // namespace

class TestSaving : public QObject {
    Q_OBJECT

private slots:
    void saveAsWritesTheNameAsTypedAndRenamesTheWindow();
    void saveAsCancelledChangesNothing();
    void saveAsReplacesAnExistingFileWithoutAsking();
    void saveAsOfAListedNameLeavesTheListAlone();
    void saveAsWithAnUnwritableRecentListSavesAndTellsOnce();
    void saveWritesOnlyWhenChanged();
    void saveRecreatesADeletedFile();
    void failedSaveTellsTheUserAndKeepsTheDocumentUnsaved();
    void readOnlyFileIsNotReplaced();
    void fullDiskKeepsTheOldFileWhole();
    void savingKeepsTheFileItsKind_data();
    void savingKeepsTheFileItsKind();
    void savingThroughALinkKeepsTheLink();
    void eachLineKeepsItsEndingThroughEditsAndSaves();
};

// A plain Save on a page that has no file yet must ask for a name, as Save As does. The name is
// given without an extension, and the file must be called exactly that.
void TestSaving::saveAsWritesTheNameAsTypedAndRenamesTheWindow()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    typeAt(window, 0, "x");
    const QString path = bed.folder.filePath("page");
    bed.prompts.fileAnswers.enqueue(path);
    bed.frame->runCommand(FrameCommand::Save);

    QCOMPARE(bed.prompts.filesAsked.size(), 1);
    // The dialog starts from the page's caption, which is also the title inside the new page.
    QCOMPARE(bed.prompts.filesAsked.first().initialName, QStringLiteral("New Page 1"));
    QCOMPARE(bed.prompts.filesAsked.first().filter, QStringLiteral("Internet Documents (HTML)|*.htm;*.html"));
    QVERIFY(readBytes(path).startsWith("x<html>\r\n\r\n<head>\r\n<title>New Page 1</title>"));
    QVERIFY(readBytes(path).endsWith("</body>\r\n</html>"));
    QCOMPARE(window->caption(), QStringLiteral("page"));
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->SavedBefore(), true);
    QCOMPARE(window->SavedBeforePath(), path);
    // The list takes two lines for one page, the file name and then its folder with a closing
    // slash, each ended by CR LF.
    QCOMPARE(readBytes(bed.folder.filePath("Recent")),
        (QStringLiteral("page\r\n") + bed.folder.path() + "/\r\n").toUtf8());

    // A later Save writes to that file without a dialog.
    typeAt(window, 0, "y");
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(bed.prompts.filesAsked.size(), 1);
    QVERIFY(readBytes(path).startsWith("yx<html>"));
}

// A failure to store the recent list must not count as a failed save. The loop saves two pages in
// one session, because only a second save can show that the message is not repeated.
void TestSaving::saveAsWithAnUnwritableRecentListSavesAndTellsOnce()
{
    FrameTestBed bed;
    // A folder standing where the list file belongs makes writing the list fail for every user,
    // root included, which permissions would not do. It has to be made before a page is, while the
    // name is still free.
    QVERIFY(QDir(bed.folder.path()).mkdir("Recent"));
    for (const char *name : { "first.htm", "second.htm" }) {
        frmMain *window = bed.newBlankPage();
        typeAt(window, 0, "x");
        bed.prompts.fileAnswers.enqueue(bed.folder.filePath(name));
        bed.frame->runCommand(FrameCommand::Save);
        QVERIFY(window->Saved());
        QVERIFY(readBytes(bed.folder.filePath(name)).startsWith("x<html>"));
    }
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY2(bed.prompts.messagesAsked.first().text.contains(bed.folder.filePath("Recent")),
        qPrintable(bed.prompts.messagesAsked.first().text));
}

void TestSaving::saveAsCancelledChangesNothing()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // No file answer is queued here, which stands for the user cancelling the dialog.
    bed.frame->runCommand(FrameCommand::SaveAs);
    QCOMPARE(window->caption(), QStringLiteral("New Page 1"));
    QCOMPARE(window->Saved(), false);
    QCOMPARE(window->SavedBefore(), false);
    // The recent list is the one file present, so the cancelled command left no empty or temporary
    // page behind.
    QCOMPARE(QDir(bed.folder.path()).entryList(QDir::Files), QStringList({ "Recent" }));
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

// The old file has 28 bytes and the new page 10. A write that did not cut the file to its new
// length would leave 18 old bytes at the end, and the exact comparison would catch them.
void TestSaving::saveAsReplacesAnExistingFileWithoutAsking()
{
    FrameTestBed bed;
    const QString path = bed.folder.filePath("old.htm");
    writeBytes(path, "old contents that are longer");
    frmMain *window = bed.openPage("<p>new</p>");
    bed.prompts.fileAnswers.enqueue(path);
    bed.frame->runCommand(FrameCommand::SaveAs);
    QCOMPARE(readBytes(path), QByteArray("<p>new</p>"));
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    QCOMPARE(window->caption(), QStringLiteral("old.htm"));
}

// Both pages are called index.html but lie in different folders. The list goes by the name alone:
// after the second save it still holds one entry, and that entry still points to folder a.
void TestSaving::saveAsOfAListedNameLeavesTheListAlone()
{
    FrameTestBed bed;
    QDir(bed.folder.path()).mkpath("a");
    QDir(bed.folder.path()).mkpath("b");
    bed.newBlankPage();
    bed.prompts.fileAnswers.enqueue(bed.folder.filePath("a/index.html"));
    bed.frame->runCommand(FrameCommand::SaveAs);
    bed.newBlankPage();
    bed.prompts.fileAnswers.enqueue(bed.folder.filePath("b/index.html"));
    bed.frame->runCommand(FrameCommand::SaveAs);
    QCOMPARE(readBytes(bed.folder.filePath("Recent")),
        (QStringLiteral("index.html\r\n") + bed.folder.filePath("a") + "/\r\n").toUtf8());
}

// Follows one window through a change made behind its back: a save with nothing to write, a
// refused replacement, an accepted one, and a save after that.
void TestSaving::saveWritesOnlyWhenChanged()
{
    FrameTestBed bed;
    const QString path = bed.folder.filePath("page.htm");
    writeBytes(path, "<p>on disk</p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QVERIFY(window);
    writeBytes(path, "changed elsewhere");
    // The window has no edits yet, so Save must neither write nor ask, and the other program's
    // text stays.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("changed elsewhere"));
    typeAt(window, 0, "!");
    // Another program's change is replaced only when the user says so.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(bed.prompts.messagesAsked.last().text,
        QStringLiteral("The file %1 was changed by another program since this window read or saved it.\n\n"
                       "Replace it with this window's text?")
            .arg(path));
    // Answering No leaves both sides as they were: the file keeps the foreign text and the window
    // still counts as unsaved, so the edit is not lost and Save can be tried again.
    QCOMPARE(readBytes(path), QByteArray("changed elsewhere"));
    QCOMPARE(window->Saved(), false);
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    bed.frame->runCommand(FrameCommand::Save);
    // The window's own text wins whole. It is the text read at the start plus the typed character,
    // with nothing merged in from the other program.
    QCOMPARE(readBytes(path), QByteArray("!<p>on disk</p>"));
    QCOMPARE(window->Saved(), true);
    // What this window wrote is its own: the next save asks nothing.
    const qsizetype asked = bed.prompts.messagesAsked.size();
    typeAt(window, 0, "?");
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("?!<p>on disk</p>"));
    QCOMPARE(bed.prompts.messagesAsked.size(), asked);
}

// A missing file is treated differently from a changed one: there is no foreign text to lose, so
// Save makes the file again without a question.
void TestSaving::saveRecreatesADeletedFile()
{
    FrameTestBed bed;
    const QString path = bed.folder.filePath("page.htm");
    writeBytes(path, "<p></p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QFile::remove(path);
    typeAt(window, 0, "a");
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("a<p></p>"));
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

// Here the folder goes as well as the file, so the file cannot simply be made again. Both a failed
// Save and a failed Save As must leave the window tied to its old path.
void TestSaving::failedSaveTellsTheUserAndKeepsTheDocumentUnsaved()
{
    FrameTestBed bed;
    const QString folder = bed.folder.filePath("gone");
    QDir().mkpath(folder);
    const QString path = folder + "/page.htm";
    writeBytes(path, "<p></p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QDir(folder).removeRecursively();
    typeAt(window, 0, "a");
    bed.frame->runCommand(FrameCommand::Save);
    // The flag may only turn true after the bytes are on disk. Otherwise the window would treat
    // the typed text as saved.
    QCOMPARE(window->Saved(), false);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(path));
    QCOMPARE(bed.prompts.messagesAsked.first().icon, QMessageBox::Warning);

    // Save As to where no file can be made keeps the state and caption, and the list.
    bed.prompts.fileAnswers.enqueue(bed.folder.filePath("no/such/folder/x.htm"));
    bed.frame->runCommand(FrameCommand::SaveAs);
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    QCOMPARE(window->caption(), QStringLiteral("page.htm"));
    QCOMPARE(window->SavedBeforePath(), path);
    QCOMPARE(readBytes(bed.folder.filePath("Recent")), QByteArray());
}

void TestSaving::readOnlyFileIsNotReplaced()
{
    FrameTestBed bed;
    const QString path = bed.folder.filePath("locked.htm");
    writeBytes(path, "<p>kept</p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    // Permissions do not hold the root user back; an immutable file holds everyone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // execute gives a negative number when the program cannot be started, so comparing with 0
    // covers a missing chattr as well as a refused one.
    const bool immutable = QProcess::execute("chattr", { "+i", path }) == 0;
    // An immutable file cannot be deleted, so the flag has to be cleared before the test folder
    // is. The guard is declared after bed and therefore runs before bed is destroyed, also when a
    // check fails or the test is skipped.
    const auto release = qScopeGuard([&] {
        if (immutable)
            QProcess::execute("chattr", { "-i", path });
    });
    if (!immutable && QFileInfo(path).isWritable())
        QSKIP("the file cannot be made read-only for this user");
    typeAt(window, 0, "x");
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(window->Saved(), false);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(path));
    QCOMPARE(readBytes(path), QByteArray("<p>kept</p>"));
}

// Checks that running out of space in the middle of a save does not cost the user the earlier
// version. A save that emptied the old file before writing the new one would fail here.
void TestSaving::fullDiskKeepsTheOldFileWhole()
{
    FrameTestBed bed;
    const QString mountPoint = bed.folder.filePath("small");
    QDir().mkpath(mountPoint);
    // Mounting needs rights that many test runs lack, hence the skip.
    if (QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=16k", "tmpfs", mountPoint }) != 0)
        QSKIP("a small file system cannot be mounted here");
    // The mount must be gone before bed is destroyed, which the order of declaration ensures.
    const auto unmount = qScopeGuard([&] { QProcess::execute("umount", { mountPoint }); });
    const QString path = mountPoint + "/page.htm";
    writeBytes(path, "<p>old</p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    // Offset 3 is just after the opening tag. With 65,536 characters added the page needs 65,546
    // bytes, about four times the 16,384 the file system holds.
    window->editor()->setSelStart(3);
    window->editor()->setSelText(QString(64 * 1024, u'x'));
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(window->Saved(), false);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(readBytes(path), QByteArray("<p>old</p>"));
}

// Each row gives a file and its exact bytes after the same edit, so a changed line ending, a lost
// BOM or another encoding shows up as a difference.
void TestSaving::savingKeepsTheFileItsKind_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("saved"); // after typing "é€" at offset 3

    QTest::newRow("LF") << QByteArray("<p>\n</p>\n") << QByteArray("<p>\xC3\xA9\xE2\x82\xAC\n</p>\n");
    QTest::newRow("CR LF") << QByteArray("<p>\r\n</p>\r\n")
                           << QByteArray("<p>\xC3\xA9\xE2\x82\xAC\r\n</p>\r\n");
    // The BOM takes three bytes in the file but no position in the editor, so offset 3 still falls
    // right after the opening tag.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>\xC3\xBC</p>")
                                    << QByteArray("\xEF\xBB\xBF<p>\xC3\xA9\xE2\x82\xAC\xC3\xBC</p>");
    // A lone FC byte is not valid UTF-8, so the file is read as Windows-1252. The two typed
    // characters then take one byte each, E9 and 80, instead of five bytes in all.
    QTest::newRow("Windows-1252") << QByteArray("<p>\xFC</p>\r\n") << QByteArray("<p>\xE9\x80\xFC</p>\r\n");
}

void TestSaving::savingKeepsTheFileItsKind()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, saved);
    FrameTestBed bed;
    const QString path = bed.folder.filePath("page.htm");
    writeBytes(path, original);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    window->editor()->setSelStart(3);
    window->editor()->setSelText(QString::fromUtf8("é€"));
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), saved);

    // A character the encoding cannot hold is written as a reference.
    if (window->format().encoding.encoding == TextEncoding::Windows1252) {
        // The Greek letter is U+03B1, which is 945 in decimal, so it is written as &#945;. It goes
        // in at offset 3 again and so lands before the two characters saved earlier.
        window->editor()->setSelStart(3);
        window->editor()->setSelText(QString::fromUtf8("α"));
        bed.frame->runCommand(FrameCommand::Save);
        QCOMPARE(readBytes(path), QByteArray("<p>&#945;\xE9\x80\xFC</p>\r\n"));
    }
}

// Writing a new file over the given path would turn the link into a regular file and leave the
// target old. Both are checked: the path is still a link, and the new text is in the target.
void TestSaving::savingThroughALinkKeepsTheLink()
{
    FrameTestBed bed;
    const QString target = bed.folder.filePath("target.htm");
    const QString link = bed.folder.filePath("link.htm");
    writeBytes(target, "<p></p>");
    QVERIFY(QFile::link(target, link));
    frmMain *window = openPage(bed.context, link, RecentListUpdate::None).window;
    typeAt(window, 0, "a");
    bed.frame->runCommand(FrameCommand::Save);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("a<p></p>"));
}

void TestSaving::eachLineKeepsItsEndingThroughEditsAndSaves()
{
    FrameTestBed bed;
    const QString path = bed.folder.filePath("mixed.htm");
    writeBytes(path, "<a>\r\n<b>\n<c>\r<d>\r\n<e>\n");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QVERIFY(window);
    // A line split with Return, then saved; a line joined at another place, then saved again.
    window->editor()->setSelStart(6);
    // Position 6 lies between b and its closing bracket. The second half keeps the LF that ended
    // the line, and the new break becomes CR LF: LF and CR LF both occur twice in the file, and CR
    // LF wins the tie.
    QTest::keyClick(window->editor()->findChild<QPlainTextEdit *>(), Qt::Key_Return);
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("<a>\r\n<b\r\n>\n<c>\r<d>\r\n<e>\n"));
    // After the split, position 12 is the break after the c tag, the file's only CR. Removing it
    // joins two lines, and the joined line keeps the CR LF of the second.
    window->editor()->setSelStart(12);
    window->editor()->setSelLength(1);
    window->editor()->setSelText(QString());
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("<a>\r\n<b\r\n>\n<c><d>\r\n<e>\n"));
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
