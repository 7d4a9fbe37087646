/*
 * Checks searching and replacing at two levels: first the pattern, the replacement template and
 * the edit functions by themselves, then the same work done through the Replace dialog on a page
 * in a test frame. The dialog tests share one path: openReplace runs the frame's command, fill
 * sets the fields, a button or key is pressed, and the result is read from the editor's text and
 * selection, the dialog's message and the undo history. The page has to be open before a search
 * can find anything in it. The final test checks where newer commands sit in the menus.
 */
#include "documentfile.h"
#include "editorsearch.h"
#include "frametestbed.h"
#include "frmfind.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmreplace.h"
#include "menuitems.h"
#include "opendocumentwindow.h"
#include "replaceall.h"
#include "richtextbox.h"
#include "statusarea.h"
#include "testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The rows fill this by position, so the order of the fields matters: { true } is match case, {
// false, true } whole words and { false, false, true } an expression.
struct Options {
    bool matchCase = false;
    bool wholeWords = false;
    bool regex = false;
};

// The dialog is looked up among the frame's children after the command has run. Calling this again
// gives the same dialog, as closing merely hides it, and lets it take its search text anew.
frmReplace *openReplace(FrameTestBed &bed)
{
    bed.frame->runCommand(FrameCommand::Replace);
    return bed.frame->findChild<frmReplace *>();
}

// Leaves the "selection only" and "wrap around" boxes as they are; a test that depends on them
// sets them itself.
void fill(frmReplace *dialog, const QString &find, const QString &replace, Options options)
{
    dialog->cboFind->setCurrentText(find);
    dialog->cboReplace->setCurrentText(replace);
    dialog->chkMatchCase->setChecked(options.matchCase);
    dialog->chkWholeWords->setChecked(options.wholeWords);
    dialog->chkRegularExpression->setChecked(options.regex);
}

// Sets just length and colour, so two runs built here compare equal when those two agree.
FormatRun run(int length, quint32 color)
{
    FormatRun run;
    run.length = length;
    run.color = color;
    return run;
}

} // namespace

// Lets a QTest column hold Options in a QVariant. The macro specialises a Qt template, so it must
// stand outside the unnamed namespace and before the first addColumn<Options>.
Q_DECLARE_METATYPE(Options)

class TestReplace : public QObject {
    Q_OBJECT

private slots:
    // A slot whose name ends in _data fills the table for the slot named without it, which then
    // runs once for each row.
    void replacesAll_data();
    void replacesAll();
    void findsNext_data();
    void findsNext();
    void mapsPositionsThroughTheEdits();
    void invalidExpressionSaysWhatAndWhere_data();
    void invalidExpressionSaysWhatAndWhere();
    void replaceAllIsOneUndoStepAndGivesBackTheBytes();
    void replaceAllKeepsCaretViewAndWholeTextColours_data();
    void replaceAllKeepsCaretViewAndWholeTextColours();
    void replaceReplacesTheSelectedMatchThenFindsNext();
    void f3AndShiftF3RepeatTheLastSearchOfEither();
    void remembersRecentEntries();
    void enterFindsNextAndEscapeCloses();
    void startsFromTheSelectionOrTheFindDialogsText();
    void commandsAreInBothMenuBarsAfterASeparator_data();
    void commandsAreInBothMenuBarsAfterASeparator();
};

