#include "documentformats.h"
#include "richtextbox.h"
#include "richtextformat.h"
#include "softbreaks.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

// 255 * 65536: blue is the third byte here, not the lowest as in QRgb.
constexpr quint32 Blue = 16711680;

// A page of many lines, each with a tag in it.
QString manyLines(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line)
        text += QStringLiteral("<p class=\"x%1\">line %1</p>\n").arg(line);
    return text;
}

// Every tag of the text in blue, and black between, as the whole-text pass gives them.
QList<ColorSpan> tagSpans(const QString &text)
{
    // "a<b>c" gives { 0, 1, 0 }, { 1, 3, Blue } and { 4, 1, 0 }, so the spans cover the text
    // without gaps.
    QList<ColorSpan> spans;
    int position = 0;
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', position)) {
        // Each '<' needs a '>' after it, as manyLines writes them: a close of -1 would set
        // position back to 0 and repeat the loop forever.
        const int close = int(text.indexOf(u'>', open));
        spans.append({ position, int(open) - position, 0 });
        spans.append({ int(open), close + 1 - int(open), Blue });
        position = close + 1;
    }
    spans.append({ position, int(text.size()) - position, 0 });
    // A text that starts with a tag, or has two tags side by side, leaves empty black spans.
    spans.removeIf([](const ColorSpan &span) { return span.length == 0; });
    return spans;
}

QString firstDifference(const RichText &a, const RichText &b)
{
    if (a.text != b.text)
        return QStringLiteral("texts differ");
    for (qsizetype i = 0; i < qMin(a.runs.size(), b.runs.size()); ++i) {
        const FormatRun &x = a.runs[i], &y = b.runs[i];
        if (!(x == y))
            return QStringLiteral("run %1: %2 %3 %4 %5 / %6 %7 %8 %9")
                .arg(i)
                .arg(x.length)
                .arg(x.color)
                .arg(x.fontSize)
                .arg(x.fontName)
                .arg(y.length)
                .arg(y.color)
                .arg(y.fontSize)
                .arg(y.fontName);
    }
    // Reached when the shared runs are all equal, so only the counts can differ.
    return QStringLiteral("%1 runs / %2 runs").arg(a.runs.size()).arg(b.runs.size());
}

} // namespace

// Formats given to a text just set whole reach the document later, the lines shown first; until then
// the control answers for them, and any edit finds them in place.
class TestPendingFormats : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textIsHeldAsTheDocumentHoldsIt_data();
    void textIsHeldAsTheDocumentHoldsIt();
    void formatsReachTheDocumentWhenIdle();
    void aKeyTypedAtOnceFindsTheFormats_data();
    void aKeyTypedAtOnceFindsTheFormats();
    void scrolledLinesGetTheirFormatsBeforeTheyAreShown();
    void linesShownAfterEditsAboveThemHaveTheirFormats();
    void aFontGivenToAllOfAShownPageReachesEveryLine();

private:
    QPlainTextEdit *edit() const { return m_box->findChild<QPlainTextEdit *>(); }
    RichText documentContent() const
    {
        // characterCount includes the document's final paragraph separator, which is not part of
        // the text.
        return DocumentFormats(edit()->document(), m_noBreaks)
            .read(0, edit()->document()->characterCount() - 1);
    }
    // Sets the text, then gives all of it a font and its tags a colour, as opening a page does.
    RichText setFormattedText(const QString &text)
    {
        m_box->setText(text);
        m_box->setSelStart(0);
        m_box->setSelLength(m_box->textLength());
        m_box->setSelFont(QStringLiteral("DejaVu Sans Mono"), 11);
        m_box->setSelLength(0);
        // The spans are made from the text the control holds, not from the argument, since setting
        // it may change line ends and so shift positions.
        m_box->applyColorSpans(tagSpans(m_box->Text()));
        return parseRichText(m_box->TextRTF());
    }

    RichTextBox *m_box = nullptr;
    // The pages here have short lines, which the document holds as they are.
    const SoftBreaks m_noBreaks;
};

void TestPendingFormats::init()
{
    m_box = new RichTextBox;
    m_box->resize(600, 400);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void TestPendingFormats::cleanup()
{
    // The box has no parent, and Qt Test calls this after a failed check too.
    delete m_box;
}

void TestPendingFormats::textIsHeldAsTheDocumentHoldsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\n");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r");
    QTest::newRow("CR CR LF") << QStringLiteral("a\r\r\nb");
    QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b");
    QTest::newRow("line separator, no-break space") << QString::fromUtf8("a\u2028b\u00a0c");
    QTest::newRow("frame marks") << (QStringLiteral("a") + QChar(0xfdd0) + u'b' + QChar(0xfdd1) + u'c');
}

void TestPendingFormats::textIsHeldAsTheDocumentHoldsIt()
{
    QFETCH(QString, text);
    m_box->setText(text);
    // The document itself is the reference, so the table needs no expected column. toRawText keeps
    // U+2028 and no-break spaces, which toPlainText would turn into line feeds and spaces.
    QString held = edit()->document()->toRawText();
    held.replace(QChar::ParagraphSeparator, u'\n');
    QCOMPARE(m_box->Text(), held);
    QCOMPARE(m_box->textLength(), int(held.size()));
}

