/*
 * Checks that unsaved pages outlive a run that ends badly. The tests go from the byte format of a
 * kept page, through the journal that writes copies while the user types, to the question asked at
 * the next start, and also cover saves cut off halfway. A "dead" run is usually played by a second
 * bed whose journal writes into the first bed's recovery folder. One test instead starts this same
 * executable as a child that kills itself, which is why main() is written by hand.
 */
#include "filenames.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "opendocumentwindow.h"
#include "openpage.h"
#include "recoveryfile.h"
#include "recoveryjournal.h"
#include "recoveryoffer.h"
#include "richtextbox.h"
#include "savebackups.h"
#include "testfiles.h"
#include "warnings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Shared by the test that starts the child and by main(), which takes the child's path on seeing
// it.
const QString DieTypingArgument = QStringLiteral("--die-typing");

// A journal over a folder of the test's own, watching the bed's windows, with a short pause.
struct RecoveryBed : FrameTestBed {
    // The folder belongs to the base class and so exists before the journal is built in it. A test
    // that swaps in another journal has to call follow() again, since the new one watches nothing
    // yet.
    RecoveryBed()
        : journal(std::make_unique<RecoveryJournal>(recoveryFolder(), 20))
    {
        journal->follow(frame->documents());
    }

    QString recoveryFolder() const { return folder.filePath(QStringLiteral("recovery")); }
    QStringList copies() const
    {
        // Reads the disk on every call. A run folder that no longer exists gives an empty list
        // too.
        return QDir(journal->runFolder()).entryList({ QStringLiteral("*.recovery") }, QDir::Files);
    }

    // Held by pointer so that a test can end or replace a run while the windows live on. As a
    // member of the derived struct it is destroyed before the base's frame.
    std::unique_ptr<RecoveryJournal> journal;
};

// Characters a page may hold that are easy to lose: reserved ones, NUL, a lone surrogate.
QString oddText()
{
    static const char16_t units[] = { 0x2029, 0xFDD0, 0, 0xFFFD, 0xD800, u'z' };
    // The length is passed because the NUL in third place would otherwise end the string. D800 is
    // followed by z instead of a low surrogate, so a trip through UTF-8 would not bring it back.
    return QString::fromUtf16(units, std::size(units));
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void recoveryFileKeepsEveryCharacter_data();
    void recoveryFileKeepsEveryCharacter();
    void aCutShortFileIsNotTaken();
    void unsavedTextIsWrittenAfterAPauseAndGoesWithASave();
    void aCleanCloseLeavesNothing();
    void aCopyThatCannotBeWrittenIsTold_data();
    void aCopyThatCannotBeWrittenIsTold();
    void aFileChangedSinceTheCrashIsAskedAbout();
    void onlyDeadRunsAreOffered();
    void offerRestoresDiscardsOrKeeps_data();
    void offerRestoresDiscardsOrKeeps();
    void pagesTypedBeforeAKillAreOfferedBack();
    void interruptedSavesAreOfferedBack_data();
    void interruptedSavesAreOfferedBack();
};

void TestRecovery::recoveryFileKeepsEveryCharacter_data()
{
    QTest::addColumn<RecoveredPage>("page");
    // The fields are caption, path, text, encoding and file stamp, in that order. An empty path is
    // a page that has no file yet.
    QTest::newRow("new page") << RecoveredPage { "New Page 1", {}, "<html>\n</html>", {}, {} };
    // The kept file has a header of lines, so line breaks in a name must be escaped or they would
    // shift the fields after it.
    QTest::newRow("names with line breaks") << RecoveredPage { "a\nb", "/x/a\nb.htm", "x", {}, {} };
    QTest::newRow("odd characters, UTF-16 with a BOM")
        << RecoveredPage { "é€中", "/p/é.htm", oddText(), { TextEncoding::Utf16Be, true, {} }, {} };
    QTest::newRow("empty text, Windows-1252")
        << RecoveredPage { "e", "/e.htm", {}, { TextEncoding::Windows1252, false, {} }, {} };
    QTest::newRow("a declared encoding")
        << RecoveredPage { "s", "/s.htm", "x", { TextEncoding::Declared, false, "Shift_JIS" }, {} };
    // The caption is plain text with a written-out backslash, while the path really carries the
    // byte E9 and must come back able to name the same file.
    QTest::newRow("a path that is no UTF-8")
        << RecoveredPage { "caf\\xE9.htm", decodeFileName("/p/caf\xe9.htm"), "x", {}, {} };
    QTest::newRow("the stamp of the file the edits began from")
        << RecoveredPage { "t", "/t.htm", "x", {}, FileStamp { 12, 1700000000123, 987654321 } };
}

