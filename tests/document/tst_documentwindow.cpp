/*
 * Drives real document windows through key presses, mouse clicks and window calls, then checks
 * what they show: saved state, focus, popup, fonts, colours and the window count. Each test builds
 * its own FrameTestBed, so settings, queued answers and open windows don't carry over between
 * tests. Effects that arrive through the event loop, such as a popup, a timed close or a focus
 * change, are awaited with the QTRY macros, while plain checks are for what must hold at once.
 */
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "referencemodel.h"
#include "richtextbox.h"
#include "richtextformat.h"

#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

QPlainTextEdit *editOf(frmMain *window)
{
    // The key and mouse events go to this inner widget, not to the RichTextBox around it.
    return window->editor()->findChild<QPlainTextEdit *>();
}

// The editor's text with the colour of each character, as it shows them.
ReferenceText shownColors(const RichTextBox &editor)
{
    // Reads the colours back from the RTF, so the check covers what the editor gives out. Each run
    // is spread to one entry per character, to line up with ReferenceText.
    const RichText content = parseRichText(editor.TextRTF());
    ReferenceText shown { content.text, {} };
    for (const FormatRun &run : content.runs)
        shown.colors.insert(shown.colors.size(), run.length, run.color);
    return shown;
}

QMdiSubWindow *subWindowOf(frmMain *window)
{
    // The sub window is the direct parent of a document window; any other parent gives null.
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

} // namespace

class TestDocumentWindow : public QObject {
    Q_OBJECT

private slots:
    void newPageIsUnsavedWithoutAFile();
    void openedPageIsSavedUntilTyping();
    void windowStateFollowsTheActiveWindow();
    void countsOpenWindows();
    void popupOpensFromRightButtonAndMenuKey();
    void menuKeyOpensThePopupAtTheMouse();
    void typedTextTakesTheDefaultFontAfterRelease();
    void closeBoxClosesOnlyAfterTheTimer();
    void editorHasFocusAndThePageTextAfterOpening();
    void firstEditAtTheStartKeepsEveryColour_data();
    void firstEditAtTheStartKeepsEveryColour();
};

void TestDocumentWindow::newPageIsUnsavedWithoutAFile()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QVERIFY(window);
    QCOMPARE(window->Saved(), false);
    QCOMPARE(window->SavedBefore(), false);
    QCOMPARE(window->SavedBeforePath(), QString());
    QCOMPARE(window->FirstLoad(), false);
}

void TestDocumentWindow::openedPageIsSavedUntilTyping()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<html></html>", "index.htm", "/pages/index.htm");
    QCOMPARE(window->caption(), QStringLiteral("index.htm"));
    QCOMPARE(window->windowTitle(), QStringLiteral("index.htm"));
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->SavedBefore(), true);
    QCOMPARE(window->SavedBeforePath(), QStringLiteral("/pages/index.htm"));
    // Typing clears Saved but not SavedBefore: the page still has its file, it only differs from
    // it.
    QTest::keyClick(editOf(window), Qt::Key_A);
    QCOMPARE(window->Saved(), false);
    QCOMPARE(window->SavedBefore(), true);
}

void TestDocumentWindow::windowStateFollowsTheActiveWindow()
{
    FrameTestBed bed;
    frmMain *first = bed.newBlankPage();
    QVERIFY(subWindowOf(first)->isMaximized());
    frmMain *second = bed.newBlankPage();
    QVERIFY(subWindowOf(second)->isMaximized());

    // Restoring the active window decides the state of the next one opened, so the third page must
    // not come up maximized.
    subWindowOf(second)->showNormal();
    frmMain *third = bed.newBlankPage();
    QVERIFY(!subWindowOf(third)->isMaximized());
    QCOMPARE(bed.frame->activeDocumentWindow(), third);
}

void TestDocumentWindow::countsOpenWindows()
{
    FrameTestBed bed;
    QCOMPARE(bed.frame->documents().count(), 0);
    bed.newBlankPage();
    frmMain *middle = bed.newBlankPage();
    bed.newBlankPage();
    QCOMPARE(bed.frame->documents().count(), 3);
    middle->unload();
    // The sub window goes away through the event loop, so its removal is awaited before the
    // documents are counted.
    QTRY_COMPARE(bed.frame->documentArea()->subWindowList().size(), 2);
    QCOMPARE(bed.frame->documents().count(), 2);
}

void TestDocumentWindow::popupOpensFromRightButtonAndMenuKey()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QMenu *popup = window->popupMenu();
    QCOMPARE(popup->objectName(), QStringLiteral("mnuRight"));
    QStringList captions;
    for (const QAction *action : popup->actions())
        captions << action->text();
    QCOMPARE(captions, QStringList({ "Insert", "Cut", "Copy", "Paste" }));

    // Only the press is sent before the popup is awaited, which shows that it opens without the
    // release. The release follows once the popup is hidden.
    QTest::mousePress(editOf(window)->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QTRY_VERIFY(popup->isVisible());
    popup->hide();
    QTest::mouseRelease(editOf(window)->viewport(), Qt::RightButton, {}, QPoint(20, 10));

    QTest::keyClick(editOf(window), Qt::Key_Menu);
    QTRY_VERIFY(popup->isVisible());
    popup->hide();

    // Other keys and buttons open nothing.
    QTest::mouseClick(editOf(window)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::keyClick(editOf(window), Qt::Key_F2);
    QVERIFY(!popup->isVisible());
}

void TestDocumentWindow::menuKeyOpensThePopupAtTheMouse()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QMenu *popup = window->popupMenu();
    RichTextBox *editor = window->editor();
    const QPoint overEditor = editor->mapToGlobal(QPoint(60, 40));
    // The mouse is put over the editor first, because its place decides where the menu key opens
    // the popup.
    QCursor::setPos(overEditor);
    QTest::keyClick(editOf(window), Qt::Key_Menu);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), overEditor);
    popup->hide();

    // A mouse away from the editor would put the popup away from the page: it opens at the caret.
    QCursor::setPos(editor->mapToGlobal(QPoint(-10, -10)));
    QTest::keyClick(editOf(window), Qt::Key_Menu);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), editor->caretGlobalPosition());
    popup->hide();
}

