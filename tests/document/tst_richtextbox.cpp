/*
 * Drives a RichTextBox shown in a window, partly through its own members and partly through key
 * and drop events sent to the QPlainTextEdit inside it. A test sets a text, works on a selection
 * or the view, then compares what the control answers with what is expected. Formats are mostly
 * checked by running TextRTF through parseRichText, which gives runs of length, colour, size and
 * font name. The box is made new by init and deleted by cleanup around each test, so nothing
 * carries over between tests. Scroll bars, layouts and marks are mostly read after the event loop
 * has run, as they may settle there.
 */
#include "richtextbox.h"
#include "richtextformat.h"

#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Qt Test runs the private slots as tests. init and cleanup are called around every one of them,
// and a slot ending in _data supplies the rows for the slot it is named after.
class TestRichTextBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeIsRaisedForTextChangesOnly();
    void changeIsRaisedDuringTheOperation();
    void textKeepsEveryCharacter();
    void selectionMembers();
    void selTextReplacesAndLeavesCaretAfter();
    void textRtfRestoresTextAndColoursExactly();
    void damagedRtfIsTakenAsPlainText();
    void find_data();
    void find();
    void fontAppliesToSelectionOrNextTypedText();
    void fontAlreadyInPlaceChangesNothing();
    void documentKeepsNoHistoryOfItsOwn();
    void dropInsertsPlainTextOnly();
    void marksInViewAreHandedOverAndFollowEdits();
    void theLongestLineIsScrollableToAtOnce();
    void linesFollowTheViewsWidth();

private:
    // Looks up the inner editor by type at each call, so the pointer follows m_box when init
    // replaces it. Key events go to this widget, not to the box around it.
    QPlainTextEdit *edit() const { return m_box->findChild<QPlainTextEdit *>(); }
    RichTextBox *m_box = nullptr;
};

void TestRichTextBox::init()
{
    // Has no parent, so cleanup must delete it. Waiting until the window is exposed matters
    // because the tests on scrolling, marks and drops need a laid-out view.
    m_box = new RichTextBox;
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
    m_box->SetFocus();
}

void TestRichTextBox::cleanup()
{
    delete m_box;
}

void TestRichTextBox::changeIsRaisedForTextChangesOnly()
{
    // The spy is connected before the first text is set, so that setting counts as change 1. The
    // numbers below are running totals, not counts per step.
    QSignalSpy changes(m_box, &RichTextBox::Change);
    m_box->setText("<b>bold</b>");
    QCOMPARE(changes.count(), 1);
    // Setting the RTF counts as a change although the text it brings is the same as before.
    m_box->setTextRTF(m_box->TextRTF());
    QCOMPARE(changes.count(), 2);

    // Selecting, colouring and changing the font leave the total at 2, since no character changes.
    m_box->setSelStart(0);
    m_box->setSelLength(3);
    m_box->setSelColor(255);
    m_box->setSelFontName("Monospace");
    m_box->setSelFontSize(14);
    QCOMPARE(changes.count(), 2);

    // Replacing the selected "<b>" takes a removal and an insertion but must be raised as one
    // change, from 2 to 3.
    m_box->setSelText("<i>");
    QCOMPARE(changes.count(), 3);
    QTest::keyClick(edit(), Qt::Key_X);
    QCOMPARE(changes.count(), 4);
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QCOMPARE(changes.count(), 5);
    // Nothing selected and nothing inserted: no change.
    m_box->setSelText(QString());
    QCOMPARE(changes.count(), 5);
}

void TestRichTextBox::changeIsRaisedDuringTheOperation()
{
    QString seen;
    // The lambda reads the text while the signal is being raised, so it fails if Change comes
    // before the new text is in place. No event loop runs between the setter and the comparison,
    // so a signal queued for later would fail too.
    connect(m_box, &RichTextBox::Change, this, [&] { seen = m_box->Text(); });
    m_box->setText("abc");
    QCOMPARE(seen, QStringLiteral("abc"));
    m_box->setSelStart(3);
    QTest::keyClicks(edit(), "d");
    QCOMPARE(seen, QStringLiteral("abcd"));
}