void TestReplace::replacesAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<Options>("options");
    // from and to bound the part that is searched, with to itself outside it. Every row must
    // stream its values in the order of these columns.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -1: the end
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    const QString page = QStringLiteral("<p>One</p>\n<P>two</P>\n<pre>x</pre>");
    QTest::newRow("literal, any case")
        << page << "<p>"
        << "<div>" << Options {} << 0 << -1 << "<div>One</p>\n<div>two</P>\n<pre>x</pre>" << 2;
    // With match case on, "<P>" no longer matches, so the count falls from 2 to 1.
    QTest::newRow("match case") << page << "<p>"
                                << "<div>" << Options { true } << 0 << -1
                                << "<div>One</p>\n<P>two</P>\n<pre>x</pre>" << 1;
    // An underscore counts as part of a word and a full stop does not: "cat_" stays and "cat." is
    // replaced.
    QTest::newRow("whole words") << "cat concat cat_ cat."
                                 << "cat"
                                 << "dog" << Options { false, true } << 0 << -1 << "dog concat cat_ dog."
                                 << 2;
    // Without the expression option the dot matches only a dot, and "$1\\n" goes in as the four
    // characters it shows, neither a group nor a line break.
    QTest::newRow("literal text is no expression") << "a.b axb"
                                                   << "a.b"
                                                   << "$1\\n"
                                                   << Options {} << 0 << -1 << "$1\\n axb" << 1;
    QTest::newRow("captures \\1") << "<b>x</b> <i>y</i>"
                                  << "<(\\w)>"
                                  << "[\\1]" << Options { false, false, true } << 0 << -1
                                  << "[b]x</b> [i]y</i>" << 2;
    // Both forms name the whole match, so each letter is written twice: "a" gives "aa" and "b"
    // gives "bb".
    QTest::newRow("whole match \\0 and $0")
        << "ab"
        << "\\w"
        << "\\0$0" << Options { false, false, true } << 0 << -1 << "aabb" << 2;
    QTest::newRow("captures $1 ${2}")
        << "key=value"
        << "(\\w+)=(\\w+)"
        << "${2}=$1" << Options { false, false, true } << 0 << -1 << "value=key" << 1;
    QTest::newRow("\\n and \\t in the replacement")
        << "a,b"
        << ","
        << "\\n\\t" << Options { false, false, true } << 0 << -1 << "a\n\tb" << 1;
    // After the C++ escapes the template is two backslashes and two dollar signs. Each pair stands
    // for one character, which gives "\$".
    QTest::newRow("escaped \\\\ and $$")
        << "a"
        << "a"
        << "\\\\$$" << Options { false, false, true } << 0 << -1 << "\\$" << 1;
    // Only the second line break has an "o" before it and a "t" after it; the first follows an "e"
    // and stays.
    QTest::newRow("across line breaks")
        << "one\ntwo\nthree"
        << "o\\nt"
        << "o t" << Options { false, false, true } << 0 << -1 << "one\ntwo three" << 1;
    // Three empty matches, one at each line start. Nothing is removed, and the search must still
    // move on after a match of length 0.
    QTest::newRow("^ at every line") << "a\nb\nc"
                                     << "^"
                                     << "> " << Options { false, false, true } << 0 << -1 << "> a\n> b\n> c"
                                     << 3;
    // The range 2 to 5 holds the characters "x x" at 2, 3 and 4. The x at 0 and the one at 6 lie
    // outside it and stay.
    QTest::newRow("selection only") << "x x x x"
                                    << "x"
                                    << "y" << Options {} << 2 << 5 << "x y y x" << 2;
    QTest::newRow("nothing found") << page << "table"
                                   << "div" << Options {} << 0 << -1 << page << 0;
    // Ignoring case has to work beyond ASCII, so "É" matches "é".
    QTest::newRow("unicode case") << "ÉTÉ été"
                                  << "été"
                                  << "x" << Options {} << 0 << -1 << "x x" << 2;
    // A line separator is held as a stand-in; the user looks for the character.
    QTest::newRow("reserved character") << QStringLiteral("a") + QChar(0xdd20) + u'b' << "\\x{2028}"
                                        << "-" << Options { false, false, true } << 0 << -1 << "a-b" << 1;
    // A byte that did not decode stays as it is, even when a group carries it.
    QTest::newRow("byte stand-in kept by a group") << QStringLiteral("<") + QChar(0xdc93) + u'>' << "<(.)>"
                                                   << "[\\1]" << Options { false, false, true } << 0 << -1
                                                   << QStringLiteral("[") + QChar(0xdc93) + u']' << 1;
}

