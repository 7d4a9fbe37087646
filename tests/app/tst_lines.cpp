/*
 * Checks how the editor counts, finds and shows lines: going to a line, the caret and format
 * panels of the status bar, and the line number gutter. Pure functions such as lineStart(),
 * caretPlaceText() and fileFormatText() are compared directly, while the rest goes through a frame
 * with open pages, using commands and key events. Offsets count from 0 in UTF-16 units, but lines
 * and columns count from 1. The Go to Line dialog is modal, so its answer has to be queued before
 * the command that opens it.
 */
#include "caretplace.h"
#include "documentfile.h"
#include "frametestbed.h"
#include "frmgotoline.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "linenumbergutter.h"
#include "linestart.h"
#include "richtextbox.h"
#include "softbreaks.h"
#include "sourceedit.h"
#include "statuspanels.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Works the modal Go to Line dialog once it is shown: types the line and presses OK, or cancels.
void answerGoToLine(QObject *context, const QString &typed, QString *label)
{
    // The command blocks while the dialog is open, so this runs from the dialog's own event loop.
    // The string behind label has to live until then, and the timer is dropped if context is
    // destroyed first.
    QTimer::singleShot(0, context, [typed, label] {
        auto *dialog = qobject_cast<frmGoToLine *>(QApplication::activeModalWidget());
        // Without the dialog label stays empty, and the caller's comparison of the label reports
        // it.
        if (!dialog)
            return;
        *label = dialog->lblLine->text();
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
            return;
        }
        // The box is emptied first, or the digits would be added to the number already in it.
        dialog->txtLine->clear();
        QTest::keyClicks(dialog->txtLine, typed);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
}

// Joins the lines without a break after the last, so the page has exactly count lines and no empty
// one at the end.
QString pageOfLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i);
    return lines.join(u'\n');
}

} // namespace

class TestLines : public QObject {
    Q_OBJECT

private slots:
    void goToLineFindsTheLineStart_data();
    void goToLineFindsTheLineStart();
    void goToLineDialogOffersTheRange_data();
    void goToLineDialogOffersTheRange();
    void longLinesCountAsOne();
    void caretPlaceCountsCharactersAsSeen_data();
    void caretPlaceCountsCharactersAsSeen();
    void statusPanelsTexts_data();
    void statusPanelsTexts();
    void statusPanelsFollowTheActiveWindow();
    void lineNumbersAreOffAtFirstAndFollowTheCommand();
};

void TestLines::goToLineFindsTheLineStart_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("caret");

    // "<p>line 1</p>" is 13 characters and a line break.
    QTest::newRow("first") << 1 << 0;
    // 13 characters and the break put the second line at offset 14.
    QTest::newRow("second") << 2 << 14;
    // The -1 stands for the start of the last line, which the test works out from the text.
    QTest::newRow("last") << 300 << -1;
    QTest::newRow("past the last") << 1000 << -1;
    QTest::newRow("below the first") << 0 << 0;
}

void TestLines::goToLineFindsTheLineStart()
{
    QFETCH(int, line);
    QFETCH(int, caret);

    const QString text = pageOfLines(300);
    const int lastStart = int(text.lastIndexOf(u'\n') + 1);
    const int expected = caret < 0 || line == 300 ? lastStart : caret;
    // The plain function is checked on the text first, then the editor has to put its caret at the
    // same offset with nothing selected.
    QCOMPARE(lineStart(text, line), expected);

    FrameTestBed bed;
    RichTextBox *editor = bed.openPage(text)->editor();
    auto *edit = editor->findChild<QPlainTextEdit *>();
    goToLine(*editor, line);
    QCOMPARE(editor->SelStart(), expected);
    QCOMPARE(editor->SelLength(), 0);
    // Centred: the line is in the middle of the view, unless the page cannot scroll that far.
    const QRect caretRect = edit->cursorRect();
    const int middle = edit->viewport()->height() / 2;
    if (line > 100 && line < 200)
        QVERIFY(qAbs(caretRect.center().y() - middle) <= caretRect.height());
    // The first and last lines cannot be centred, but the caret still has to be in view.
    QVERIFY(edit->viewport()->rect().contains(caretRect.center()));
}

void TestLines::goToLineDialogOffersTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("line"); // 0: the caret stays

    QTest::newRow("a line") << "150" << 150;
    QTest::newRow("the last") << "300" << 300;
    // An empty text tells answerGoToLine() to press Cancel.
    QTest::newRow("cancelled") << "" << 0;
}

