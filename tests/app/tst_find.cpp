/*
 * Tests the Find dialog through a real frame with document windows. Each test builds a
 * FrameTestBed of its own, opens pages in it, gets the dialog through openFind() and presses Find
 * Next, by click, key or direct call. The outcome is read from the editor's selection and from
 * bed.prompts, which collects the messages the dialog would show. The rule under test throughout:
 * the first search starts at the top of the page, and later ones start at the selection's start
 * plus the length of the search text.
 */
#include "blankpage.h"
#include "frametestbed.h"
#include "frmfind.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "richtextbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString NotFound = QStringLiteral("Search text not found.");

// Runs the frame's own command instead of creating a dialog, and returns null when the frame then
// has no frmFind among its children.
frmFind *openFind(FrameTestBed &bed)
{
    bed.frame->runCommand(FrameCommand::Find);
    return bed.frame->findChild<frmFind *>();
}

// The window must already sit in an MDI subwindow as its direct child; otherwise the cast gives
// null and the next line crashes.
void activate(frmMain *window)
{
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    subWindow->mdiArea()->setActiveSubWindow(subWindow);
}

} // namespace

class TestFind : public QObject {
    Q_OBJECT

private slots:
    void isModelessAndOnTop();
    void withoutADocumentWindowThereIsNoDialog();
    void searchesForwardWithoutWrapping_data();
    void searchesForwardWithoutWrapping();
    void searchesOnFromTheMovedCaret();
    void notFoundKeepsSayingSoUntilTheCaretMoves();
    void eachPressSearchesTheActiveWindow();
    void findsBeyondSixteenBitsAndShowsTheMatch();
    void startBeyondTheEndFindsNothing();
    void findNextWithoutADocumentWindowDoesNothing();
    void keepsItsStateWhileHidden();
    void cancelStartsAfresh();
    void f3RepeatsFindNext();
};