void TestPendingFormats::formatsReachTheDocumentWhenIdle()
{
    const RichText expected = setFormattedText(manyLines(20000));
    QCOMPARE(expected.runs.first().color, Blue);
    QCOMPARE(expected.runs.first().fontSize, 11);
    QCOMPARE(expected.runs.first().fontName, QStringLiteral("DejaVu Sans Mono"));
    // Runs the event loop until the two are equal or the time is up.
    QTRY_COMPARE(documentContent(), expected);
    QCOMPARE(parseRichText(m_box->TextRTF()), expected);
}

void TestPendingFormats::aKeyTypedAtOnceFindsTheFormats_data()
{
    QTest::addColumn<QString>("tag");
    QTest::newRow("far below the lines shown") << QStringLiteral("x15000");
    QTest::newRow("in the lines shown, above those still due") << QStringLiteral("x3\"");
}

void TestPendingFormats::aKeyTypedAtOnceFindsTheFormats()
{
    QFETCH(QString, tag);
    RichText expected = setFormattedText(manyLines(20000));
    // Into a tag: the typed character takes the tag's format.
    const int position = int(expected.text.indexOf(tag)) + 1;
    m_box->setSelStart(position);
    QTest::keyClick(edit(), Qt::Key_Z);
    expected.text.insert(position, u'z');
    int start = 0;
    for (FormatRun &run : expected.runs) {
        if (position > start && position <= start + run.length) {
            ++run.length;
            break;
        }
        start += run.length;
    }
    // The formats still due follow their text: the document has them, in their places, once the program
    // is idle, and the control answers with them.
    QTRY_VERIFY2(documentContent() == expected, qPrintable(firstDifference(documentContent(), expected)));
    const RichText answered = parseRichText(m_box->TextRTF());
    QVERIFY2(answered == expected, qPrintable(firstDifference(answered, expected)));
}

void TestPendingFormats::scrolledLinesGetTheirFormatsBeforeTheyAreShown()
{
    const RichText expected = setFormattedText(manyLines(20000));
    // A single round of events, not a wait until the whole document has its formats.
    QCoreApplication::processEvents();
    QScrollBar *bar = edit()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const QTextBlock shown = edit()->cursorForPosition(QPoint(5, 5)).block();
    const int from = shown.position();
    // About twenty lines, as neighbouring lines have nearly the same length.
    const int to = from + 20 * shown.length();
    // Makes sure the view really moved far from the lines shown at first.
    QVERIFY(from > expected.text.size() / 4);
    const RichText shownContent = DocumentFormats(edit()->document(), m_noBreaks).read(from, to);
    QVERIFY2(shownContent == m_box->richTextRange(from, to),
        qPrintable(firstDifference(shownContent, m_box->richTextRange(from, to))));
    // The range starts at a line's start, hence with a tag. Without this check, two views that
    // both lack the formats would pass as equal.
    QCOMPARE(m_box->richTextRange(from, to).runs.first().color, Blue);
}

// A jump of the caret far down, after edits above lines whose formats are still due: the lines shown have
// them, in their places, before they are painted.
void TestPendingFormats::linesShownAfterEditsAboveThemHaveTheirFormats()
{
    const RichText given = setFormattedText(manyLines(20000));
    QCoreApplication::processEvents();
    for (int i = 0; i < 20; ++i) {
        m_box->setSelStart(0);
        QTest::keyClick(edit(), Qt::Key_Delete);
    }
    m_box->setSelStart(int(given.text.size() / 2));
    QCoreApplication::processEvents();
    const QTextBlock shown = edit()->cursorForPosition(QPoint(5, 5)).block();
    const int from = shown.position();
    const int to = from + 20 * shown.length();
    const RichText inDocument = DocumentFormats(edit()->document(), m_noBreaks).read(from, to);
    QCOMPARE(inDocument.runs.first().color, Blue);
    const RichText answered = m_box->richTextRange(from, to);
    QVERIFY2(inDocument == answered, qPrintable(firstDifference(inDocument, answered)));
}

// Select All and a font soon after a page was opened, when only the lines shown have their formats: the
// rest take the font with theirs.
void TestPendingFormats::aFontGivenToAllOfAShownPageReachesEveryLine()
{
    RichText expected = setFormattedText(manyLines(20000));
    QCoreApplication::processEvents();
    m_box->setSelStart(0);
    m_box->setSelLength(m_box->textLength());
    m_box->setSelFont(QStringLiteral("Liberation Serif"), 14);
    for (FormatRun &run : expected.runs) {
        run.fontName = QStringLiteral("Liberation Serif");
        run.fontSize = 14;
    }
    const RichText answered = parseRichText(m_box->TextRTF());
    QVERIFY2(answered == expected, qPrintable(firstDifference(answered, expected)));
    QTRY_VERIFY2(documentContent() == expected, qPrintable(firstDifference(documentContent(), expected)));
}

QTEST_MAIN(TestPendingFormats)
#include "tst_pendingformats.moc"
