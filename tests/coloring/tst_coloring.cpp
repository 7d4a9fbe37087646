/*
 * Checks the colouring of tags and comments against a separate reference. The first test compares
 * the bare colorTags() pass with referenceColorTags() on random text; the others open pages in a
 * FrameTestBed and read the colours back from the editor. For long editing sessions EditingModel
 * applies each edit to the editor and to its own expected text, and the two states are compared
 * after each step. The random generators have fixed seeds, so a failing round comes back on the
 * next run.
 */
#include "editingmodel.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "referencemodel.h"
#include "richtextbox.h"
#include "tagcoloring.h"
#include "textsource.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Tag and Comment are passed to both passes in the first test, and are also the values expected
// from an editor with the test bed's settings.
constexpr quint32 Tag = 16711680;
constexpr quint32 Comment = 32768;
constexpr quint32 Unset = 0x123456; // a colour no pass gives, to see what a pass left alone

QString randomText(QRandomGenerator &random, int length)
{
    // "<" and ">" stand in twice, so each makes up 2 of 10 characters on average and complete,
    // nested and unclosed tags turn up often.
    static const QString alphabet = QStringLiteral("<<>>!-ab \n");
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

// Where edits land: anywhere, but often at the two ends and around the 100-character look-back.
int randomPosition(QRandomGenerator &random, int length)
{
    // Half of the draws are special: 0 to 2, up to two before the end, or 99 to 102. Each is
    // clamped to the text, so a length of 0 always gives 0.
    switch (random.bounded(6)) {
    case 0:
        return qMin(length, int(random.bounded(3)));
    case 1:
        return qMax(0, length - int(random.bounded(3)));
    case 2:
        return qBound(0, 99 + int(random.bounded(4)), length);
    default:
        // The upper bound is exclusive, so the + 1 is what lets the position after the last
        // character occur.
        return int(random.bounded(length + 1));
    }
}

// The first visible difference, with the text around it.
QString difference(const ReferenceText &seen, const ReferenceText &expected)
{
    // Texts are compared first, because colours can be matched by index only when both texts are
    // the same.
    if (seen.text != expected.text) {
        int i = 0;
        while (i < seen.text.size() && i < expected.text.size() && seen.text[i] == expected.text[i])
            ++i;
        return QStringLiteral("text differs at %1: \"%2\" instead of \"%3\"")
            .arg(i)
            .arg(seen.text.mid(qMax(0, i - 5), 20), expected.text.mid(qMax(0, i - 5), 20));
    }
    for (int i = 0; i < seen.text.size(); ++i) {
        // A line break shows no colour, so a difference there does not count.
        if (seen.text[i] != u'\n' && seen.colors[i] != expected.colors[i]) {
            // The bar marks the spot. The 120 characters printed before it cover the whole
            // 100-character look-back, enough to follow the pass by hand.
            return QStringLiteral("at %1 colour %2 instead of %3 in \"%4\"")
                .arg(i)
                .arg(seen.colors[i])
                .arg(expected.colors[i])
                .arg(QString(seen.text.mid(qMax(0, i - 120), 120)) + u'|' + seen.text.mid(i, 40));
        }
    }
    return QString();
}

// The model is built just to read the editor's text and colours and is dropped at once.
ReferenceText colorsOf(frmMain *window)
{
    return EditingModel(window, {}).editorState();
}

} // namespace

class TestColoring : public QObject {
    Q_OBJECT

private slots:
    void passMatchesTheReference();
    void namedCases_data();
    void namedCases();
    void switchedOffThereIsNoPass();
    void typingDeepInsideALongPageLeavesFarTags();
    void randomEditsMatchTheModel_data();
    void randomEditsMatchTheModel();
};

