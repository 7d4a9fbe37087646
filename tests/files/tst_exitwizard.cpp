/*
 * Checks the exit wizard from both ends: what it writes to disk and tells the user, and which
 * outcome it hands back. WizardBed holds a frame with four changed pages. Some tests set ExitMode
 * and call run(), which either acts on the rule alone or opens the wizard; others build frmExit
 * over the same windows, jump to a page with ShowPage, check rows and click buttons. Answers to
 * prompts are queued before the step that asks for them, and what was asked is read back
 * afterwards.
 */
#include "documentcommands.h"
#include "exitplan.h"
#include "frametestbed.h"
#include "frmexit.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "recentlist.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A bed with two opened pages and two new ones, all changed, opened in the order b, a, New Page 1, 2.
struct WizardBed : FrameTestBed {
    WizardBed()
    {
        // The name is typed in front of the page's text while the disk keeps the bytes written
        // first, so a file that begins with its own name has been saved since. The tests tell
        // written from unwritten by this.
        for (const QString name : { "b.htm", "a.htm" }) {
            writeBytes(folder.filePath(name), "<p></p>");
            ::openPage(context, folder.filePath(name), RecentListUpdate::None)
                .window->editor()
                ->setSelText(name);
        }
        // Captions in the other order than the windows were opened.
        bed2 = newBlankPage();
        // bed2 is made before bed1, so its page text is titled New Page 1 and that of bed1 New
        // Page 2. A new caption leaves that title as it is, which lets tests tell which page went
        // into which file.
        bed1 = newBlankPage();
        bed2->setCaption("Zeta");
        bed1->setCaption("Alpha");
    }

    QList<frmMain *> windows() const
    {
        QList<frmMain *> list;
        // CreationOrder keeps the list independent of which window is in front: b.htm, a.htm,
        // Zeta, Alpha here. A sub-window that holds no frmMain would put a null in the list.
        for (QMdiSubWindow *subWindow : frame->documentArea()->subWindowList(QMdiArea::CreationOrder))
            list << qobject_cast<frmMain *>(subWindow->widget());
        return list;
    }

    frmExit::Outcome run()
    {
        DocumentCommands commands(context);
        return frmExit::run(context, commands, windows(), frame.get());
    }

    frmMain *bed1 = nullptr;
    frmMain *bed2 = nullptr;
};

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

// The row counts in the sorted list, not in the order of opening: row 1 of lstCreated is Zeta
// though it was opened before Alpha. The row must exist, as item() returns null past the end.
void check(QListWidget *list, int row)
{
    list->item(row)->setCheckState(Qt::Checked);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself but fills
// the table for the slot of the same name, so the two names must change together.
class TestExitWizard : public QObject {
    Q_OBJECT

private slots:
    void savedDocumentsEndAtOnceWhateverTheRule_data();
    void savedDocumentsEndAtOnceWhateverTheRule();
    void listsAreSortedAndBoundToTheirWindows();
    void discardRuleEndsWithoutWriting();
    void saveBeforeRuleWritesOpenedDocuments();
    void saveAllRuleWritesIntoTheFolder();
    void saveAllRuleNeverReplacesAFileInTheFolder_data();
    void saveAllRuleNeverReplacesAFileInTheFolder();
    void saveAllRuleWithoutAFolderAsks_data();
    void saveAllRuleWithoutAFolderAsks();
    void aFailedWriteKeepsTheProgramRunning();
    void aSaveFolderGoneMeanwhileFailsItsPages();
    void pagesWrittenAsTheProgramRunsOnHaveTheirFiles();
    void continueWithNothingCheckedFinishes();
    void pagesSaveTheCheckedDocuments();
    void aFailedWriteOnThePagesKeepsTheProgramRunning();
    void cancellingTheLocationCancelsTheWizard();
    void aSecondRunCountsFromZero();
    void saveToFolderPaths_data();
    void saveToFolderPaths();
};

void TestExitWizard::savedDocumentsEndAtOnceWhateverTheRule_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode <= 3; ++mode)
        QTest::newRow(qPrintable(QString::number(mode))) << mode;
}