void TestRichTextBox::textKeepsEveryCharacter()
{
    // The no-break space and the line separator are the risky ones: QTextDocument's own plain text
    // turns them into a space and a line break. Here they must come back as they went in.
    const QString text = QString::fromUtf8("a\u00A0b\tc\nd\u2028e");
    m_box->setText(text);
    QCOMPARE(m_box->Text(), text);
    // A CR LF pair is one line break in the editor.
    m_box->setText("one\r\ntwo");
    QCOMPARE(m_box->Text(), QStringLiteral("one\ntwo"));
}

void TestRichTextBox::selectionMembers()
{
    m_box->setText("0123456789");
    // Start 3 and length 4 cover positions 3 to 6, the characters "3456".
    m_box->setSelStart(3);
    m_box->setSelLength(4);
    QCOMPARE(m_box->SelStart(), 3);
    QCOMPARE(m_box->SelLength(), 4);
    QCOMPARE(m_box->SelText(), QStringLiteral("3456"));
    // Moving the start empties the selection.
    m_box->setSelStart(5);
    QCOMPARE(m_box->SelLength(), 0);
    // Out-of-range values are held to the text.
    m_box->setSelLength(100);
    QCOMPARE(m_box->SelLength(), 5);
    m_box->setSelStart(-4);
    QCOMPARE(m_box->SelStart(), 0);
    m_box->setSelStart(50);
    QCOMPARE(m_box->SelStart(), 10);
}

void TestRichTextBox::selTextReplacesAndLeavesCaretAfter()
{
    m_box->setText("<p>old</p>");
    m_box->setSelStart(3);
    m_box->setSelLength(3);
    // The caret ends after the inserted text: 3 for "<p>" plus 8 for "new text" is 11. The next
    // insertion has nothing selected, so it goes in at that point, and its 5 characters, line
    // break included, move the caret to 16.
    m_box->setSelText("new text");
    QCOMPARE(m_box->Text(), QStringLiteral("<p>new text</p>"));
    QCOMPARE(m_box->SelStart(), 11);
    QCOMPARE(m_box->SelLength(), 0);
    m_box->setSelText("\nline");
    QCOMPARE(m_box->Text(), QStringLiteral("<p>new text\nline</p>"));
    QCOMPARE(m_box->SelStart(), 16);
}

void TestRichTextBox::textRtfRestoresTextAndColoursExactly()
{
    // "<b>x</b>" is 8 characters and the line break one more, so the comment starts at 9 and is 13
    // long. The two coloured parts are thus the first and the last run of the text.
    m_box->setText("<b>x</b>\n<!-- note -->");
    m_box->setSelStart(0);
    m_box->setSelLength(3);
    m_box->setSelColor(16711680);
    m_box->setSelStart(9);
    m_box->setSelLength(13);
    m_box->setSelColor(32768);
    m_box->setSelFontName("Courier New");
    m_box->setSelFontSize(11);
    const QString rtf = m_box->TextRTF();

    // A second box, never shown, takes the RTF. Comparing its own RTF with the first shows that
    // nothing is lost or added on the way through.
    RichTextBox other;
    other.setTextRTF(rtf);
    QCOMPARE(other.Text(), m_box->Text());
    QCOMPARE(other.TextRTF(), rtf);
    const RichText parsed = parseRichText(rtf);
    // The first run was given a colour but no font, which reads back as size 0 and an empty name.
    QCOMPARE(parsed.runs.first(), (FormatRun { 3, 16711680, 0, QString() }));
    QCOMPARE(parsed.runs.last(), (FormatRun { 13, 32768, 11, QStringLiteral("Courier New") }));
}