void TestFind::isModelessAndOnTop()
{
    FrameTestBed bed;
    bed.newBlankPage();
    frmFind *find = openFind(bed);
    QVERIFY(find);
    QVERIFY(find->isVisible());
    QVERIFY(!find->isModal());
    QCOMPARE(find->parentWidget(), bed.frame.get());
    QVERIFY(find->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(find->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(find->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(find->Label1->text(), QStringLiteral("Find What :"));
    QCOMPARE(find->Check->text(), QStringLiteral("Match Case"));
    // A fresh dialog has not searched yet, so its first press will start at the top of the page.
    QVERIFY(find->FirstSearch);
    // A second Find shows the same dialog.
    QCOMPARE(openFind(bed), find);
    // Counts the children as well, since findChild() alone would not reveal a second dialog.
    QCOMPARE(bed.frame->findChildren<frmFind *>().size(), 1);
}

void TestFind::withoutADocumentWindowThereIsNoDialog()
{
    FrameTestBed bed;
    QVERIFY(!openFind(bed));
}

void TestFind::searchesForwardWithoutWrapping_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("matchCase");
    // Start and length of the selection after each of the three presses, six numbers in all.
    QTest::addColumn<QList<int>>("selections");
    QTest::addColumn<int>("misses");

    // The blank page: "<html>" at 0, "</html>" at its end; the editor holds each line break as one character.
    const int lastHtml = int(blankPageText("New Page 1").replace("\r\n", "\n").lastIndexOf("html"));
    // The first press finds 1, the second searches from 1 + 4 = 5 and finds the closing tag, and
    // the third finds nothing and leaves the selection as it was: one miss.
    QTest::newRow("html twice, then not found")
        << "html" << false << QList<int> { 1, 4, lastHtml, 4, lastHtml, 4 } << 1;
    QTest::newRow("HTML without match case")
        << "HTML" << false << QList<int> { 1, 4, lastHtml, 4, lastHtml, 4 } << 1;
    // Nothing matches, so all three presses miss. The caret still goes from 50 to 0, because the
    // first search starts at the top.
    QTest::newRow("HTML with match case") << "HTML" << true << QList<int> { 0, 0, 0, 0, 0, 0 } << 3;
    // Found at 0, then searched from 0 + 6, where no other match follows: two misses, with the
    // selection kept.
    QTest::newRow("text that begins the page") << "<html>" << true << QList<int> { 0, 6, 0, 6, 0, 6 } << 2;
    // An empty search text counts as not found on each press, instead of matching everywhere.
    QTest::newRow("empty text") << "" << false << QList<int> { 0, 0, 0, 0, 0, 0 } << 3;
}

void TestFind::searchesForwardWithoutWrapping()
{
    QFETCH(QString, searchText);
    QFETCH(bool, matchCase);
    QFETCH(QList<int>, selections);
    QFETCH(int, misses);

    FrameTestBed bed;
    RichTextBox *editor = bed.newBlankPage()->editor();
    // Puts the caret away from the top, so that a first search starting at the caret would miss
    // the match at 1 and fail the rows.
    editor->setSelStart(50);
    frmFind *find = openFind(bed);
    find->Text->setText(searchText);
    find->Check->setChecked(matchCase);

    QList<int> shown;
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(find->cmdFindNext, Qt::LeftButton);
        shown << editor->SelStart() << editor->SelLength();
    }
    QCOMPARE(shown, selections);
    // The flag falls with the first press even in the rows where nothing was found.
    QVERIFY(!find->FirstSearch);
    QCOMPARE(bed.prompts.messagesAsked.size(), misses);
    for (const Prompts::Message &message : bed.prompts.messagesAsked) {
        QCOMPARE(message.text, NotFound);
        QCOMPARE(message.title, QStringLiteral("Not Found"));
        QCOMPARE(message.icon, QMessageBox::Information);
    }
    QVERIFY(find->isVisible());
}

void TestFind::searchesOnFromTheMovedCaret()
{
    FrameTestBed bed;
    // The three "<p>" stand at 0, 11 and 22: each short paragraph takes 10 characters and the
    // space after it one more.
    RichTextBox *editor = bed.openPage("<p>one</p> <p>two</p> <p>three</p>")->editor();
    frmFind *find = openFind(bed);
    find->Text->setText("<p>");
    find->cmdFindNext_Click();
    QCOMPARE(editor->SelStart(), 0);
    // From the caret + the length of the search text: the match at the caret itself is passed over.
    editor->setSelStart(11);
    // Searches from 11 + 3 = 14, so the match at 11 is skipped and 22 is next.
    find->cmdFindNext_Click();
    QCOMPARE(editor->SelStart(), 22);
    QCOMPARE(editor->SelText(), QStringLiteral("<p>"));
    editor->setSelStart(8);
    // Searches from 8 + 3 = 11; a match exactly at the starting point counts.
    find->cmdFindNext_Click();
    QCOMPARE(editor->SelStart(), 11);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

void TestFind::notFoundKeepsSayingSoUntilTheCaretMoves()
{
    FrameTestBed bed;
    // The word stands at 0 and at 8, which gives two hits for the four presses below.
    RichTextBox *editor = bed.openPage("bold <b>bold</b>")->editor();
    frmFind *find = openFind(bed);
    find->Text->setText("bold");
    for (int press = 0; press < 4; ++press)
        find->cmdFindNext_Click();
    // Presses three and four both search from 8 + 4 = 12 and miss; a miss does not send the next
    // search back to the top.
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    QCOMPARE(editor->SelStart(), 8);
    QCOMPARE(editor->SelLength(), 4);
    // Back at the beginning, the search starts past the length of the search text.
    editor->setSelStart(0);
    find->cmdFindNext_Click();
    // From 0 + 4 = 4 the match at 0 is passed over and the one at 8 is found without another
    // message.
    QCOMPARE(editor->SelStart(), 8);
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
}

void TestFind::eachPressSearchesTheActiveWindow()
{
    FrameTestBed bed;
    // Each "<i>" element takes 8 characters, so the tags stand at 0 and 8 here, and at 0, 8 and 16
    // in the second page.
    frmMain *first = bed.openPage("<i>a</i><i>b</i>", "first.htm");
    frmMain *second = bed.openPage("<i>c</i><i>d</i><i>e</i>", "second.htm");
    activate(first);
    frmFind *find = openFind(bed);
    find->Text->setText("<i>");
    find->cmdFindNext_Click();
    QCOMPARE(first->editor()->SelStart(), 0);

    activate(second);
    second->editor()->setSelStart(8);
    find->cmdFindNext_Click();
    // From 8 + 3 = 11 the next tag is at 16. The dialog's first search was already spent in the
    // other window, so this one does not start at the top; had it done so, it would have found 0.
    QCOMPARE(second->editor()->SelStart(), 16);
    QCOMPARE(first->editor()->SelStart(), 0);
}

void TestFind::findsBeyondSixteenBitsAndShowsTheMatch()
{
    FrameTestBed bed;
    QString page;
    for (int line = 0; line < 5000; ++line)
        page += QStringLiteral("<p>line %1</p>\r\n").arg(line, 4, 10, QLatin1Char('0'));
    page += QStringLiteral("<p id=\"needle\"></p>");
    // Each line takes 16 characters and one for its break, so the word is at 5000 * 17 + 7 =
    // 85007. The editor counts a break as one character, hence the replacement before the index is
    // taken.
    const int expected = int(QString(page).replace("\r\n", "\n").indexOf("needle"));
    QVERIFY(expected > 32767);
    frmMain *window = bed.openPage(page);
    RichTextBox *editor = window->editor();
    auto *edit = editor->findChild<QPlainTextEdit *>();
    // The view starts at the top, so the check on the viewport below can only pass if the search
    // scrolled.
    QCOMPARE(edit->verticalScrollBar()->value(), 0);

    frmFind *find = openFind(bed);
    find->Text->setText("NEEDLE");
    find->cmdFindNext_Click();
    QCOMPARE(editor->SelStart(), expected);
    QCOMPARE(editor->SelText(), QStringLiteral("needle"));
    QVERIFY(edit->viewport()->rect().contains(edit->cursorRect()));
    // Focus may arrive only once events are processed, so this waits for it.
    QTRY_VERIFY(edit->hasFocus());
}

void TestFind::startBeyondTheEndFindsNothing()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.openPage("<br>")->editor();
    frmFind *find = openFind(bed);
    find->Text->setText("a longer search text");
    // Skips the start at the top, so that the search begins at 4 + 20 = 24, well past the end of
    // the four-character page.
    find->FirstSearch = false;
    editor->setSelStart(4);
    find->cmdFindNext_Click();
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text, NotFound);
    QCOMPARE(editor->SelStart(), 4);
}