void TestLines::goToLineDialogOffersTheRange()
{
    QFETCH(QString, typed);
    QFETCH(int, line);

    FrameTestBed bed;
    const QString text = pageOfLines(300);
    RichTextBox *editor = bed.openPage(text)->editor();
    // Offset 20 lies inside the second line, at no line start, so a caret that stayed cannot be
    // mistaken for one that moved.
    editor->setSelStart(20);
    QString label;
    // Queued first, because runCommand() returns only when the dialog has closed.
    answerGoToLine(bed.frame.get(), typed, &label);
    bed.frame->runCommand(FrameCommand::GoToLine);
    QCOMPARE(label, QStringLiteral("Line (1–300):"));
    QCOMPARE(editor->SelStart(), line == 0 ? 20 : lineStart(text, line));
    QVERIFY(!QApplication::activeModalWidget());
    // The frame's action carries the key.
    QCOMPARE(
        bed.frame->commandAction(FrameCommand::GoToLine)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

void TestLines::longLinesCountAsOne()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.newBlankPage()->editor();
    // Set before the text goes in, so that the long line is held in pieces of limited length.
    editor->setLongestLine(16);
    // A long line the editor holds in pieces, then a short one.
    const QString longLine = QStringLiteral("<a href=x>%1</a>").arg(QString(200, u'w'));
    editor->setText(longLine + u'\n' + QStringLiteral("<p>short</p>"));
    // The long line has 10 + 200 + 4 = 214 characters, which at a limit of 16 need well over ten
    // blocks. The line count below must still be 2.
    QVERIFY(editor->findChild<QPlainTextEdit *>()->blockCount() > 10);
    QCOMPARE(editor->lineCount(), 2);
    editor->setSelStart(150);
    QCOMPARE(editor->caretPlace(), (CaretPlace { 1, 151 }));
    goToLine(*editor, 2);
    // The second line starts after the 214 characters and one break, at 215; the breaks between
    // the pieces add nothing to the offsets.
    QCOMPARE(editor->SelStart(), int(longLine.size()) + 1);
    QCOMPARE(editor->caretPlace(), (CaretPlace { 2, 1 }));
    editor->setLineNumbersShown(true);
    auto *gutter = editor->findChild<LineNumberGutter *>();
    QVERIFY(gutter);
    // Three digits at least, whatever the pieces: the numbers are of real lines.
    QCOMPARE(gutter->neededWidth(),
        LineNumberGutter(editor->findChild<SourceEdit *>(), SoftBreaks()).neededWidth());
}

void TestLines::caretPlaceCountsCharactersAsSeen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    QTest::newRow("start") << "abc\ndef" << 0 << 1 << 1;
    // The caret before the line break is still on the first line, one column past its last
    // character.
    QTest::newRow("end of the first line") << "abc\ndef" << 3 << 1 << 4;
    QTest::newRow("second line") << "abc\ndef" << 5 << 2 << 2;
    // The letter and its accent are two units but are seen as one character, so offset 2 is column
    // 2. The surrogate pair in the next row counts the same way.
    QTest::newRow("combining mark") << QStringLiteral("e\u0301x") << 2 << 1 << 2;
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600x") << 2 << 1 << 2;
    QTest::newRow("tab is one character") << "\tx" << 1 << 1 << 2;
}

void TestLines::caretPlaceCountsCharactersAsSeen()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, line);
    QFETCH(int, column);

    FrameTestBed bed;
    frmMain *window = bed.openPage(text);
    window->editor()->setSelStart(position);
    QCOMPARE(window->editor()->caretPlace(), (CaretPlace { line, column }));
    // The panel is read without waiting, so it has to follow the caret at once.
    QCOMPARE(bed.frame->statusPanels()->caretPanel()->text(),
        QStringLiteral("Ln %1, Col %2").arg(line).arg(column));
}

void TestLines::statusPanelsTexts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8, CR LF") << QByteArray("<p>\xc3\xa9</p>\r\n<p>\r\n") << "UTF-8 · CRLF";
    QTest::newRow("UTF-8 with BOM, LF") << QByteArray("\xef\xbb\xbf<p>\n<p>\n") << "UTF-8 with BOM · LF";
    // The byte E9 followed by "<" is not valid UTF-8, and that makes the page Windows-1252.
    QTest::newRow("Windows-1252, mixed") << QByteArray("<p>\xe9</p>\r\n<p>\n") << "Windows-1252 · mixed";
    QTest::newRow("lone CR") << QByteArray("a\rb") << "UTF-8 · CR";
    // A declared name is shown as the page spells it.
    QTest::newRow("declared") << QByteArray("<meta charset=\"shift_jis\">\n") << "shift_jis · LF";
    // The length is given because every second byte is NUL; without it QByteArray would stop at
    // the first one.
    QTest::newRow("UTF-16LE") << QByteArray("\xff\xfe<\0p\0>\0\r\0\n\0", 12) << "UTF-16LE with BOM · CRLF";
    // A page without a line break has no ending to detect, so the panel names the one that new
    // lines will get.
    QTest::newRow("one line: the ending of new lines") << QByteArray("<p>") << "UTF-8 · CRLF";
}