void TestReplace::replacesAll()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(Options, options);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QFETCH(int, count);

    const SearchPattern pattern(find, { options.matchCase, options.wholeWords, options.regex });
    QVERIFY2(pattern.isValid(), qPrintable(pattern.errorText()));
    // The template needs the option as well: backslashes and dollar signs are special only when
    // the search is an expression.
    const ReplacementTemplate replacement(replace, options.regex);
    const int end = to < 0 ? int(text.size()) : to;
    const ReplaceAllResult result = replaceAll(pattern, replacement, text, searchableText(text), from, end);
    QCOMPARE(result.count, count);
    // The result covers only the stretch from result.from to result.to of the old text, so the
    // whole is put together from the untouched start, the new stretch and the untouched end.
    QCOMPARE(text.left(result.from) + result.text + text.mid(result.to), expected);

    // The same through the dialog, on a page.
    FrameTestBed bed;
    frmMain *window = bed.openPage(text);
    RichTextBox *editor = window->editor();
    editor->setSelStart(from);
    // The selection is set in every row, but the dialog heeds it only when the box below is
    // checked. Rows with to = -1 start at 0 and leave the box off, so they cover the whole text.
    editor->setSelLength(end - from);
    frmReplace *dialog = openReplace(bed);
    fill(dialog, find, replace, options);
    dialog->chkSelectionOnly->setChecked(to >= 0);
    QTest::mouseClick(dialog->cmdReplaceAll, Qt::LeftButton);
    QCOMPARE(editor->Text(), expected);
    // Finding nothing is told with a message of its own, not as a count of 0. The status text is
    // checked only when something was replaced.
    QCOMPARE(dialog->lblMessage->text(),
        count == 0 ? QStringLiteral("Search text not found.") : replacementsText(count));
    if (count > 0)
        QCOMPARE(bed.frame->statusArea()->txtStatus()->text(), replacementsText(count));
}

void TestReplace::findsNext_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<Options>("options");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QList<int>>("starts"); // of three presses; -1: not found, the selection kept

    // 0         1         2
    // 012345678901234567890123
    // ab Ab ab\nab abc
    QTest::newRow("down") << "ab" << Options {} << false << false << 0 << QList<int> { 0, 3, 6 };
    // "Ab" at 3 is passed over, so the third press reaches the next line.
    QTest::newRow("down, match case")
        << "ab" << Options { true } << false << false << 0 << QList<int> { 0, 6, 9 };
    QTest::newRow("down, no wrap at the end")
        << "abc" << Options {} << false << false << 0 << QList<int> { 12, -1, -1 };
    // From 10 the next match is the start of "abc" at 12; after that the search goes on from the
    // top, to 0 and 3.
    QTest::newRow("down, wrapping") << "ab" << Options {} << false << true << 10 << QList<int> { 12, 0, 3 };
    // The match at 6 ends exactly at the caret, 8, and counts as lying before it.
    QTest::newRow("up") << "ab" << Options {} << true << false << 8 << QList<int> { 6, 3, 0 };
    QTest::newRow("up, wrapping") << "ab" << Options {} << true << true << 2 << QList<int> { 0, 12, 9 };
    // The last "ab", at 12, is the start of "abc" and so no whole word; without wrapping the later
    // presses find nothing.
    QTest::newRow("whole words") << "ab" << Options { false, true } << false << false << 7
                                 << QList<int> { 9, -1, -1 };
    // The only match starts at 7 and runs over the line break at 8. With wrapping, each press
    // comes round to the same one.
    QTest::newRow("expression over the line break")
        << "b\\na" << Options { false, false, true } << false << true << 0 << QList<int> { 7, 7, 7 };
    // The line ends are at 8 and at 15, the end of the text. A match of length 0 leaves the caret
    // where it was found, so the search must step past it, or every press would give 8.
    QTest::newRow("empty matches move on")
        << "$" << Options { false, false, true } << false << false << 0 << QList<int> { 8, 15, -1 };
}