void TestExitWizard::savedDocumentsEndAtOnceWhateverTheRule()
{
    QFETCH(int, mode);
    FrameTestBed bed;
    bed.context.settings.ExitMode = mode;
    bed.openPage("<p></p>");
    bed.frame->runCommand(FrameCommand::Exit);
    QVERIFY(!bed.frame->isVisible());
    QCOMPARE(bed.frame->documents().count(), 0);
}

void TestExitWizard::listsAreSortedAndBoundToTheirWindows()
{
    WizardBed bed;
    DocumentCommands commands(bed.context);
    frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Exit"));
    QCOMPARE(texts(wizard.lstOpened), QStringList({ "a.htm", "b.htm" }));
    QCOMPARE(texts(wizard.lstCreated), QStringList({ "Alpha", "Zeta" }));
    QCOMPARE(wizard.lstCreated->item(0)->checkState(), Qt::Unchecked);
}

// No click is arranged here: run() has to return by itself, and a wizard that stopped to ask would
// leave the test hanging.
void TestExitWizard::discardRuleEndsWithoutWriting()
{
    WizardBed bed;
    bed.context.settings.ExitMode = 2;
    QCOMPARE(bed.run(), frmExit::Outcome::EndProgram);
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("<p></p>"));
}

void TestExitWizard::saveBeforeRuleWritesOpenedDocuments()
{
    WizardBed bed;
    // Mode 1 saves pages that have a file already and lets new ones go: Alpha and Zeta are not
    // written and the program still ends.
    bed.context.settings.ExitMode = 1;
    QCOMPARE(bed.run(), frmExit::Outcome::EndProgram);
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("a.htm<p></p>"));
    QCOMPARE(readBytes(bed.folder.filePath("b.htm")), QByteArray("b.htm<p></p>"));
    QVERIFY(!QFile::exists(bed.folder.filePath("Alpha.html")));
}

void TestExitWizard::saveAllRuleWritesIntoTheFolder()
{
    WizardBed bed;
    QDir().mkpath(bed.folder.filePath("out"));
    bed.context.settings.ExitMode = 3;
    bed.context.settings.SaveToFolder = bed.folder.filePath("out"); // no separator at the end
    bed.bed1->setCaption("New Page 1");
    bed.bed2->setCaption("a/b:c");
    QCOMPARE(bed.run(), frmExit::Outcome::EndProgram);
    // bed1 was opened second, so the file named after its caption, New Page 1, holds the text
    // titled New Page 2. In the caption of bed2 the slash and the colon each become an underscore:
    // a/b:c gives a_b_c.html.
    QVERIFY(readBytes(bed.folder.filePath("out/New Page 1.html")).contains("<title>New Page 2</title>"));
    QVERIFY(readBytes(bed.folder.filePath("out/a_b_c.html")).contains("<title>New Page 1</title>"));
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("a.htm<p></p>"));
}

void TestExitWizard::saveAllRuleNeverReplacesAFileInTheFolder_data()
{
    // What stands in the folder under the page's name: a file, or a link to a file outside the folder.
    QTest::addColumn<bool>("link");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a file") << false << false;
    QTest::newRow("a link to nothing yet") << true << false;
    QTest::newRow("a link to a file") << true << true;
}

