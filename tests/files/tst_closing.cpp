/*
 * Tests what happens to document windows and the frame when a page is closed or the program is
 * left. Each test builds its own FrameTestBed, whose prompts give queued answers and record the
 * messages asked, so no real dialog has to be answered. Answers must be queued before the command
 * runs, since the command asks its questions on the way. The tests then look at the number of open
 * windows, the recorded messages and the files in the bed's folder.
 */
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Counts the frame's document windows, so 0 after Close means that the window has really gone from
// the frame.
int openWindows(const FrameTestBed &bed)
{
    return bed.frame->documents().count();
}

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void savedDocumentClosesWithoutAQuestion();
    void theQuestion();
    void answers_data();
    void answers();
    void newDocumentSavedThroughTheDialog();
    void newDocumentWhoseFileCannotBeWrittenStaysOpen();
    void missingRecentListAsksOnlyOnce();
    void closeKeyAsksToo();
    void exitWithoutWindowsEndsAtOnce();
    void frameCloseBoxGoesThroughExit();
};

void TestClosing::savedDocumentClosesWithoutAQuestion()
{
    FrameTestBed bed;
    bed.openPage("<p></p>");
    bed.frame->runCommand(FrameCommand::Close);
    QCOMPARE(openWindows(bed), 0);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    // With no window, Close does nothing.
    bed.frame->runCommand(FrameCommand::Close);
}

void TestClosing::theQuestion()
{
    FrameTestBed bed;
    bed.newBlankPage();
    // Cancel keeps the window open, so the question can be examined and the window counted
    // afterwards. A new page asks even though nothing was typed in it.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Cancel);
    bed.frame->runCommand(FrameCommand::Close);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    const Prompts::Message &question = bed.prompts.messagesAsked.first();
    QCOMPARE(question.text, QStringLiteral("Do you want to save the changes you made to New Page 1 ?"));
    QCOMPARE(question.title, QStringLiteral("Tagwright"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(question.defaultButton, QMessageBox::Yes);
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(openWindows(bed), 1);
}

// onDisk is what the file holds after the answer. Just the Yes row has the typed "x" in it; No
// closes the window and leaves the file as it was.
void TestClosing::answers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onDisk");

    QTest::newRow("yes saves and closes") << QMessageBox::Yes << true << QByteArray("x<p></p>");
    QTest::newRow("no closes unsaved") << QMessageBox::No << true << QByteArray("<p></p>");
    QTest::newRow("cancel keeps it") << QMessageBox::Cancel << false << QByteArray("<p></p>");
}

void TestClosing::answers()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onDisk);
    FrameTestBed bed;
    const QString path = bed.folder.filePath("page.htm");
    writeBytes(path, "<p></p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    // The caret is at the start after opening, so the "x" goes before "<p></p>". It also makes the
    // page unsaved, without which Close would ask nothing.
    window->editor()->setSelText("x");
    bed.prompts.buttonAnswers.enqueue(answer);
    bed.frame->runCommand(FrameCommand::Close);
    QCOMPARE(openWindows(bed), closed ? 0 : 1);
    QCOMPARE(readBytes(path), onDisk);
}

void TestClosing::newDocumentSavedThroughTheDialog()
{
    FrameTestBed bed;
    bed.newBlankPage();
    // Yes leads on to the file dialog, but no file answer is queued, which counts as cancelling
    // it.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    bed.frame->runCommand(FrameCommand::Close);
    // Cancelling the dialog keeps the window, still unsaved.
    QCOMPARE(openWindows(bed), 1);
    QCOMPARE(bed.frame->activeDocumentWindow()->Saved(), false);

    const QString path = bed.folder.filePath("kept.htm");
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    bed.prompts.fileAnswers.enqueue(path);
    bed.frame->runCommand(FrameCommand::Close);
    QCOMPARE(openWindows(bed), 0);
    QVERIFY(readBytes(path).contains("<title>New Page 1</title>"));
    // The recent list gains two lines, the file name and then its folder with a slash at the end,
    // both ending in CR LF.
    QCOMPARE(readBytes(bed.folder.filePath("Recent")),
        (QStringLiteral("kept.htm\r\n") + bed.folder.path() + "/\r\n").toUtf8());
}

void TestClosing::newDocumentWhoseFileCannotBeWrittenStaysOpen()
{
    FrameTestBed bed;
    bed.newBlankPage();
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    // The folders in this path do not exist, so the write fails. Two messages result: the question
    // about saving, then a warning, and the page stays open with its text.
    bed.prompts.fileAnswers.enqueue(bed.folder.filePath("missing/folder/page.htm"));
    bed.frame->runCommand(FrameCommand::Close);
    QCOMPARE(openWindows(bed), 1);
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    QCOMPARE(bed.prompts.messagesAsked.last().icon, QMessageBox::Warning);
    QVERIFY(bed.frame->activeDocumentWindow()->editor()->Text().contains("New Page 1"));
}

void TestClosing::missingRecentListAsksOnlyOnce()
{
    FrameTestBed bed;
    bed.newBlankPage();
    QVERIFY(!QFile::exists(bed.folder.filePath("Recent")));
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    bed.prompts.fileAnswers.enqueue(bed.folder.filePath("page.htm"));
    bed.frame->runCommand(FrameCommand::Close);
    // The one message is the question about saving. The missing list must not raise another; it is
    // simply created, as the last check shows.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(openWindows(bed), 0);
    QVERIFY(QFile::exists(bed.folder.filePath("Recent")));
}

void TestClosing::closeKeyAsksToo()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // The key is sent to the widget that has the focus, and that is null until the window has
    // become active.
    QTRY_VERIFY(QApplication::focusWidget());
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Close);
    // Waits for the count to drop, as the window need not be gone by the time the key event
    // returns.
    QTRY_COMPARE(openWindows(bed), 0);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    Q_UNUSED(window);
}

void TestClosing::exitWithoutWindowsEndsAtOnce()
{
    FrameTestBed bed;
    // No answer is queued because none should be needed: with no page open the frame must be
    // hidden by the time the command returns.
    bed.frame->runCommand(FrameCommand::Exit);
    QVERIFY(!bed.frame->isVisible());
}

void TestClosing::frameCloseBoxGoesThroughExit()
{
    FrameTestBed bed;
    bed.openPage("<p></p>");
    // A close from the window system arrives as a close event. The frame first declines it and is
    // still visible, then leaves by itself once the event loop runs, taking the saved page with
    // it.
    bed.frame->close();
    // Refused now, carried out a moment later; all saved, so the program ends without the wizard.
    QVERIFY(bed.frame->isVisible());
    QTRY_VERIFY(!bed.frame->isVisible());
    QCOMPARE(openWindows(bed), 0);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