void TestReplace::findsNext()
{
    QFETCH(QString, find);
    QFETCH(Options, options);
    QFETCH(bool, backwards);
    QFETCH(bool, wrap);
    QFETCH(int, caret);
    QFETCH(QList<int>, starts);

    FrameTestBed bed;
    RichTextBox *editor = bed.openPage(QStringLiteral("ab Ab ab\nab abc"))->editor();
    editor->setSelStart(caret);
    const SearchPattern pattern(find, { options.matchCase, options.wholeWords, options.regex });
    QList<int> found;
    for (int press = 0; press < 3; ++press) {
        const int before = editor->SelStart();
        // Each press starts from the selection the one before it left in the editor, so the three
        // results form a chain.
        const SearchOutcome outcome = findInEditor(*editor, pattern, { backwards, wrap });
        found << (outcome == SearchOutcome::NotFound ? -1 : editor->SelStart());
        // A failed search must leave the caret alone, so that the next press starts from the same
        // place.
        if (outcome == SearchOutcome::NotFound)
            QCOMPARE(editor->SelStart(), before);
    }
    QCOMPARE(found, starts);
}

void TestReplace::mapsPositionsThroughTheEdits()
{
    // "aXbXc" with each X (1 long) replaced by "YYY".
    const QList<TextEdit> edits { { 1, 1, 3 }, { 3, 1, 3 } };
    // An edit gives a position in the old text, the length removed and the length inserted. Each
    // one here adds 2, and only to positions after it: 2 becomes 4, while 3, where the second edit
    // starts, becomes 5; 4 is past both and becomes 8.
    const QList<int> before { 0, 1, 2, 3, 4, 5 };
    QList<int> after;
    for (const int position : before)
        after << positionAfterEdits(edits, position);
    QCOMPARE(after, (QList<int> { 0, 1, 4, 5, 8, 9 }));

    // Formats: the replacement takes the replaced character's, the rest keeps its own.
    const QList<FormatRun> runs { run(1, 1), run(1, 2), run(3, 3) };
    // The runs cover "a", the first X and "bXc". The first YYY takes the X's colour 2 and is 3
    // long; the second X lies inside the last run, which grows from 3 to 5.
    QCOMPARE(runsAfterEdits(runs, 0, edits), (QList<FormatRun> { run(1, 1), run(3, 2), run(5, 3) }));
    // Where a replacement replaced nothing, it takes the format of the character before it.
    QCOMPARE(
        runsAfterEdits(runs, 0, { { 2, 0, 2 } }), (QList<FormatRun> { run(1, 1), run(3, 2), run(3, 3) }));
}

void TestReplace::invalidExpressionSaysWhatAndWhere_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("message");

    // Characters are counted from 1. The missing bracket is noticed at the end of "a(b", one past
    // its three characters, hence 4.
    QTest::newRow("unclosed group") << "a(b"
                                    << ""
                                    << "at character 4";
    QTest::newRow("nothing to repeat") << "*x"
                                       << ""
                                       << "at character 1";
    // Here the expression itself is valid, and the fault lies in the replacement: it asks for
    // group 2 where the expression has one group.
    QTest::newRow("a group that is not there") << "(a)"
                                               << "\\2"
                                               << "refers to group 2; the expression has 1";
}

void TestReplace::invalidExpressionSaysWhatAndWhere()
{
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, message);

    FrameTestBed bed;
    // The page contains "a(b" and "*x" as plain text and an "a" for the third row, so falling back
    // to a literal search, or replacing in spite of the bad group, would change it.
    RichTextBox *editor = bed.openPage(QStringLiteral("a(b) *x"))->editor();
    frmReplace *dialog = openReplace(bed);
    fill(dialog, find, replace, { false, false, true });
    // Both buttons must refuse the expression with the same message, and neither may touch the
    // text or close the dialog.
    for (QPushButton *button : { dialog->cmdReplaceAll, dialog->cmdReplace }) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(dialog->lblMessage->text().contains(message), qPrintable(dialog->lblMessage->text()));
    }
    QCOMPARE(editor->Text(), QStringLiteral("a(b) *x"));
    QVERIFY(dialog->isVisible());
}