void TestRichTextBox::damagedRtfIsTakenAsPlainText()
{
    // Some of these begin like the control's own format but cannot be read as it. The whole
    // string, header included, must then become the text, with nothing dropped.
    for (const QString &damaged : { QStringLiteral("plain <b>"), QStringLiteral("TWRTF1 2\n3 0 0 x\n"),
             QStringLiteral("TWRTF1 1\n99 0 0 x\nshort"), QStringLiteral("TWRTF1 z\n") }) {
        m_box->setTextRTF(damaged);
        QCOMPARE(m_box->Text(), damaged);
    }
}

void TestRichTextBox::find_data()
{
    // The page searched is "<html><body>\n</body>\n<p>". "body" stands at 7 in the opening tag and
    // at 15 in the closing one, where it ends at 19.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("found");

    // An end of -1 means no limit, and options of 0 ignore case. A result of -1 means not found.
    QTest::newRow("case-insensitive") << "BODY" << 0 << -1 << 0 << 7;
    QTest::newRow("match case misses") << "BODY" << 0 << -1 << RichTextBox::MatchCase << -1;
    QTest::newRow("match case hits") << "body" << 0 << -1 << RichTextBox::MatchCase << 7;
    QTest::newRow("at the start position") << "body" << 7 << -1 << 0 << 7;
    QTest::newRow("after the start") << "body" << 8 << -1 << 0 << 15;
    // The end is exclusive and the whole match must lie before it: 15 plus 4 is 19, so an end of
    // 19 finds the word and 18 does not.
    QTest::newRow("ending at the end") << "body" << 8 << 19 << 0 << 15;
    QTest::newRow("beyond the end") << "body" << 8 << 18 << 0 << -1;
    QTest::newRow("across lines") << "</body>\n<p" << 0 << -1 << 0 << 13;
    QTest::newRow("empty") << "" << 0 << -1 << 0 << -1;
}

void TestRichTextBox::find()
{
    QFETCH(QString, what);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, options);
    QFETCH(int, found);
    m_box->setText("<html><body>\n</body>\n<p>");
    QCOMPARE(m_box->Find(what, start, end, options), found);
    // A hit also selects the text found. What happens to the selection on a miss is not checked
    // here.
    if (found >= 0) {
        QCOMPARE(m_box->SelStart(), found);
        QCOMPARE(m_box->SelLength(), int(what.size()));
    }
}

void TestRichTextBox::fontAppliesToSelectionOrNextTypedText()
{
    m_box->setText("ab");
    // The caret is after "ab" with nothing selected, so the font has no text to apply to and must
    // wait for the next typed character. "c" then forms a run of its own, and "ab" stays as it
    // was.
    m_box->setSelStart(2);
    m_box->setSelFontName("DejaVu Sans");
    m_box->setSelFontSize(20);
    QTest::keyClicks(edit(), "c");
    const QList<FormatRun> runs = parseRichText(m_box->TextRTF()).runs;
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.last(), (FormatRun { 1, 0, 20, QStringLiteral("DejaVu Sans") }));
    // Sizes of no points are not applied.
    m_box->setSelStart(0);
    m_box->setSelLength(3);
    m_box->setSelFontSize(0);
    QCOMPARE(parseRichText(m_box->TextRTF()).runs, runs);
}

void TestRichTextBox::fontAlreadyInPlaceChangesNothing()
{
    m_box->setText(QStringLiteral("<p>one</p>\n<p>two</p>"));
    m_box->setSelStart(0);
    m_box->setSelLength(5);
    // Gives the font to the first 5 of 21 characters. The selection is then widened to the whole
    // text, so the next call meets a part that has the font and a part that does not.
    m_box->setSelFont(QStringLiteral("DejaVu Sans"), 12);
    m_box->setSelLength(m_box->textLength());
    // Created after the first font change, so it counts just the two calls that follow. The one
    // signal must start at 5, where the font was still missing; the last call finds it everywhere
    // and raises nothing.
    QSignalSpy changes(m_box, &RichTextBox::rangeChanged);
    m_box->setSelFont(QStringLiteral("DejaVu Sans"), 12);
    // Only the part not yet in the font changes.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toInt(), 5);
    QCOMPARE(parseRichText(m_box->TextRTF()).runs,
        (QList<FormatRun> { { int(m_box->textLength()), 0, 12, QStringLiteral("DejaVu Sans") } }));
    m_box->setSelFont(QStringLiteral("DejaVu Sans"), 12);
    QCOMPARE(changes.count(), 1);
}