void TestLines::statusPanelsTexts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    FrameTestBed bed;
    const QString path = bed.folder.filePath(QStringLiteral("page.htm"));
    // The format is worked out while reading a file, so the bytes go through a real one in the
    // bed's folder.
    writeBytes(path, bytes);
    const std::optional<DocumentFile> read = readDocumentFile(bed.fileSystem, path);
    QVERIFY(read);
    QCOMPARE(fileFormatText(read->format), text);
    QCOMPARE(caretPlaceText({ 12, 5 }), QStringLiteral("Ln 12, Col 5"));
}

void TestLines::statusPanelsFollowTheActiveWindow()
{
    FrameTestBed bed;
    StatusPanels *panels = bed.frame->statusPanels();
    // With no document window open the panels are empty, not "Ln 1, Col 1".
    QCOMPARE(panels->caretPanel()->text(), QString());
    frmMain *first = bed.newBlankPage();
    QCOMPARE(panels->formatPanel()->text(), QStringLiteral("UTF-8 · CRLF"));
    first->editor()->setSelStart(int(first->editor()->Text().indexOf(QStringLiteral("<title>"))));
    QCOMPARE(panels->caretPanel()->text(), QStringLiteral("Ln 4, Col 1"));
    // Typing moves it.
    QTest::keyClicks(first->editor()->findChild<QPlainTextEdit *>(), QStringLiteral("ab"));
    // Two typed characters move the caret from column 1 to column 3.
    QCOMPARE(panels->caretPanel()->text(), QStringLiteral("Ln 4, Col 3"));
    frmMain *second = bed.openPage(QStringLiteral("x\ny"));
    second->editor()->setSelStart(3);
    QCOMPARE(panels->caretPanel()->text(), QStringLiteral("Ln 2, Col 2"));
    second->unload();
    // Another window becomes active only after the event loop has run, so this waits. The first
    // page's caret is where it was left.
    QTRY_COMPARE(panels->caretPanel()->text(), QStringLiteral("Ln 4, Col 3"));
    // The typed "ab" changed this page, so it is marked as saved before it is unloaded.
    markSaved(first);
    first->unload();
    QTRY_COMPARE(panels->caretPanel()->text(), QString());
    QCOMPARE(panels->formatPanel()->text(), QString());
}

void TestLines::lineNumbersAreOffAtFirstAndFollowTheCommand()
{
    FrameTestBed bed;
    QAction *action = bed.frame->commandAction(FrameCommand::LineNumbers);
    QVERIFY(action->isCheckable());
    // Off before any window exists, so the state comes from the preferences and not from an
    // editor.
    QVERIFY(!action->isChecked());
    frmMain *first = bed.newBlankPage();
    QVERIFY(!first->editor()->lineNumbersShown());
    bed.frame->runCommand(FrameCommand::LineNumbers);
    QVERIFY(action->isChecked());
    QVERIFY(first->editor()->lineNumbersShown());
    // The command also stores the choice, which is where a window opened later gets it from.
    QCOMPARE(bed.context.preferences.value(QStringLiteral("Editing/lineNumbers")).toBool(), true);
    // The text moves right to make room, and a window opened now has them too.
    auto *edit = first->editor()->findChild<QPlainTextEdit *>();
    // Looked up only now, because the gutter exists only while line numbers are shown.
    auto *gutter = first->editor()->findChild<LineNumberGutter *>();
    QVERIFY(gutter->isVisible());
    // The viewport has to begin to the right of the gutter, or the numbers would cover the text.
    QVERIFY(edit->viewport()->geometry().left() >= gutter->width());
    QVERIFY(bed.newBlankPage()->editor()->lineNumbersShown());
    bed.frame->runCommand(FrameCommand::LineNumbers);
    QVERIFY(!first->editor()->lineNumbersShown());
    // Switching off removes the gutter instead of hiding it, so the gutter pointer from above must
    // not be used after this.
    QVERIFY(!first->editor()->findChild<LineNumberGutter *>());
    // The room made for the numbers is given back, leaving less than 10 pixels of margin.
    QVERIFY(edit->viewport()->geometry().left() < 10);
}

QTEST_MAIN(TestLines)
#include "tst_lines.moc"