void TestReplace::replaceAllIsOneUndoStepAndGivesBackTheBytes()
{
    FrameTestBed bed;
    // Mixed line ends, a byte that is not UTF-8, and a long stretch that goes in as a whole new text.
    QByteArray bytes = "<p>word</p>\r\n<p>word</p>\n\x93word\r";
    // The three words above and one in each of these 30000 rows make the 30003 replacements
    // expected below.
    for (int i = 0; i < 30000; ++i)
        bytes += "<td>word</td>\r\n";
    const QString path = bed.folder.filePath(QStringLiteral("page.htm"));
    writeBytes(path, bytes);
    // The page is read as the program reads it, because the format returned with the text is
    // needed later to turn the text back into bytes.
    const std::optional<DocumentFile> read = readDocumentFile(bed.fileSystem, path);
    QVERIFY(read);
    frmMain *window = OpenDocumentWindow(bed.context, read->text, QStringLiteral("page.htm"), false, path);
    const int stepsBefore = window->history().HistoryIndex();

    frmReplace *dialog = openReplace(bed);
    fill(dialog, QStringLiteral("word"), QStringLiteral("term"), {});
    QTest::mouseClick(dialog->cmdReplaceAll, Qt::LeftButton);
    QCOMPARE(dialog->lblMessage->text(), QStringLiteral("30003 replacements"));
    QVERIFY(!window->editor()->Text().contains(QStringLiteral("word")));
    QCOMPARE(window->history().HistoryIndex(), stepsBefore + 1);

    bed.frame->runCommand(FrameCommand::Undo);
    // Comparing bytes is stricter than comparing text: the mix of CRLF, LF and CR and the byte 93
    // must all come back after the undo.
    QCOMPARE(documentBytes(window->editor()->Text(), read->format), bytes);
    bed.frame->runCommand(FrameCommand::Redo);
    QVERIFY(!window->editor()->Text().contains(QStringLiteral("word")));
}

void TestReplace::replaceAllKeepsCaretViewAndWholeTextColours_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");

    // Few lines go in through a cursor, many as a whole new text.
    QTest::newRow("comment opened, through a cursor") << 200 << "<b>"
                                                      << "<!--";
    // With every closing mark gone, the first comment runs on to the end of the page, so colours
    // change far beyond the places that were edited.
    QTest::newRow("comment closed, through a cursor") << 200 << "-->"
                                                      << "";
    // "b>" occurs in both "<b>" and "</b>", so one search turns opening and closing tags into
    // strong.
    QTest::newRow("tags changed, as a whole text") << 12000 << "b>"
                                                   << "strong>";
    // Each "<i>" follows a closed comment and opens a new one, which lasts until the next note's
    // closing mark, seven lines further down.
    QTest::newRow("comment opened, as a whole text") << 12000 << "<i>"
                                                     << "<!-- ";
}

void TestReplace::replaceAllKeepsCaretViewAndWholeTextColours()
{
    QFETCH(int, lines);
    QFETCH(QString, find);
    QFETCH(QString, replace);

    QString page;
    // Lines whose number leaves 3 when divided by 7 are notes, the others paragraphs. The middle
    // lines used below, 100 and 6000, leave 2 and 1, so "line N<" is there to be found.
    for (int i = 0; i < lines; ++i)
        page += i % 7 == 3 ? QStringLiteral("<!-- note %1 --> <i>x</i>\n").arg(i)
                           : QStringLiteral("<p><b>line %1</b> text</p>\n").arg(i);
    FrameTestBed bed;
    frmMain *window = bed.openPage(page);
    RichTextBox *editor = window->editor();
    // Pending events are handled before the view is scrolled, so that opening the window does not
    // move it afterwards.
    QCoreApplication::processEvents();
    // The caret on a line of the middle, shown at the top.
    const int middle = int(page.indexOf(QStringLiteral("line %1<").arg(lines / 2)));
    editor->setSelStart(middle);
    editor->showFromPosition(middle);
    const QString lineText = QStringLiteral("line %1<").arg(lines / 2);

    frmReplace *dialog = openReplace(bed);
    fill(dialog, find, replace, {});
    QTest::mouseClick(dialog->cmdReplaceAll, Qt::LeftButton);
    QCOMPARE(editor->SelLength(), 0);
    // The caret's offset may have shifted with the replacements before it, so it is checked by the
    // text that follows it, not by a number.
    QCOMPARE(editor->Text().mid(editor->SelStart(), lineText.size()), lineText);
    // The caret's line is still the one at the top.
    QCOMPARE(editor->firstShownPosition(), int(editor->Text().lastIndexOf(u'\n', editor->SelStart()) + 1));

    // Exactly the colours of the same text opened afresh.
    const QString replaced = editor->Text();
    // Opening the finished text in a second window colours it from scratch. Its RTF is the
    // reference: any stretch the replacement left with an old colour makes the two differ.
    frmMain *fresh = bed.openPage(replaced, QStringLiteral("fresh.htm"), QStringLiteral("/pages/fresh.htm"));
    QCOMPARE(editor->TextRTF(), fresh->editor()->TextRTF());
}

