/*
 * Tests tag colouring that is kept up to date edit by edit against a plain reference that colours
 * the whole text anew. Random pages are edited at random places; after an edit the tag list, and
 * after a whole-text pass the painted colours, must equal the reference exactly. Colours are held
 * as one number per character, so that spans can be painted into a list and two lists compared.
 * The text is always changed before the object under test is told, since it reads the new text
 * through a StringTextSource.
 */
#include "referencemodel.h"
#include "tagcoloring.h"
#include "textsource.h"
#include "wholetextcoloring.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

constexpr quint32 Tag = 16711680;
constexpr quint32 Comment = 32768;
const TagColors Colors { Tag, Comment };

// Page source of about the given length: tags, comments that hold ">" and tags, stray "<" and ">",
// text, and lines of the given length at most; a line length of 0 puts it all on one line.
QString randomPage(QRandomGenerator &random, int length, int lineLength)
{
    static const QStringList pieces { "<p>", "</p>", "<a href=\"x.html\">", "</a>", "<!-- note -->",
        "<!-- a > b -->", "<!DOCTYPE html>", "<!-- <b> -->", " lorem ipsum ", "dolor", " < ", " > ", "<", ">",
        "!", "<!", "x", "  " };
    QString page;
    int line = 0;
    while (page.size() < length) {
        const QString &piece = pieces[random.bounded(int(pieces.size()))];
        page += piece;
        line += int(piece.size());
        // The break follows the piece that reaches lineLength, so a line can run over by part of
        // that piece. One time in forty a shorter line is ended early. With lineLength 0 the first
        // condition fails and no break is added.
        if (lineLength > 0 && (line >= lineLength || random.bounded(40) == 0)) {
            page += u'\n';
            line = 0;
        }
    }
    return page;
}

QString randomInsertion(QRandomGenerator &random)
{
    static const QStringList pieces { "<", ">", "<!", "!", "-->", "<b>", "x", "\n", "<!-- ", " > <", "ab" };
    QString text;
    // The upper bound is exclusive: one to three pieces are joined.
    for (int i = int(random.bounded(1, 4)); i > 0; --i)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

// Where edits land: often at the very start, where the pass covers the whole text, and at the end.
int randomPosition(QRandomGenerator &random, int length)
{
    // A quarter of the positions lie within two characters of the start, a quarter within two of
    // the end, and half are spread evenly. The length itself is a valid result, meaning an
    // insertion at the end; qMin and qMax keep very short texts in range.
    switch (random.bounded(4)) {
    case 0:
        return qMin(length, int(random.bounded(3)));
    case 1:
        return qMax(0, length - int(random.bounded(3)));
    default:
        return int(random.bounded(length + 1));
    }
}

// The expected value in these tests: all characters start as 0 and the reference colours from
// position 0, with no memory of earlier edits.
QList<quint32> wholeTextColors(const QString &text)
{
    ReferenceText reference { text, QList<quint32>(text.size(), 0) };
    referenceColorTags(reference, 0, { Tag, Comment });
    return reference.colors;
}

// Overwrites in order, so a later span wins where two overlap, and leaves characters outside the
// spans as they were. Spans must lie within the list.
void paint(QList<quint32> &colors, const QList<ColorSpan> &spans)
{
    for (const ColorSpan &span : spans) {
        for (int i = span.start; i < span.start + span.length; ++i)
            colors[i] = span.color;
    }
}

// Both lists must be as long as the text. The "|" in the excerpt marks the place, with up to 60
// characters before it and 30 after; equal lists give an empty string.
QString firstDifference(const QString &text, const QList<quint32> &seen, const QList<quint32> &expected)
{
    for (int i = 0; i < text.size(); ++i) {
        if (seen[i] != expected[i])
            return QStringLiteral("at %1 colour %2 instead of %3 in \"%4|%5\"")
                .arg(i)
                .arg(seen[i])
                .arg(expected[i])
                .arg(text.mid(qMax(0, i - 60), qMin(i, 60)), text.mid(i, 30));
    }
    return QString();
}

} // namespace

class TestWholeTextColoring : public QObject {
    Q_OBJECT

private slots:
    void tagListFollowsEdits_data();
    void tagListFollowsEdits();
    void passGivesTheWholeTextColours_data();
    void passGivesTheWholeTextColours();
    void newColoursRecolourEveryTag();
};