void TestDocumentWindow::typedTextTakesTheDefaultFontAfterRelease()
{
    FrameTestBed bed;
    bed.context.settings.DefaultFontName = QStringLiteral("DejaVu Sans Mono");
    bed.context.settings.DefaultFontSize = 13;
    frmMain *window = bed.newBlankPage();
    RichTextBox *editor = window->editor();
    // Text of another font, as a paste from elsewhere might leave it.
    editor->setSelStart(0);
    editor->setSelLength(6);
    editor->setSelFontName("Serif");
    editor->setSelFontSize(30);
    // The caret now stands between characters 3 and 4 of the six set to Serif 30, where typed text
    // would normally take over the font around it.
    editor->setSelStart(3);

    // Clicking at the centre of the caret's own rectangle delivers a mouse release while keeping
    // the caret among the Serif characters.
    QTest::mouseClick(editOf(window)->viewport(), Qt::LeftButton, {}, editOf(window)->cursorRect().center());
    QTest::keyClicks(editOf(window), "z");
    const RichText content = parseRichText(editor->TextRTF());
    // Finds the first z, so the page's own text must hold none before it.
    const int typedAt = int(content.text.indexOf(u'z'));
    int position = 0;
    for (const FormatRun &run : content.runs) {
        // position is where the run starts, so the first run ending beyond typedAt holds the z.
        // With runs of 3 and 1 and the z at 3, the first fails (3 < 3) and the second matches (3 <
        // 4).
        if (typedAt < position + run.length) {
            QCOMPARE(run.fontName, QStringLiteral("DejaVu Sans Mono"));
            QCOMPARE(run.fontSize, qint16(13));
            break;
        }
        position += run.length;
    }
}

void TestDocumentWindow::closeBoxClosesOnlyAfterTheTimer()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // A QPointer turns null when the sub window is deleted, so it can be tested after the close
    // without touching a dead object.
    QPointer<QMdiSubWindow> subWindow = subWindowOf(window);
    // Queued before the close, since the question is asked later, from inside the event loop.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    subWindow->close();
    // Straight after close() the window must still exist with no question asked, only its timer
    // running. The wait below lets the timer fire, and only then is the answer taken and the
    // window deleted.
    QVERIFY(subWindow);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    QVERIFY(window->findChild<QTimer *>("Timer")->isActive());
    QTRY_VERIFY(!subWindow);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text,
        QStringLiteral("Do you want to save the changes you made to New Page 1 ?"));
    QCOMPARE(bed.frame->documents().count(), 0);
}

void TestDocumentWindow::editorHasFocusAndThePageTextAfterOpening()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>\r\nx</p>");
    // The line break of two characters comes back as one, so positions in the editor count it
    // once.
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>\nx</p>"));
    QVERIFY(window->editor()->isVisible());
    QVERIFY(window->editPane()->isVisible());
    QVERIFY(!window->previewPane()->isVisible());
    QCOMPARE(window->editor()->SelStart(), 0);
    QCOMPARE(window->editor()->SelLength(), 0);
    QTRY_VERIFY(editOf(window)->hasFocus());
}

void TestDocumentWindow::firstEditAtTheStartKeepsEveryColour_data()
{
    // Each row runs the test below once: with the deletion left in place, then with it undone.
    QTest::addColumn<bool>("undone");
    QTest::newRow("the edit") << false;
    QTest::newRow("its Undo") << true;
}

// A page just opened, whose lines out of sight still wait for their colours, typed into in the middle:
// the first edit at the very start, and its Undo, leave the whole text coloured as the pass colours it,
// also in the lines below the edit whose colours it changes.
void TestDocumentWindow::firstEditAtTheStartKeepsEveryColour()
{
    QFETCH(bool, undone);
    FrameTestBed bed;
    QString page = QStringLiteral("<!-- a comment\n");
    for (int line = 0; line < 100; ++line)
        page += QStringLiteral("of many lines\n");
    page += QStringLiteral("-->\n");
    for (int line = 0; line < 20000; ++line)
        page += QStringLiteral("<p class=\"x%1\">line %1</p>\n").arg(line);
    frmMain *window = bed.openPage(page);
    RichTextBox *editor = window->editor();
    const int middle = int(page.indexOf(u"line 10000")) + 2;
    editor->setSelStart(middle);
    QTest::keyClicks(editOf(window), "xyz");
    // page follows each edit by hand and so stays the text the editor is expected to hold.
    page.insert(middle, u"xyz");
    editor->setSelStart(0);
    // Turns the opening "<!--" into "!--", so the colours of the hundred lines after it depend on
    // a change none of them contains.
    QTest::keyClick(editOf(window), Qt::Key_Delete);
    if (undone)
        window->Undo();
    else
        page.remove(0, 1);
    QCOMPARE(editor->Text(), page);
    // The expected colours come from one pass from position 0 over uncoloured text, with no trace
    // of the edits that led there.
    ReferenceText pass { page, QList<quint32>(page.size(), 0) };
    referenceColorTags(pass, 0, { bed.context.settings.TagsColor, bed.context.settings.CommentsColor });
    QVERIFY(sameVisibleColors(shownColors(*editor), pass));
}

QTEST_MAIN(TestDocumentWindow)
#include "tst_documentwindow.moc"