void TestReplace::replaceReplacesTheSelectedMatchThenFindsNext()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage(QStringLiteral("<b>1</b> <b>2</b>"));
    RichTextBox *editor = window->editor();
    frmReplace *dialog = openReplace(bed);
    // The group holds the slash or nothing, so a single replacement serves both kinds of tag:
    // "<b>" gives "<strong>" and "</b>" gives "</strong>".
    fill(dialog, QStringLiteral("<(/?)b>"), QStringLiteral("<\\1strong>"), { false, false, true });
    // The first press only finds.
    QTest::mouseClick(dialog->cmdReplace, Qt::LeftButton);
    QCOMPARE(editor->Text(), QStringLiteral("<b>1</b> <b>2</b>"));
    QCOMPARE(editor->SelText(), QStringLiteral("<b>"));
    // The selected text is now a match, so this press replaces it and selects the next one,
    // "</b>".
    QTest::mouseClick(dialog->cmdReplace, Qt::LeftButton);
    QCOMPARE(editor->Text(), QStringLiteral("<strong>1</b> <b>2</b>"));
    QCOMPARE(editor->SelText(), QStringLiteral("</b>"));
    QTest::mouseClick(dialog->cmdReplace, Qt::LeftButton);
    QCOMPARE(editor->Text(), QStringLiteral("<strong>1</strong> <b>2</b>"));
    // Each replacement is a step of its own.
    bed.frame->runCommand(FrameCommand::Undo);
    // One undo takes back the closing tag alone; the opening tag, replaced a press earlier, stays
    // "<strong>".
    QCOMPARE(editor->Text(), QStringLiteral("<strong>1</b> <b>2</b>"));
}