void TestRichTextBox::documentKeepsNoHistoryOfItsOwn()
{
    m_box->setText(QStringLiteral("<p>"));
    QTest::keyClicks(edit(), "abc");
    m_box->setSelStart(0);
    m_box->setSelLength(3);
    m_box->setSelColor(255);
    m_box->setSelFont(QStringLiteral("DejaVu Sans"), 12);
    // Typing, colouring and fonts must leave no undo steps in the QTextDocument, whose own undo
    // stays switched off.
    QVERIFY(!edit()->document()->isUndoRedoEnabled());
    QCOMPARE(edit()->document()->availableUndoSteps(), 0);
}

void TestRichTextBox::dropInsertsPlainTextOnly()
{
    m_box->setText(QStringLiteral("ab"));
    // A point just right of the caret position before "a". Where exactly the text lands is not
    // checked: the test removes it again and expects "ab" to be left.
    const QPoint afterA = edit()->cursorRect(QTextCursor(edit()->document())).center() + QPoint(1, 0);
    // Sends the enter event before the drop, as a real drag does, and to the viewport, where a
    // scroll area gets its drag events. sendEvent returns after delivery, so the result can be
    // read at once.
    const auto drop = [this, afterA](const QMimeData &data) {
        QDragEnterEvent enter(afterA, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit()->viewport(), &enter);
        QDropEvent dropped(afterA, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit()->viewport(), &dropped);
        return dropped.isAccepted();
    };
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QVERIFY(!drop(picture));
    QCOMPARE(m_box->Text(), QStringLiteral("ab"));

    // Offers HTML and plain text together. The plain text must win, its "<b>" and no-break space
    // kept as characters, in a single change and without a format of its own.
    QMimeData data;
    data.setHtml(QStringLiteral("<i>rich</i>"));
    data.setText(QStringLiteral("<b>\u00a0x"));
    QSignalSpy changes(m_box, &RichTextBox::Change);
    QVERIFY(drop(data));
    QCOMPARE(m_box->Text().remove(QStringLiteral("<b>\u00a0x")), QStringLiteral("ab"));
    QVERIFY(m_box->Text().contains(QStringLiteral("<b>\u00a0x")));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(parseRichText(m_box->TextRTF()).runs.size(), 1);
}