void TestRecovery::recoveryFileKeepsEveryCharacter()
{
    QFETCH(RecoveredPage, page);
    // A page that fails to parse comes back empty and so differs from the original; a refusal
    // cannot pass as a match.
    QCOMPARE(parseRecoveredPage(serializeRecoveredPage(page)), page);
}

void TestRecovery::aCutShortFileIsNotTaken()
{
    const QByteArray whole = serializeRecoveredPage({ "c", "/c.htm", "some text", {}, {} });
    // Nothing at all, a cut near the start, and a file lacking just its last byte. The last one
    // shows that the text is checked against its expected length, since the header is whole.
    for (qsizetype length : { qsizetype(0), qsizetype(5), whole.size() - 1 })
        QVERIFY(!parseRecoveredPage(whole.left(length)));
    QVERIFY(!parseRecoveredPage(whole + "x"));
    // Puts a 9 in place of the first 0 in one header line. If that line were not found, nothing
    // would be replaced, the page would parse and this check would fail, so the test cannot go
    // stale unnoticed.
    QVERIFY(!parseRecoveredPage(QByteArray(whole).replace("\n0 0 \n", "\n9 0 \n")));
    // A copy an earlier version left, without the encoding, is a UTF-8 page.
    const QByteArray first = QByteArray("TWRECOVER1\nc\n%2Fc.htm\n2\n\n") + QByteArray("x\0", 2);
    QCOMPARE(parseRecoveredPage(first), (RecoveredPage { "c", "/c.htm", "x", {}, {} }));
}