void TestExitWizard::saveAllRuleNeverReplacesAFileInTheFolder()
{
    QFETCH(bool, link);
    QFETCH(bool, targetExists);
    WizardBed bed;
    const QString out = bed.folder.filePath("out");
    const QString outside = bed.folder.filePath("outside.html");
    QDir().mkpath(out);
    if (link) {
        // The link is made while its target does not exist. Without the file written next it stays
        // dangling, and a check that follows links would take the name Same.html for free and
        // write through to outside.html.
        QVERIFY(QFile::link(outside, out + "/Same.html"));
        if (targetExists)
            writeBytes(outside, "someone else's page");
    } else {
        writeBytes(out + "/Same.html", "someone else's page");
    }
    bed.context.settings.ExitMode = 3;
    bed.context.settings.SaveToFolder = out;
    // Both new pages want Same.html, which is taken, so they have to end up as Same (2).html and
    // Same (3).html.
    bed.bed1->setCaption("Same");
    bed.bed2->setCaption("Same");
    QCOMPARE(bed.run(), frmExit::Outcome::EndProgram);
    QCOMPARE(QFileInfo(out + "/Same.html").isSymLink(), link);
    // readBytes answers with a marker text for a file that is not there; in the dangling row this
    // proves that nothing was written through the link.
    QCOMPARE(readBytes(link ? outside : out + "/Same.html"),
        link && !targetExists ? QByteArray("<missing>") : QByteArray("someone else's page"));
    QVERIFY(readBytes(out + "/Same (2).html").contains("<title>New Page"));
    QVERIFY(readBytes(out + "/Same (3).html").contains("<title>New Page"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(QDir::toNativeSeparators(out + "/Same (3).html"))
        || bed.prompts.messagesAsked.first().text.contains(out + "/Same (3).html"));
}

void TestExitWizard::saveAllRuleWithoutAFolderAsks_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("NONE") << QStringLiteral("NONE");
    QTest::newRow("missing") << QStringLiteral("/no/such/folder");
}

void TestExitWizard::saveAllRuleWithoutAFolderAsks()
{
    QFETCH(QString, folder);
    WizardBed bed;
    bed.context.settings.ExitMode = 3;
    bed.context.settings.SaveToFolder = folder;
    int shownPage = 0;
    // run() does not return while the wizard is open, so the timer is set first and fires inside
    // the wizard's own event loop. The click on Cancel is what lets run() return. A failed QVERIFY
    // in here leaves only the lambda, not the test function.
    QTimer::singleShot(0, this, [&] {
        auto *wizard = qobject_cast<frmExit *>(QApplication::activeModalWidget());
        QVERIFY(wizard);
        shownPage = wizard->page();
        wizard->cmdCancel->click();
    });
    QCOMPARE(bed.run(), frmExit::Outcome::KeepRunning);
    QCOMPARE(shownPage, 1);
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("<p></p>"));
}

void TestExitWizard::aFailedWriteKeepsTheProgramRunning()
{
    WizardBed bed;
    bed.context.settings.ExitMode = 1;
    // A folder stands where b.htm was: its page cannot be written.
    QVERIFY(QFile::remove(bed.folder.filePath("b.htm")));
    QVERIFY(QDir(bed.folder.path()).mkdir("b.htm"));
    QCOMPARE(bed.run(), frmExit::Outcome::KeepRunning);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(bed.folder.filePath("b.htm")));
    // One failed page does not stop the other: a.htm is saved, but the outcome becomes KeepRunning
    // instead of EndProgram, so the text of b.htm is not lost with its window.
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("a.htm<p></p>"));
}

void TestExitWizard::aSaveFolderGoneMeanwhileFailsItsPages()
{
    WizardBed bed;
    const QString out = bed.folder.filePath("out");
    QDir().mkpath(out);
    bed.context.settings.ExitMode = 3;
    bed.context.settings.SaveToFolder = out;
    // Changed by another program: the wizard asks before replacing it, and the folder goes meanwhile.
    writeBytes(bed.folder.filePath("a.htm"), "<p>theirs</p>");
    // The hook runs while a question is up. The folder exists as the run starts, so the wizard
    // does not fall back on asking for locations, and it vanishes before Alpha and Zeta are
    // written.
    bed.prompts.whileAsked = [&](const Prompts::Message &message) {
        if (message.text.contains("changed by another program"))
            QDir(out).removeRecursively();
    };
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    QCOMPARE(bed.run(), frmExit::Outcome::KeepRunning);
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    const QString failure = bed.prompts.messagesAsked.last().text;
    QVERIFY2(failure.contains("Alpha (the folder " + out + " is no longer there)"), qPrintable(failure));
    QVERIFY2(failure.contains("Zeta (the folder " + out + " is no longer there)"), qPrintable(failure));
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("a.htm<p></p>"));
    QVERIFY(!QFileInfo::exists(out));
}