void TestReplace::f3AndShiftF3RepeatTheLastSearchOfEither()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.openPage(QStringLiteral("ab ab ab"))->editor();
    frmReplace *dialog = openReplace(bed);
    fill(dialog, QStringLiteral("ab"), QString(), {});
    // The matches are at 0, 3 and 6. Without wrapping the search can run out after 6, which the
    // message box check below needs.
    dialog->chkWrapAround->setChecked(false);
    QTest::mouseClick(dialog->cmdFindNext, Qt::LeftButton);
    QCOMPARE(editor->SelStart(), 0);
    dialog->hide();
    // The keys are sent to whatever widget has the focus, so the editor must have it after the
    // dialog is hidden.
    editor->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(editor->SelStart(), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(editor->SelStart(), 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(editor->SelStart(), 3);
    // Past the last match, with the dialog hidden, a message box says so.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    // The press before this one goes from 3 to 6; this one finds nothing more. One message is
    // expected from the two, and the caret stays at 6.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text, QStringLiteral("Search text not found."));
    QCOMPARE(editor->SelStart(), 6);

    // The Find dialog's search is the last now: Shift+F3 searches its text backwards.
    bed.frame->runCommand(FrameCommand::Find);
    auto *find = bed.frame->findChild<frmFind *>();
    find->Text->setText(QStringLiteral(" a"));
    // The text " a" occurs at 2 and 5. From the end of the text, 8, the nearest one backwards is
    // at 5. No button of the Find dialog is pressed: opening it and filling in its text is enough.
    editor->setSelStart(8);
    editor->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(editor->SelStart(), 5);
    QCOMPARE(editor->SelText(), QStringLiteral(" a"));
}

void TestReplace::remembersRecentEntries()
{
    FrameTestBed bed;
    bed.openPage(QStringLiteral("one two"));
    frmReplace *dialog = openReplace(bed);
    // "one" is searched twice. It must move to the front of the list and not appear a second time,
    // so two entries remain with "one" before "two".
    for (const QString &text : { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("one") }) {
        fill(dialog, text, text.toUpper(), {});
        // Finding is enough for both fields to be remembered; nothing has to be replaced.
        QTest::mouseClick(dialog->cmdFindNext, Qt::LeftButton);
    }
    QCOMPARE(dialog->cboFind->count(), 2);
    QCOMPARE(dialog->cboFind->itemText(0), QStringLiteral("one"));
    QCOMPARE(dialog->cboFind->itemText(1), QStringLiteral("two"));
    // Closing only hides: the next Replace shows the same dialog, fields and all.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // The same pointer means the same dialog, so what was typed last is still in its fields.
    QCOMPARE(openReplace(bed), dialog);
    QCOMPARE(dialog->cboReplace->currentText(), QStringLiteral("ONE"));
    // A dialog of a later run offers them too.
    frmReplace later(
        bed.context, [] { return nullptr; }, nullptr);
    // This dialog has no parent and is given no page; all it shares with the first is the context,
    // so its entries must come from there. Its second replacement is "TWO", in step with the
    // search list.
    QCOMPARE(later.cboFind->itemText(0), QStringLiteral("one"));
    QCOMPARE(later.cboReplace->itemText(1), QStringLiteral("TWO"));
}

void TestReplace::enterFindsNextAndEscapeCloses()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.openPage(QStringLiteral("one two one"))->editor();
    frmReplace *dialog = openReplace(bed);
    QVERIFY(dialog->isVisible());
    // The dialog must not block the frame, as the page is worked on while it is open.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Replace"));
    fill(dialog, QStringLiteral("one"), QString(), {});
    // Return is sent to the combo box and not to the button, to show that the key leads from the
    // field to Find Next.
    QTest::keyClick(dialog->cboFind, Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 0);
    QCOMPARE(editor->SelLength(), 3);
    QTest::keyClick(dialog->cboFind, Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 8);
    // Wrapped around to the first again, and said so.
    QTest::keyClick(dialog->cboFind, Qt::Key_Return);
    QCOMPARE(editor->SelStart(), 0);
    QCOMPARE(dialog->lblMessage->text(), QStringLiteral("Searched on from the beginning."));
    QTest::keyClick(dialog->cboFind, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // Return found three times and replaced nothing, although the replacement field was empty and
    // would have deleted the word.
    QCOMPARE(editor->Text(), QStringLiteral("one two one"));
}

void TestReplace::startsFromTheSelectionOrTheFindDialogsText()
{
    FrameTestBed bed;
    RichTextBox *editor = bed.openPage(QStringLiteral("one two\nthree"))->editor();
    bed.frame->runCommand(FrameCommand::Find);
    bed.frame->findChild<frmFind *>()->Text->setText(QStringLiteral("three"));
    // Nothing is selected yet, so the text comes from the Find dialog.
    frmReplace *dialog = openReplace(bed);
    QCOMPARE(dialog->cboFind->currentText(), QStringLiteral("three"));
    editor->setSelStart(4);
    editor->setSelLength(3);
    // Position 4 with length 3 is "two". A selection within one line goes before the Find dialog's
    // text.
    QCOMPARE(openReplace(bed)->cboFind->currentText(), QStringLiteral("two"));
    // A selection over lines is no text to find.
    editor->setSelStart(0);
    // Ten characters from 0 reach past the line break at 7. The field then goes back to the Find
    // dialog's "three" and does not keep "two" from the call before.
    editor->setSelLength(10);
    QCOMPARE(openReplace(bed)->cboFind->currentText(), QStringLiteral("three"));
}

void TestReplace::commandsAreInBothMenuBarsAfterASeparator_data()
{
    QTest::addColumn<QString>("frameMenu");
    QTest::addColumn<QString>("windowMenu");
    QTest::addColumn<QString>("caption");
    // The command travels as an int, as QFETCH names that type, and is cast back to FrameCommand
    // in the test.
    QTest::addColumn<int>("command");
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("Replace") << "&Edit"
                             << "&Edit"
                             << "Replace..." << int(FrameCommand::Replace)
                             << QKeySequence(Qt::CTRL | Qt::Key_H);
    QTest::newRow("Go to Line") << "&Edit"
                                << "&Edit"
                                << "Go to Line..." << int(FrameCommand::GoToLine)
                                << QKeySequence(Qt::CTRL | Qt::Key_G);
    // An empty key sequence means that the action must have no shortcut, which is compared like
    // the others.
    QTest::newRow("Line Numbers") << "&Window"
                                  << "&Window"
                                  << "Line Numbers" << int(FrameCommand::LineNumbers) << QKeySequence();
    QTest::newRow("Reopen with Encoding")
        << "&File"
        << "&File"
        << "Reopen with Encoding..." << int(FrameCommand::ReopenWithEncoding) << QKeySequence();
    QTest::newRow("Save with Encoding")
        << "&File"
        << "&File"
        << "Save with Encoding..." << int(FrameCommand::SaveWithEncoding) << QKeySequence();
    QTest::newRow("Line Endings: LF")
        << "&File"
        << "&File"
        << "Line Endings: LF (Unix)" << int(FrameCommand::LineEndingsLf) << QKeySequence();
}

void TestReplace::commandsAreInBothMenuBarsAfterASeparator()
{
    QFETCH(QString, frameMenu);
    QFETCH(QString, windowMenu);
    QFETCH(QString, caption);
    QFETCH(int, command);
    QFETCH(QKeySequence, keys);

    FrameTestBed bed;
    // One action serves both menus: the checks below compare pointers, so a second action with the
    // same caption would fail.
    QAction *action = bed.frame->commandAction(FrameCommand(command));
    QCOMPARE(action->shortcut(), keys);
    // A QCOMPARE or QVERIFY that fails in here returns from the lambda only. The test is still
    // marked as failed, but the code after the call runs on.
    const auto checkIn = [&](const QString &menu) {
        QCOMPARE(menuItem(bed.frame->menuBar(), menu, caption), action);
        QVERIFY(action->isEnabled());
        // A block of its own after the menu's first items: a separator before it, and after it the menu's
        // end or the separator of a block added later.
        for (QAction *top : bed.frame->menuBar()->actions()) {
            if (top->text() != menu)
                continue;
            const QList<QAction *> items = top->menu()->actions();
            // Walks back to the first item after a separator. If the walk reaches 0 there is none
            // before the action, and if the menu lacks the action indexOf gives -1; the check that
            // follows fails in both cases.
            qsizetype at = items.indexOf(action);
            while (at > 0 && !items[at - 1]->isSeparator())
                --at;
            QVERIFY(at > 0);
            // Walks forward to one past the block's last item, so end - at is its size: with a
            // separator at 4 and items at 5 and 6 before the menu's end, at is 5, end is 7 and the
            // block holds 2.
            qsizetype end = items.indexOf(action);
            while (end < items.size() && !items[end]->isSeparator())
                ++end;
            // The block of how the page's file is written holds five.
            QVERIFY(end - at <= 5);
        }
    };
    checkIn(frameMenu);
    // Without a window, nothing happens and nothing is asked.
    if (FrameCommand(command) != FrameCommand::LineNumbers)
        action->trigger();
    // Checked before a page is opened, as it is the trigger without a window that must stay
    // silent.
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    // With a page open, the same menu bar is searched again, now for the window's menu, and the
    // action must be found there and enabled.
    bed.newBlankPage();
    checkIn(windowMenu);
}

// Supplies main and the QApplication for the dialogs and key events; the moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReplace)
#include "tst_replace.moc"