void TestFind::findNextWithoutADocumentWindowDoesNothing()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<br>");
    frmFind *find = openFind(bed);
    find->Text->setText("br");
    window->unload();
    // The frame may still report the window right after unload(), so wait until there is none
    // before pressing.
    QTRY_VERIFY(!bed.frame->activeDocumentWindow());
    find->cmdFindNext_Click();
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    QVERIFY(find->isVisible());
}

void TestFind::keepsItsStateWhileHidden()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.openPage("<p>x</p><p>y</p>")->editor();
    frmFind *find = openFind(bed);
    find->Text->setText("<P>");
    find->cmdFindNext_Click();
    find->Check->setChecked(true);

    // Minimising the frame hides the dialog without unloading it. Restoring the frame does not
    // bring it back; the Find command does, with its text, check box and search state as they
    // were.
    bed.frame->showMinimized();
    QTRY_VERIFY(!find->isVisible());
    bed.frame->showNormal();
    QTRY_VERIFY(bed.frame->activeDocumentWindow());
    QVERIFY(!find->isVisible());

    QCOMPARE(openFind(bed), find);
    QVERIFY(find->isVisible());
    QCOMPARE(find->Text->text(), QStringLiteral("<P>"));
    QVERIFY(find->Check->isChecked());
    QVERIFY(!find->FirstSearch);
    // With Match Case on, "<P>" would not match the page's "<p>".
    find->Check->setChecked(false);
    find->cmdFindNext_Click();
    // Searched from 0 + 3, as the dialog still knows its earlier search; a fresh one would have
    // found 0 again.
    QCOMPARE(editor->SelStart(), 8);
}

void TestFind::cancelStartsAfresh()
{
    FrameTestBed bed;
    bed.newBlankPage();
    frmFind *find = openFind(bed);
    find->Text->setText("head");
    find->cmdFindNext_Click();
    QVERIFY(bed.context.loadedWindows.windows().contains(find));

    QTest::mouseClick(find->cmdCancel, Qt::LeftButton);
    QVERIFY(!find->isVisible());
    QVERIFY(!bed.context.loadedWindows.windows().contains(find));
    // Loaded anew at once, though the old one is destroyed only a moment later.
    bed.frame->runCommand(FrameCommand::Find);
    // The cancelled dialog may still be among the children for a moment; waiting for a count of
    // one makes sure that findChild() below returns the new one.
    QTRY_COMPARE(bed.frame->findChildren<frmFind *>().size(), 1);
    frmFind *again = bed.frame->findChild<frmFind *>();
    QVERIFY(again->isVisible());
    QVERIFY(again->FirstSearch);
    QCOMPARE(again->Text->text(), QString());

    // Escape is Cancel too.
    QTest::keyClick(again, Qt::Key_Escape);
    QVERIFY(!again->isVisible());
    QTRY_VERIFY(!bed.frame->findChild<frmFind *>());
}

void TestFind::f3RepeatsFindNext()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.newBlankPage()->editor();
    auto *edit = editor->findChild<QPlainTextEdit *>();
    // With no dialog loaded, F3 opens it.
    bed.frame->activateWindow();
    // The key is meant for a shortcut, and Qt triggers those only in the active window, so wait
    // for activation first.
    QTRY_VERIFY(bed.frame->isActiveWindow());
    QTest::keyClick(edit, Qt::Key_F3);
    frmFind *find = bed.frame->findChild<frmFind *>();
    QVERIFY(find);
    find->Text->setText("html");
    // Return in the text field acts as Find Next; being the first search, it finds the "html" at
    // 1.
    QTest::keyClick(find->Text, Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 1);
    // The dialog may have taken the activation, so the frame has to get it back before F3 is
    // pressed in the editor.
    bed.frame->activateWindow();
    QTRY_VERIFY(bed.frame->isActiveWindow());
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(editor->SelStart(), int(editor->Text().lastIndexOf("html")));
    QTest::keyClick(edit, Qt::Key_F3);
    // The third search finds nothing after the closing tag, so F3 reports a miss just as the
    // button does.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text, NotFound);
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"