void TestRecovery::unsavedTextIsWrittenAfterAPauseAndGoesWithASave()
{
    RecoveryBed bed;
    QVERIFY(bed.journal->isActive());
    frmMain *window = bed.newBlankPage();
    window->editor()->setSelText(QStringLiteral("typed"));
    // The copy is written only after the pause, so this polls while events run; a plain comparison
    // would look too early.
    QTRY_COMPARE(bed.copies().size(), 1);
    QFile file(QDir(bed.journal->runFolder()).filePath(bed.copies().first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The copy holds the user's text, so neither the group nor others may read it.
    QCOMPARE(
        file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const auto page = parseRecoveredPage(file.readAll());
    QVERIFY(page);
    QCOMPARE(page->caption, QStringLiteral("New Page 1"));
    QCOMPARE(page->text, window->editor()->Text());
    QVERIFY(page->text.startsWith(QStringLiteral("typed")));
    // After an Undo, the copy is the text the editor shows again.
    const auto copyText = [&] {
        QFile copy(QDir(bed.journal->runFolder()).filePath(bed.copies().value(0)));
        const auto kept = copy.open(QIODevice::ReadOnly) ? parseRecoveredPage(copy.readAll()) : std::nullopt;
        return kept ? kept->text : QString();
    };
    window->editor()->setSelText(QStringLiteral("more "));
    // Waits until the copy holds "more " before undoing. Otherwise the last check could pass on a
    // copy that had never held it.
    QTRY_COMPARE(copyText(), window->editor()->Text());
    window->Undo();
    QTRY_COMPARE(copyText(), window->editor()->Text());
    QVERIFY(!copyText().contains(QStringLiteral("more")));

    markSaved(window);
    // Once the text is saved the copy is withdrawn; left behind, it would be offered at the next
    // start.
    QTRY_VERIFY(bed.copies().isEmpty());
}

void TestRecovery::aCleanCloseLeavesNothing()
{
    RecoveryBed bed;
    bed.newBlankPage()->editor()->setSelText(QStringLiteral("typed"));
    QTRY_COMPARE(bed.copies().size(), 1);
    // Taken now because the journal that knows the path is destroyed before the folder is checked.
    const QString run = bed.journal->runFolder();
    bed.frame->endProgram();
    QTRY_VERIFY(bed.copies().isEmpty());
    // Closing the windows removes the copies; the run's folder goes only with the journal itself.
    bed.journal.reset();
    QVERIFY(!QDir(run).exists());
}

void TestRecovery::onlyDeadRunsAreOffered()
{
    RecoveryBed bed;
    bed.newBlankPage()->editor()->setSelText(QStringLiteral("kept"));
    // Writes at once instead of after the pause, so the copy is on disk before the second journal
    // looks.
    bed.journal->writePending();
    RecoveryJournal second(bed.recoveryFolder());
    // The first run is alive: its pages are its own.
    QVERIFY(second.leftovers().isEmpty());

    // As when the session ends: the pages stay, the run's lock goes.
    bed.journal->preserveForNextStart();
    bed.frame->endProgram();
    bed.journal.reset();
    // The same journal now gives another answer, so leftovers() looks at the folder on each call
    // and not just at construction.
    const QList<RecoveryJournal::Leftover> leftovers = second.leftovers();
    QCOMPARE(leftovers.size(), 1);
    QVERIFY(leftovers.first().page.text.startsWith(QStringLiteral("kept")));
}

void TestRecovery::offerRestoresDiscardsOrKeeps_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("windowsOpened");
    QTest::addColumn<int>("leftAfter");
    // The dead run leaves two pages, one new and one changed. Open moves both into windows,
    // Discard drops both, and Cancel opens nothing but leaves both for a later start.
    QTest::newRow("Open") << QMessageBox::Open << 2 << 0;
    QTest::newRow("Discard") << QMessageBox::Discard << 0 << 0;
    QTest::newRow("Cancel") << QMessageBox::Cancel << 0 << 2;
}

void TestRecovery::offerRestoresDiscardsOrKeeps()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, windowsOpened);
    QFETCH(int, leftAfter);
    RecoveryBed bed;
    const QString pagePath = bed.folder.filePath(QStringLiteral("old.htm"));
    QFile old(pagePath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("<p>on disk</p>");
    old.close();
    {
        // A run that died with a new page and a changed page unsaved.
        RecoveryBed dead;
        QDir().rmdir(dead.recoveryFolder());
        // Puts the dead run into the folder that the other bed's journal searches; its own folder
        // would not be looked at.
        dead.journal = std::make_unique<RecoveryJournal>(bed.recoveryFolder(), 20);
        dead.journal->follow(dead.frame->documents());
        dead.newBlankPage()->editor()->setSelText(QStringLiteral("new "));
        FileFormat format;
        // The text on disk is plain ASCII, which does not show this encoding. Only the kept copy
        // can bring it back, as checked further down.
        format.encoding = { TextEncoding::Windows1252, false, {} };
        frmMain *page = OpenDocumentWindow(dead.context,
            { QStringLiteral("<p>on disk</p>"), pagePath, format, true }, QStringLiteral("old.htm"));
        page->editor()->setSelText(QStringLiteral("changed"));
        dead.journal->preserveForNextStart();
        dead.frame->endProgram();
    }
    // Answers are queued before the call because the offer takes one while it runs.
    bed.prompts.buttonAnswers.enqueue(answer);
    const bool restored = offerRecoveredPages(bed.context, *bed.journal);
    QCOMPARE(restored, windowsOpened > 0);
    // Both pages are covered by a single question, which names the path of the one that has a
    // file.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(pagePath));
    QCOMPARE(bed.frame->documents().count(), windowsOpened);
    QCOMPARE(bed.journal->leftovers().size(), leftAfter);
    if (windowsOpened == 0)
        return;
    frmMain *changed = bed.frame->activeDocumentWindow();
    QCOMPARE(changed->caption(), QStringLiteral("old.htm"));
    QCOMPARE(changed->SavedBeforePath(), pagePath);
    // The typed word stands before the old text, which shows that the window was filled from the
    // copy and not from the file.
    QCOMPARE(changed->editor()->Text(), QStringLiteral("changed<p>on disk</p>"));
    // Saved in the encoding it had, though its file now reads as another.
    QCOMPARE(changed->format().encoding.encoding, TextEncoding::Windows1252);
    QVERIFY(!changed->Saved());
    // The restored pages are this run's to keep now.
    QTRY_COMPARE(bed.copies().size(), 2);
}

void TestRecovery::aCopyThatCannotBeWrittenIsTold_data()
{
    QTest::addColumn<bool>("folderMade");
    QTest::newRow("the run's folder went") << true;
    QTest::newRow("no folder can be made") << false;
}

void TestRecovery::aCopyThatCannotBeWrittenIsTold()
{
    QFETCH(bool, folderMade);
    RecoveryBed bed;
    if (folderMade) {
        // A file where the run's folder was: no copy fits in it now.
        QVERIFY(QDir(bed.journal->runFolder()).removeRecursively());
        writeBytes(bed.journal->runFolder(), "not a folder");
    } else {
        writeBytes(bed.folder.filePath("blocked"), "not a folder");
        // "blocked" is a file, so no folder can be made beneath it and the journal starts
        // inactive.
        bed.journal = std::make_unique<RecoveryJournal>(bed.folder.filePath("blocked/recovery"), 20);
        bed.journal->follow(bed.frame->documents());
        QVERIFY(!bed.journal->isActive());
    }
    // Connected only now because the branch above may have replaced the journal, and a connection
    // to the old one would have gone with it.
    QObject::connect(bed.journal.get(), &RecoveryJournal::copyFailed, bed.frame.get(),
        [&bed](const QString &reason) { reportRecoveryCopyFailure(bed.context, bed.frame.get(), reason); });
    frmMain *window = bed.newBlankPage();
    window->editor()->setSelText(QStringLiteral("typed"));
    QTRY_COMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(
        bed.prompts.messagesAsked.first().text.contains(QStringLiteral("cannot be kept against a crash")));
    // Once for the reason, however often it fails again.
    window->editor()->setSelText(QStringLiteral("more"));
    bed.journal->writePending();
    // Gives a second message time to appear. A polling check would be no use here, as the count is
    // already right at the start.
    QTest::qWait(100);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
}

void TestRecovery::aFileChangedSinceTheCrashIsAskedAbout()
{
    RecoveryBed bed;
    const QString pagePath = bed.folder.filePath(QStringLiteral("page.htm"));
    writeBytes(pagePath, "<p>as read</p>");
    {
        RecoveryBed dead;
        dead.journal = std::make_unique<RecoveryJournal>(bed.recoveryFolder(), 20);
        dead.journal->follow(dead.frame->documents());
        // openPage() reads the file itself, so the edits start from its state at that moment; the
        // later change is judged against that state.
        openPage(dead.context, pagePath, RecentListUpdate::None).window->editor()->setSelText("edited ");
        dead.journal->preserveForNextStart();
        dead.frame->endProgram();
    }
    // Another program writes the page before the next start.
    writeBytes(pagePath, "<p>their new version</p>");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Open);
    QVERIFY(offerRecoveredPages(bed.context, *bed.journal));
    frmMain *window = bed.frame->activeDocumentWindow();
    // The edits come back on top of the text they were made in; the other program's version is not
    // mixed in.
    QCOMPARE(window->editor()->Text(), QStringLiteral("edited <p>as read</p>"));
    // Saving asks first; No leaves their version whole.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    bed.frame->runCommand(FrameCommand::Save);
    QVERIFY(bed.prompts.messagesAsked.last().text.contains(QStringLiteral("changed by another program")));
    QCOMPARE(readBytes(pagePath), QByteArray("<p>their new version</p>"));
    // A refused save must leave the page marked as changed, or closing it could lose the edits
    // without a question.
    QVERIFY(!window->Saved());
}