void TestColoring::passMatchesTheReference()
{
    QRandomGenerator random(20261222);
    for (int round = 0; round < 5000; ++round) {
        // Lengths run from 0 to 399, so empty text and texts shorter than the look-back are
        // covered too.
        ReferenceText reference { randomText(random, int(random.bounded(400))), {} };
        // Filled with a colour neither pass assigns, so the comparison also shows whether both
        // left the same characters alone.
        reference.colors = QList<quint32>(reference.text.size(), Unset);
        const int start = randomPosition(random, int(reference.text.size()));

        ReferenceText ours = reference;
        // The spans are applied in the order given, so where two overlap the later one wins.
        for (const ColorSpan &span : colorTags(StringTextSource(ours.text), start, { Tag, Comment }))
            ours.select(span.start, span.length, span.color);
        referenceColorTags(reference, start, { Tag, Comment });
        // Line breaks count here, unlike in the editor tests, because the two colour lists are
        // compared whole.
        QVERIFY2(ours.colors == reference.colors,
            qPrintable(QStringLiteral("start %1 in \"%2\"").arg(start).arg(reference.text)));
    }
}

void TestColoring::namedCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // per character: t tag, c comment, . black

    // Six characters of "<html>", ten of the comment, three of "<b>", one black "x" and four of
    // "</b>" make up the 24 marks.
    QTest::newRow("tags, comment and text") << "<html><!-- c --><b>x</b>"
                                            << "ttttttccccccccccttt.tttt";
    // "<!" is enough to get the comment colour; the dashes are not required.
    QTest::newRow("document type") << "<!DOCTYPE html>\n<p>"
                                   << "ccccccccccccccc.ttt";
    // A comment ends at its first ">", so "<!-- a >" gives eight marks and the rest stays black,
    // closing dashes included.
    QTest::newRow("comment holding >") << "<!-- a > b -->x"
                                       << "cccccccc.......";
    QTest::newRow("comment holding > and <") << "<!-- a > <b> -->"
                                             << "cccccccc.ttt....";
    // The last "<" has no ">" after it, so nothing from there on is coloured.
    QTest::newRow("< without >") << "<p>a<b"
                                 << "ttt...";
    QTest::newRow("no < at all") << "just > text"
                                 << "...........";
}

void TestColoring::namedCases()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    FrameTestBed bed;
    const ReferenceText state = colorsOf(bed.openPage(text));
    QString seen;
    // A colour other than the two known ones is written as a dot, the same as black.
    for (int i = 0; i < state.text.size(); ++i)
        seen += state.colors[i] == Tag ? u't' : state.colors[i] == Comment ? u'c' : u'.';
    // Line breaks have no visible colour, so their marks are copied from the expected string and
    // cannot fail the comparison.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            seen[i] = expected[i];
    }
    QCOMPARE(seen, expected);
}

void TestColoring::switchedOffThereIsNoPass()
{
    FrameTestBed bed;
    // Set before the page is opened, since opening already runs a pass when highlighting is on.
    bed.context.settings.DisableSyntaxHighlighting = true;
    frmMain *window = bed.openPage("<b>x</b>");
    const ReferenceText before = colorsOf(window);
    QCOMPARE(before.colors, QList<quint32>(8, 0));
    window->editor()->setSelStart(1);
    // Selects "b>" and replaces it with "i", which turns the eight characters into the seven of
    // "<ix</b>" and puts the caret at 1 + 1 = 2.
    window->editor()->setSelLength(2);
    window->editor()->setSelText("i");
    QCOMPARE(window->editor()->SelStart(), 2);
    QCOMPARE(window->editor()->SelLength(), 0);
    QCOMPARE(colorsOf(window).colors, QList<quint32>(7, 0));
}