void TestExitWizard::pagesWrittenAsTheProgramRunsOnHaveTheirFiles()
{
    WizardBed bed;
    const QString out = bed.folder.filePath("out");
    QDir().mkpath(out);
    bed.context.settings.ExitMode = 3;
    bed.context.settings.SaveToFolder = out;
    // b.htm cannot be written, so the program runs on after the others are.
    QVERIFY(QFile::remove(bed.folder.filePath("b.htm")));
    QVERIFY(QDir(bed.folder.path()).mkdir("b.htm"));
    QCOMPARE(bed.run(), frmExit::Outcome::KeepRunning);

    const QString path = out + "/Alpha.html";
    QVERIFY(bed.bed1->Saved());
    QCOMPARE(bed.bed1->SavedBeforePath(), path);
    QCOMPARE(bed.bed1->caption(), QStringLiteral("Alpha.html"));
    QCOMPARE(bed.bed1->format().stamp, stampOf(path, readBytes(path)));
    bool listed = false;
    // The list is read anew from the program folder, so this sees what was stored and not what a
    // window remembers. Folder and name join without a separator because the folder ends with one.
    for (const RecentEntry &entry : RecentList(bed.fileSystem, bed.context.programFolder).entries())
        listed = listed || entry.folder + entry.name == QDir::toNativeSeparators(path);
    QVERIFY(listed);
    // Its next save goes to that file, without a question.
    bed.bed1->editor()->setSelText("more ");
    const qsizetype asked = bed.prompts.filesAsked.size();
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(bed.prompts.filesAsked.size(), asked);
    QVERIFY(readBytes(path).startsWith("more "));
}

void TestExitWizard::continueWithNothingCheckedFinishes()
{
    WizardBed bed;
    DocumentCommands commands(bed.context);
    frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
    wizard.ShowPage(1);
    // isVisibleTo asks whether the label would show if the wizard did; the wizard is never shown
    // here, so isVisible would be false throughout.
    QVERIFY(wizard.Label1->isVisibleTo(&wizard));
    QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);
    // With no row checked there is no location to ask for, so the wizard goes from page 1 straight
    // to page 4.
    QCOMPARE(wizard.page(), 4);
    QCOMPARE(wizard.cmdContinue->text(), QStringLiteral("Finish"));
    QVERIFY(!wizard.cmdExit->isEnabled());
    QVERIFY(wizard.Label4->isVisibleTo(&wizard));
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

void TestExitWizard::pagesSaveTheCheckedDocuments()
{
    WizardBed bed;
    DocumentCommands commands(bed.context);
    frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
    wizard.ShowPage(1);
    check(wizard.lstOpened, 1); // b.htm
    check(wizard.lstCreated, 1); // Zeta, opened before Alpha
    QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);

    // One of the two checked pages has no file yet, so the message counts 1, while the progress
    // below counts both: 0 of 2.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text,
        QStringLiteral("You will now be prompted for a location for every one of the 1 documents you checked "
                       "and haven't been saved yet."));
    QCOMPARE(bed.prompts.messagesAsked.first().title, QStringLiteral("Info"));
    QCOMPARE(wizard.page(), 3);
    QCOMPARE(wizard.lblProgress->text(), QStringLiteral("0 of 2 files saved."));
    QCOMPARE(wizard.lblLocation->text(),
        QStringLiteral(
            "The next file is Zeta.\n\nPlease select a location to save this file to by pressing the "
            "Select Location button below."));
    QVERIFY(!wizard.cmdContinue->isEnabled());

    const QString path = bed.folder.filePath("zeta.htm");
    // Queued before the click because cmdOK asks at once. The answer settles the last open
    // location, so both pages are written by the end of this click and the wizard moves to page 4.
    bed.prompts.fileAnswers.enqueue(path);
    QTest::mouseClick(wizard.cmdOK, Qt::LeftButton);
    QCOMPARE(bed.prompts.filesAsked.first().initialName, QStringLiteral("Zeta"));
    QVERIFY(readBytes(path).contains("<title>New Page 1</title>"));
    QCOMPARE(readBytes(bed.folder.filePath("b.htm")), QByteArray("b.htm<p></p>"));
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("<p></p>"));
    QCOMPARE(wizard.lblProgress->text(), QStringLiteral("2 of 2 files saved."));
    QCOMPARE(wizard.ProgressBar->value(), 2);
    QCOMPARE(wizard.page(), 4);
    // The page written is saved there, whatever becomes of the program.
    QVERIFY(bed.bed2->Saved());
    QCOMPARE(bed.bed2->SavedBeforePath(), path);
    QCOMPARE(bed.bed2->caption(), QStringLiteral("zeta.htm"));
}