void TestRecovery::pagesTypedBeforeAKillAreOfferedBack()
{
    QTemporaryDir folder;
    QProcess child;
    // Two arguments after the program's name, the flag and the folder, are what main() looks for.
    child.start(QCoreApplication::applicationFilePath(), { DieTypingArgument, folder.path() });
    QVERIFY(child.waitForFinished(30000));
    // Proves that the child really was killed. Had it returned normally, its journal would have
    // been destroyed in the usual way and the test would say nothing about a crash.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Nobody released the killed run's lock, yet the run must be recognised as dead.
    RecoveryJournal next(folder.path());
    const QList<RecoveryJournal::Leftover> leftovers = next.leftovers();
    QCOMPARE(leftovers.size(), 1);
    QCOMPARE(leftovers.first().page.caption, QStringLiteral("New Page 1"));
    QVERIFY(leftovers.first().page.text.startsWith(QStringLiteral("typed before the kill")));
}

void TestRecovery::interruptedSavesAreOfferedBack_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Open") << QMessageBox::Open << true << false;
    QTest::newRow("Discard") << QMessageBox::Discard << false << false;
    // Cancel is the one answer that keeps the backup, so the question can be asked again at
    // another start.
    QTest::newRow("Cancel") << QMessageBox::Cancel << false << true;
}