void TestWholeTextColoring::tagListFollowsEdits_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("edits");
    // Each edit costs a full reference colouring, so the large pages run far fewer edits than the
    // short ones.
    QTest::newRow("short pages") << 300 << 80 << 3000;
    QTest::newRow("page of 200 KB") << 200 * 1024 << 120 << 300;
    QTest::newRow("one line of 200 KB") << 200 * 1024 << 0 << 300;
}

// After every edit the list holds the tags of the new text, and the colours outside the stretch the
// update names are those before the edit.
void TestWholeTextColoring::tagListFollowsEdits()
{
    QFETCH(int, length);
    QFETCH(int, lineLength);
    QFETCH(int, edits);
    // The fixed seed gives the same pages and edits on each run, so the edit number in a failure
    // can be reached again.
    QRandomGenerator random(20261223);
    QString text = randomPage(random, length, lineLength);
    TagList tags;
    // The edit is given as position, removed, inserted: the starting text counts as one insertion
    // into an empty one.
    tags.update(StringTextSource(text), { 0, 0, int(text.size()) });
    QList<quint32> before = wholeTextColors(text);
    QList<quint32> listed(text.size(), 0);
    paint(listed, tags.colorSpans(0, int(text.size()), Colors));
    QCOMPARE(listed, before);

    for (int edit = 0; edit < edits; ++edit) {
        const int position = randomPosition(random, int(text.size()));
        // Cut to what is left after the position: at 299 of 300 characters at most one is removed.
        // If nothing is inserted either, the edit is empty, and update must cope with that too.
        const int removed = qMin(int(random.bounded(4)), int(text.size()) - position);
        const QString inserted = random.bounded(3) == 0 ? QString() : randomInsertion(random);
        text.replace(position, removed, inserted);
        const ColoringWindow changed
            = tags.update(StringTextSource(text), { position, removed, int(inserted.size()) });

        const QList<quint32> expected = wholeTextColors(text);
        // Read the list over a stretch around the edit and over the whole text.
        const int from = qMax(0, position - int(random.bounded(200)));
        const int to = qMin(int(text.size()), position + int(random.bounded(200)));
        // Outside the stretch the right colours are already in place; inside it a colour that no
        // tag, comment or plain text has is filled in. The spans must therefore cover the whole
        // stretch, plain text included, or the filler shows up as a difference.
        QList<quint32> seen = expected;
        std::fill(seen.begin() + from, seen.begin() + to, 0x123456);
        paint(seen, tags.colorSpans(from, to, Colors));
        if (seen != expected)
            QFAIL(qPrintable(QStringLiteral("edit %1 at %2, stretch [%3, %4): %5")
                                 .arg(edit)
                                 .arg(position)
                                 .arg(from)
                                 .arg(to)
                                 .arg(firstDifference(text, seen, expected))));
        // The whole list is read only at every fiftieth edit; the stretch above is read at each
        // one.
        if (edit % 50 == 0) {
            paint(
                listed = QList<quint32>(text.size(), 0x123456), tags.colorSpans(0, int(text.size()), Colors));
            QCOMPARE(listed, expected);
        }

        // Outside the named stretch nothing changed: the colours before the edit, moved with the text.
        QList<quint32> unchanged = before;
        unchanged.remove(position, removed);
        unchanged.insert(position, inserted.size(), 0);
        std::copy(expected.begin() + changed.begin, expected.begin() + changed.end,
            unchanged.begin() + changed.begin);
        if (unchanged != expected)
            QFAIL(qPrintable(QStringLiteral("edit %1 at %2 changed more than [%3, %4): %5")
                                 .arg(edit)
                                 .arg(position)
                                 .arg(changed.begin)
                                 .arg(changed.end)
                                 .arg(firstDifference(text, unchanged, expected))));
        before = expected;
    }
}

void TestWholeTextColoring::passGivesTheWholeTextColours_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<int>("steps");
    QTest::newRow("short pages") << 400 << 60 << 4000;
    QTest::newRow("page of 300 KB") << 300 * 1024 << 100 << 400;
    QTest::newRow("one line of 300 KB") << 300 * 1024 << 0 << 400;
}