void TestExitWizard::aFailedWriteOnThePagesKeepsTheProgramRunning()
{
    WizardBed bed;
    DocumentCommands commands(bed.context);
    frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
    wizard.ShowPage(1);
    check(wizard.lstCreated, 1);
    QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);
    const QString unwritable = bed.folder.filePath("missing/zeta.htm");
    bed.prompts.fileAnswers.enqueue(unwritable);
    QTest::mouseClick(wizard.cmdOK, Qt::LeftButton);
    QCOMPARE(wizard.page(), 4);
    QVERIFY(bed.prompts.messagesAsked.last().text.contains(unwritable));

    // Page 4 is reached in spite of the failure; pressing the button there settles the outcome and
    // names the unsaved file once more.
    QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);
    QCOMPARE(wizard.outcome(), frmExit::Outcome::KeepRunning);
    QCOMPARE(bed.prompts.messagesAsked.last().text,
        QStringLiteral("These documents could not be saved, so Tagwright keeps running:\n\n") + unwritable);
}

void TestExitWizard::cancellingTheLocationCancelsTheWizard()
{
    WizardBed bed;
    DocumentCommands commands(bed.context);
    frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
    // Shown for real, because the later check that the wizard is no longer visible would prove
    // nothing otherwise.
    wizard.show();
    wizard.ShowPage(1);
    check(wizard.lstCreated, 0);
    check(wizard.lstOpened, 0);
    QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);
    // No answer is queued, so the question for a location counts as cancelled, and that closes the
    // whole wizard. a.htm was checked as well but is not written.
    QTest::mouseClick(wizard.cmdOK, Qt::LeftButton);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!wizard.isVisible());
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("<p></p>"));
}

void TestExitWizard::aSecondRunCountsFromZero()
{
    WizardBed bed;
    // The bed stays and only the wizard is new. A count carried over from the first round would
    // show in the text, which must read 1 of 1 both times. Only a page with its own file is
    // checked, so no location is asked for and saving is done within the click.
    for (int run = 0; run < 2; ++run) {
        DocumentCommands commands(bed.context);
        frmExit wizard(bed.context, commands, bed.windows(), bed.frame.get());
        wizard.ShowPage(1);
        check(wizard.lstOpened, 0);
        QTest::mouseClick(wizard.cmdContinue, Qt::LeftButton);
        QCOMPARE(wizard.lblProgress->text(), QStringLiteral("1 of 1 files saved."));
        wizard.cmdCancel->click();
    }
    QCOMPARE(readBytes(bed.folder.filePath("a.htm")), QByteArray("a.htm<p></p>"));
}

void TestExitWizard::saveToFolderPaths_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("default name") << "New Page 1"
                                  << "New Page 1.html";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c.html";
    // One underscore stands for each forbidden character: after x_y_z come five, for the question
    // mark, the quote, the two angle brackets and the bar.
    QTest::newRow("forbidden") << "x:y*z?\"<>|"
                               << "x_y_z_____.html";
    QTest::newRow("dot dot") << ".."
                             << "__.html";
}

void TestExitWizard::saveToFolderPaths()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QCOMPARE(saveToFolderFile(dir.path(), caption), dir.path() + "/" + name);
    QCOMPARE(saveToFolderFile(dir.path() + "/", caption), dir.path() + "/" + name);
}

QTEST_MAIN(TestExitWizard)
#include "tst_exitwizard.moc"