void TestRichTextBox::marksInViewAreHandedOverAndFollowEdits()
{
    QStringList lines;
    for (int i = 0; i < 5000; ++i)
        lines << QStringLiteral("line %1 <b>mark</b>").arg(i);
    m_box->setText(lines.join(u'\n'));
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    QList<TextMark> marks;
    const QString text = m_box->Text();
    // A mark covers from its start up to, but not including, its end, here the 3 characters of
    // "<b>". Tips are numbered by the marks already in the list, so they run from "tip 0" to "tip
    // 4999".
    for (qsizetype at = text.indexOf(u"<b>"); at >= 0; at = text.indexOf(u"<b>", at + 1))
        marks.append({ int(at), int(at) + 3, wavy, QStringLiteral("tip %1").arg(marks.size()) });
    m_box->setMarks(MarkLayer::Check, marks);
    // The lines in view and some around them, not five thousand.
    QVERIFY(m_box->shownMarkCount() > 0);
    QVERIFY(m_box->shownMarkCount() < 1000);
    QVERIFY(!edit()->extraSelections().isEmpty());
    QCOMPARE(edit()->extraSelections().first().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    // The formats of the text are not touched.
    QCOMPARE(edit()->document()->begin().charFormat().underlineStyle(), QTextCharFormat::NoUnderline);

    // Text typed before a mark moves it; the last mark's tip is where its text now is.
    const int last = marks.last().from;
    m_box->setSelStart(0);
    m_box->setSelText(QStringLiteral("abc"));
    // Three characters went in at the top, so the last mark moved from last to last + 3. The old
    // position now lies before it and has no tip.
    QCOMPARE(m_box->markToolTipAt(last + 3), QStringLiteral("tip 4999"));
    QVERIFY(m_box->markToolTipAt(last).isEmpty());

    // Scrolled to the end, the marks there are handed over.
    m_box->setSelStart(m_box->textLength());
    QCoreApplication::processEvents();
    const QList<QTextEdit::ExtraSelection> shown = edit()->extraSelections();
    QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
        [last](const QTextEdit::ExtraSelection &s) { return s.cursor.selectionStart() == last + 3; }));
    m_box->setMarks(MarkLayer::Check, {});
    QVERIFY(edit()->extraSelections().isEmpty());
}

void TestRichTextBox::theLongestLineIsScrollableToAtOnce()
{
    // A long line far below the view: the text scrolls as wide as it before it has been shown, and
    // typing on it, then taking the key back, keeps that width.
    QString page;
    for (int line = 0; line < 2000; ++line)
        page += line == 1500 ? QString(400, u'w') + u'\n' : QStringLiteral("<p>short</p>\n");
    m_box->setText(page);
    QCoreApplication::processEvents();
    QScrollBar *across = edit()->horizontalScrollBar();
    const int wide = across->maximum();
    QVERIFY(wide > 0);
    // "<p>short</p>" and its line break make 13 characters, so 1500 times 13 is the start of the
    // long line. The typed character and the Backspace both act on the widest line, the one that
    // sets the scroll range.
    m_box->setSelStart(1500 * 13);
    QTest::keyClick(edit(), Qt::Key_X);
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    QCOMPARE(m_box->Text(), page);
    QCOMPARE(across->maximum(), wide);
}

void TestRichTextBox::linesFollowTheViewsWidth()
{
    // Lines, right-to-left ones too, start at the left edge of a view of any width; a view made wider
    // scrolls across a long line as far as it is longer, and one made narrower again never scrolls
    // across short lines.
    const QString hebrew = QStringLiteral("\u05e9\u05dc\u05d5\u05dd");
    m_box->setText(QStringLiteral("<p>short</p>\n") + hebrew + u'\n' + QString(100, u'w'));
    m_box->resize(300, 200);
    QCoreApplication::processEvents();
    // Left edge of the text in the Hebrew line, block 1. It is measured from the layout, so it
    // would move if the line were aligned to the right of the view.
    const auto startOfHebrew = [this] {
        return edit()->document()->findBlockByNumber(1).layout()->lineAt(0).naturalTextRect().left();
    };
    const qreal start = startOfHebrew();
    QScrollBar *across = edit()->horizontalScrollBar();
    const int narrowScroll = across->maximum();
    QVERIFY(narrowScroll > 0);

    m_box->resize(400, 200);
    QCoreApplication::processEvents();
    QCOMPARE(startOfHebrew(), start);
    // The view grew by 100 pixels, from 300 to 400, so the distance left to scroll across the line
    // of 100 letters shrinks by the same amount.
    QCOMPARE(across->maximum(), narrowScroll - 100);

    // A window shown wide, then made narrower.
    RichTextBox wide;
    wide.setText(QStringLiteral("<p>short</p>\n") + hebrew);
    wide.resize(900, 200);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    wide.resize(250, 200);
    QCoreApplication::processEvents();
    QCOMPARE(wide.findChild<QPlainTextEdit *>()->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