// Text whose colours come from anywhere (the editor's choice for typed text, passes around the caret,
// colours given by hand) gets, from each whole-text pass, exactly the colours the pass gives the whole
// text, though the pass colours only what it was told may differ.
void TestWholeTextColoring::passGivesTheWholeTextColours()
{
    QFETCH(int, length);
    QFETCH(int, lineLength);
    QFETCH(int, steps);
    QRandomGenerator random(1223);
    // The last value is neither of the pass's colours nor 0, so a character the pass wrongly skips
    // stands out.
    const QList<quint32> anyColors { 0, Tag, Comment, 0x123456 };
    ReferenceText editor { randomPage(random, length, lineLength), {} };
    editor.colors = QList<quint32>(editor.text.size(), 0);
    WholeTextColoring coloring;
    // Must come before the first pass: it tells the object of the starting text, again as one
    // insertion.
    coloring.textChanged(StringTextSource(editor.text), 0, 0, int(editor.text.size()));

    for (int step = 0; step < steps; ++step) {
        const int size = int(editor.text.size());
        const int position = randomPosition(random, size);
        // Two in five steps edit the text, one runs a pass around a caret, one colours by hand and
        // one runs the whole-text pass. Changes thus pile up between passes, and a pass has to
        // make good several at once.
        switch (random.bounded(5)) {
        case 0:
        case 1: {
            const int removed = qMin(int(random.bounded(5)), size - position);
            const QString inserted = randomInsertion(random);
            editor.text.replace(position, removed, inserted);
            editor.colors.remove(position, removed);
            // The inserted characters get any one colour, and only textChanged is called. The next
            // pass must therefore treat inserted text as possibly miscoloured without a call to
            // colorsChanged.
            editor.colors.insert(position, inserted.size(), anyColors[random.bounded(int(anyColors.size()))]);
            coloring.textChanged(StringTextSource(editor.text), position, removed, int(inserted.size()));
            break;
        }
        case 2: {
            // The pass around a caret, as typing deep in the page runs it.
            const QList<ColorSpan> spans
                = colorTags(StringTextSource(editor.text), qMax(1, position), Colors);
            paint(editor.colors, spans);
            // Colours set by anyone but the whole-text pass must be reported span by span, since
            // that pass returns only what it was told may differ.
            for (const ColorSpan &span : spans)
                coloring.colorsChanged(span.start, span.start + span.length);
            break;
        }
        case 3: {
            // The end is cut to the text's size; a position at the very end gives an empty range,
            // which is reported all the same.
            const int end = qMin(size, position + int(random.bounded(30)));
            editor.select(position, end - position, anyColors[random.bounded(int(anyColors.size()))]);
            coloring.colorsChanged(position, end);
            break;
        }
        default: {
            // The pass only returns spans; the caller paints them. Afterwards all characters are
            // compared, including those the pass left out.
            paint(editor.colors, coloring.pass(Colors));
            const QList<quint32> expected = wholeTextColors(editor.text);
            if (editor.colors != expected)
                QFAIL(qPrintable(QStringLiteral("step %1: %2")
                                     .arg(step)
                                     .arg(firstDifference(editor.text, editor.colors, expected))));
        }
        }
    }
}

void TestWholeTextColoring::newColoursRecolourEveryTag()
{
    const QString text = QStringLiteral("<p>x</p><!-- c -->");
    WholeTextColoring coloring;
    coloring.textChanged(StringTextSource(text), 0, 0, int(text.size()));
    QList<quint32> colors(text.size(), 0);
    paint(colors, coloring.pass(Colors));
    QCOMPARE(colors, wholeTextColors(text));
    // Nothing changed since the last pass, so no spans come back: the object takes it that the
    // earlier ones were painted.
    QVERIFY(coloring.pass(Colors).isEmpty());
    // Other colours alone, with no change of text, must bring the spans back. "<p>" starts at 0,
    // the plain "x" is at 3 and stays 0, and the comment starts at 8, after the four characters of
    // "</p>".
    paint(colors, coloring.pass({ 255, 65280 }));
    QCOMPARE(colors[0], 255u);
    QCOMPARE(colors[3], 0u);
    QCOMPARE(colors[8], 65280u);
}

QTEST_MAIN(TestWholeTextColoring)
#include "tst_wholetextcoloring.moc"