void TestColoring::typingDeepInsideALongPageLeavesFarTags()
{
    FrameTestBed bed;
    // The look-back from the caret stops at the "<q>": the "<p>" before it lies outside the window.
    const QString page = QStringLiteral("<p>") + QString(100, u'x') + QStringLiteral("<q>")
        + QString(200, u'x') + QStringLiteral("<i>");
    frmMain *window = bed.openPage(page);
    // Colours that the whole-text pass would undo, to see which ones a later pass touches.
    window->editor()->setSelStart(0);
    window->editor()->setSelLength(3);
    // The "<p>" would normally have the tag colour. If the later pass reached it, this odd colour
    // would be overwritten.
    window->editor()->setSelColor(Unset);
    window->editor()->setSelStart(250);
    // The key goes to the inner text widget so that the edit takes the path of real typing.
    QTest::keyClicks(window->editor()->findChild<QPlainTextEdit *>(), ">");
    const ReferenceText state = colorsOf(window);
    QCOMPARE(state.colors[0], Unset);
    // "<q>" starts at 3 + 100 = 103, which is where the pass begins.
    QCOMPARE(state.colors[103], Tag);
    // The typed ">" closes nothing, as "<q>" already has its own, so it stays black.
    QCOMPARE(state.colors[250], 0u);
    // "<i>" stood at 306 and moved to 307 with the typed character.
    QCOMPARE(state.colors[307], Tag);
    QCOMPARE(window->editor()->SelStart(), 251);
}

void TestColoring::randomEditsMatchTheModel_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<bool>("lineBreaks");
    QTest::addColumn<int>("edits");
    QTest::newRow("short pages") << 6 << 50 << 650 << true << 500;
    // Edits at the very start, Undo and Redo colour the whole text of these.
    QTest::newRow("page of 200 KB") << 1 << 200 * 1024 << 200 * 1024 << true << 60;
    // Without line breaks the whole page is one text block, so even a small edit works inside a
    // 100 KB line.
    QTest::newRow("one line of 100 KB") << 1 << 100 * 1024 << 100 * 1024 << false << 60;
}

void TestColoring::randomEditsMatchTheModel()
{
    QFETCH(int, pages);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(bool, lineBreaks);
    QFETCH(int, edits);
    QRandomGenerator random(7);
    const QStringList pastes { "<", ">", "<!--", "-->", "<b>", "</b>", "a\nb", "<!DOCTYPE html>", "x" };
    for (int page = 0; page < pages; ++page) {
        FrameTestBed bed;
        // Both limits are included. When they are equal, bounded(1) gives 0 and the length is
        // exact.
        QString text = randomText(random, shortest + int(random.bounded(longest - shortest + 1)));
        if (!lineBreaks)
            text.replace(u'\n', u' ');
        frmMain *window = bed.openPage(text);
        EditingModel model(window, {});
        // Checks the colours from opening the page first, so a failure there is not put down to an
        // edit.
        QVERIFY2(sameVisibleColors(model.editorState(), model.current()),
            qPrintable(difference(model.editorState(), model.current())));
        for (int edit = 0; edit < edits; ++edit) {
            // Taken from the model afresh each time, since the previous edit may have changed the
            // length.
            const int length = int(model.current().text.size());
            const int position = randomPosition(random, length);
            switch (random.bounded(6)) {
            case 0:
                model.typeAt(position, randomText(random, 1)[0]);
                break;
            case 1:
                model.backspaceAt(position);
                break;
            case 2:
                // Replaces 0 to 3 characters, clipped at the end of the text; with 0 it is a plain
                // insertion. The pasted pieces can open or close a tag or comment in one step.
                model.replace(position, qMin(int(random.bounded(4)), length - position),
                    pastes[random.bounded(int(pastes.size()))]);
                break;
            case 3:
                model.replace(position, qMin(int(random.bounded(8)), length - position), QString());
                break;
            // Undo and redo are drawn like any other edit, so they also come up when there is
            // nothing to take back or repeat.
            case 4:
                model.undo();
                break;
            default:
                model.redo();
                break;
            }
            const ReferenceText seen = model.editorState();
            if (!sameVisibleColors(seen, model.current()))
                QFAIL(qPrintable(QStringLiteral("page %1 edit %2 at %3: %4")
                                     .arg(page)
                                     .arg(edit)
                                     .arg(position)
                                     .arg(difference(seen, model.current()))));
            // Colouring must not leave a stretch selected, or the next typed character would
            // replace it.
            QCOMPARE(window->editor()->SelLength(), 0);
        }
    }
}

QTEST_MAIN(TestColoring)
#include "tst_coloring.moc"