void TestRecovery::interruptedSavesAreOfferedBack()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, opened);
    QFETCH(bool, kept);
    RecoveryBed bed;
    const QString page = bed.folder.filePath(QStringLiteral("cut.htm"));
    QFile half(page);
    QVERIFY(half.open(QIODevice::WriteOnly));
    half.write("<p>half of the new");
    half.close();
    // As a save killed while it wrote the file in place leaves it.
    QString error;
    // Passes the old page's bytes as the backup while the file itself already holds half of the
    // new page.
    QVERIFY2(makeSaveBackup(page, "<p>the old page</p>\r\n", &error), qPrintable(error));

    bed.prompts.buttonAnswers.enqueue(answer);
    QCOMPARE(offerInterruptedSaves(bed.context), opened);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(page));
    QCOMPARE(leftoverSaveBackups().size(), kept ? 1 : 0);
    // Backups are looked up without reference to the bed, so the one kept by the Cancel row would
    // turn up in the next test's count.
    for (const SaveBackup &backup : leftoverSaveBackups())
        removeSaveBackup(backup);
    QCOMPARE(bed.frame->documents().count(), opened ? 1 : 0);
    if (!opened)
        return;
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(window->caption(), QStringLiteral("cut.htm"));
    // The editor holds LF where the backup has CR LF; the save at the end must write CR LF again.
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>the old page</p>\n"));
    QVERIFY(!window->Saved());
    // Saving puts the old page back, line ends and all, without asking about the half-written file.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("<p>the old page</p>\r\n"));
}

// The child of the kill test: types into a new page, waits for the copy, and is killed as a crash would.
int dieTyping(int argc, char *argv[])
{
    // Nothing from main() has been set up at this point, so the child makes its own application
    // object before any window.
    QApplication app(argc, argv);
    FrameTestBed bed;
    RecoveryJournal journal(QString::fromLocal8Bit(argv[2]), 20);
    journal.follow(bed.frame->documents());
    bed.newBlankPage()->editor()->setSelText(QStringLiteral("typed before the kill"));
    const QDir run(journal.runFolder());
    // qWait() runs the event loop, without which the journal's pause would never end. The loop has
    // no limit of its own; the parent waits at most 30 seconds.
    while (run.entryList({ QStringLiteral("*.recovery") }, QDir::Files).isEmpty())
        QTest::qWait(10);
    // SIGKILL cannot be caught, so no destructor runs and both the copy and the lock stay as they
    // are.
    raise(SIGKILL);
    return 0;
}

int main(int argc, char *argv[])
{
    // Checked before the application object is made, since dieTyping() makes its own and a process
    // may have only one.
    if (argc == 3 && argv[1] == DieTypingArgument)
        return dieTyping(argc, argv);
    QApplication app(argc, argv);
    // Set before any test runs, so that paths from QStandardPaths lead to test locations instead
    // of the user's.
    QStandardPaths::setTestModeEnabled(true);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
