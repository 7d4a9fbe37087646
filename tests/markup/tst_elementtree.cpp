/*
 * Checks how the tag at a caret is paired with its partner, which element surrounds a range, and
 * whether an ElementTree kept through edits answers like one that reads the page anew. Most pages
 * are written with the caret marked in them, and marked() turns the marks into offsets. The tree
 * keeps what it has read between calls, so textChanged() has to report an edit before the next
 * question is asked. prepare() reads ahead in limited portions, and the tests on long pages give
 * matchAt() a small limit to show that the states already known are used.
 */
#include "elementtree.h"
#include "htmlvocabulary.h"
#include "tagmatcher.h"
#include "textsource.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets the enum travel through the data columns, which hold their values as QVariant. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(TagMatch::Kind)

namespace {

// Neither mark can be part of a test page's own text, because marked() takes out each one it
// meets.
constexpr QChar Caret = u'|';
constexpr QChar Partner = u'^';

// A page written with its caret (and the partner's start) marked, and the marks taken out.
struct MarkedPage {
    QString text;
    int caret = -1;
    // Stays -1 when the page has no partner mark, which is also the partnerFrom expected from a
    // tag without a partner.
    int partner = -1;
};

// A mark's offset is the length of the text gathered so far, so it already fits the page without
// marks. For "<di|v>^</div>" the caret is 3 and the partner 5. If a mark occurs twice, the last
// one counts.
MarkedPage marked(const QString &page)
{
    MarkedPage result;
    for (const QChar c : page) {
        if (c == Caret)
            result.caret = int(result.text.size());
        else if (c == Partner)
            result.partner = int(result.text.size());
        else
            result.text.append(c);
    }
    return result;
}

// A long page of rows inside its body, whose end tag lies far below its start tag.
QString pageOfRows()
{
    // The 3000 rows are of equal length, 75 characters each, which lets a test work out where a
    // given row begins. Their li elements have no end tags, so the rows contain implied ends too.
    QString page = "<html><body>\n";
    for (int i = 0; i < 3000; ++i)
        page += "<div class=\"row\"><p>Some text <b>bold</b></p><ul><li>one<li>two</ul></div>\n";
    page += "</body></html>";
    return page;
}

// The range runs from first up to but not including second. No range gives an empty string, which
// is how the data rows write that no element is found.
QString selected(const QString &text, const std::optional<std::pair<int, int>> &range)
{
    return range ? text.mid(range->first, range->second - range->first) : QString();
}

} // namespace

class TestElementTree : public QObject {
    Q_OBJECT

private slots:
    void matchAt_data();
    void matchAt();
    void closingName_data();
    void closingName();
    void selectionWidens();
    void pageWrittenToTheStandardHasNoFaults();
    void vocabularyFromTheStandard();
    void randomEditsAgreeWithAFreshRead_data();
    void randomEditsAgreeWithAFreshRead();
    void longPageAnswersFromKnownStates();
    void idleReadingReachesTheEndAfterEditsFarApart();
};

// The column selection is the text of the element that elementAround() finds from the caret alone,
// which need not belong to the tag at the caret. Rows with a partner mark are those of kind
// Matched.
void TestElementTree::matchAt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<TagMatch::Kind>("kind");
    QTest::addColumn<QString>("selection");
    using K = TagMatch::Kind;
    QTest::newRow("nested start") << "<div><|span>x^</span></div>" << K::Matched << "<span>x</span>";
    QTest::newRow("nested end") << "<div>^<span>x</sp|an></div>" << K::Matched << "<span>x</span>";
    QTest::newRow("outer") << "<di|v><span>x</span>^</div>" << K::Matched << "<div><span>x</span></div>";
    // A caret that touches a tag from outside counts as being at it, in front as well as behind.
    QTest::newRow("caret before tag") << "|<b>x^</b>" << K::Matched << "<b>x</b>";
    QTest::newRow("caret after tag") << "^<b>x</b>|" << K::Matched << "<b>x</b>";
    QTest::newRow("li by li") << "<ul><l|i>a<li>b</ul>" << K::Implied << "<li>a";
    // An element whose end tag is left out ends before trailing white space: the space after "b"
    // is not selected. The rows for the nested list, the p before a div and the head before the
    // body show the same.
    QTest::newRow("li by end of list") << "<ul><li>a<l|i>b </ul>" << K::Implied << "<li>b";
    QTest::newRow("nested list") << "<ul><|li>a<ul><li>b</ul>\n</ul>" << K::Implied << "<li>a<ul><li>b</ul>";
    QTest::newRow("p by div") << "<body><|p>text <div>x</div></body>" << K::Implied << "<p>text";
    QTest::newRow("p by end of parent") << "<div><|p>x</div>" << K::Implied << "<p>x";
    QTest::newRow("td by td") << "<table><tr><|td>1<td>2</table>" << K::Implied << "<td>1";
    QTest::newRow("tr by tr") << "<table><tbody><|tr><td>1<tr><td>2</table>" << K::Implied << "<tr><td>1";
    QTest::newRow("tbody by tfoot") << "<table><|tbody><tr><td>1<tfoot><tr><td>2</table>" << K::Implied
                                    << "<tbody><tr><td>1";
    QTest::newRow("option") << "<select><|option>a<option>b</select>" << K::Implied << "<option>a";
    QTest::newRow("dt by dd") << "<dl><|dt>a<dd>b</dl>" << K::Implied << "<dt>a";
    QTest::newRow("rt by rt") << "<ruby>a<|rt>b<rt>c</ruby>" << K::Implied << "<rt>b";
    QTest::newRow("head by body") << "<html><|head><title>t</title>\n<body>x</body></html>" << K::Implied
                                  << "<head><title>t</title>";
    // A void element has no content, so its selection is the tag alone.
    QTest::newRow("void") << "<p>a<|br>b</p>" << K::Void << "<br>";
    QTest::newRow("void written closed") << "<|img src=x />" << K::Void << "<img src=x />";
    // Inside svg a slash at the end closes the element at once, and the result is reported as Void
    // although circle is no void element of HTML.
    QTest::newRow("svg closed at once") << "<svg><|circle r=\"1\"/></svg>" << K::Void << "<circle r=\"1\"/>";
    QTest::newRow("div never closed") << "<body><|div>x</body>" << K::Unclosed << "<div>x";
    QTest::newRow("div at the end") << "<|div>x" << K::Unclosed << "<div>x";
    QTest::newRow("span by end of div") << "<div><|span>x</div>" << K::Unclosed << "<span>x";
    // The h2 ends the h1, but an h1 may not leave out its end tag, so the kind is Unclosed and not
    // Implied.
    QTest::newRow("h1 by h2") << "<|h1>a<h2>b</h2>" << K::Unclosed << "<h1>a";
    QTest::newRow("foreign never closed") << "<svg><|g></svg>" << K::Unclosed << "<g>";
    QTest::newRow("stray end") << "<div>x</div></|div>" << K::Stray << "";
    // No element belongs to this end tag, so the selection falls back to the p around it. After
    // the stray div above there is nothing around the caret, and the selection is empty.
    QTest::newRow("end of a void") << "<p>a</b|r></p>" << K::Stray << "<p>a</br></p>";
    // An end tag of a phrasing element does not reach past the open div to close the span outside
    // it. It is stray, and the div is the innermost element around it.
    QTest::newRow("phrasing end past a block")
        << "<span><div>x</sp|an></div></span>" << K::Stray << "<div>x</span></div>";
    // What looks like a tag in a comment is none, so there is no match, while the element around
    // the comment can still be selected.
    QTest::newRow("inside a comment")
        << "<div><!-- <|span> --></div>" << K::None << "<div><!-- <span> --></div>";
    QTest::newRow("comment hides an end")
        << "<|div><!-- </div> -->^</div>" << K::Matched << "<div><!-- </div> --></div>";
    QTest::newRow("comment holding >")
        << "<|div><!-- a > b -->^</div>" << K::Matched << "<div><!-- a > b --></div>";
    // The content of a script is plain text up to its own end tag, so neither the "<" nor the div
    // end tag in the string counts. The rows for style and textarea check the same.
    QTest::newRow("script") << "<|script>if (a<b) x = \"</div>\";^</script>" << K::Matched
                            << "<script>if (a<b) x = \"</div>\";</script>";
    QTest::newRow("style") << "<|style>p > a {}^</style>" << K::Matched << "<style>p > a {}</style>";
    QTest::newRow("textarea") << "<|textarea><p>^</textarea>" << K::Matched << "<textarea><p></textarea>";
    // HTML content has no CDATA sections: this one is read as a comment that ends at the first
    // ">", the one of the inner div end tag. That end tag is swallowed, and the rest is text.
    QTest::newRow("cdata-like in html")
        << "<|div><![CDATA[ </div> ]]>^</div>" << K::Matched << "<div><![CDATA[ </div> ]]></div>";
    // In svg the section is real and runs to its "]]>", so the end tag inside it is text.
    QTest::newRow("cdata in svg") << "<svg><|g><![CDATA[ </g> ]]>^</g></svg>" << K::Matched
                                  << "<g><![CDATA[ </g> ]]></g>";
    QTest::newRow("upper case") << "<DIV><|P>x^</p></Div>" << K::Matched << "<P>x</p>";
    QTest::newRow("mixed case") << "<|Div>x^</dIV>" << K::Matched << "<Div>x</dIV>";
    QTest::newRow("> in quotes") << "<|a title=\"x>y\">link^</a>" << K::Matched
                                 << "<a title=\"x>y\">link</a>";
    QTest::newRow("end tag in quotes")
        << "<|div title='</div>'>x^</div>" << K::Matched << "<div title='</div>'>x</div>";
    QTest::newRow("< in text") << "<|p>a < b^</p>" << K::Matched << "<p>a < b</p>";
    // An end tag with a space in place of the name is read as a comment and closes nothing.
    QTest::newRow("bogus end") << "<|b></ x>^</b>" << K::Matched << "<b></ x></b>";
    // A tag broken off by the end of the text is not yet a tag, so there is nothing to match and
    // no element around it.
    QTest::newRow("unfinished tag at the end") << "<div>x</div><sp|an" << K::None << "";
    QTest::newRow("unfinished inside") << "<|div>x<span" << K::Unclosed << "<div>x<span";
}

void TestElementTree::matchAt()
{
    QFETCH(QString, page);
    QFETCH(TagMatch::Kind, kind);
    QFETCH(QString, selection);
    const MarkedPage p = marked(page);
    const StringTextSource text(p.text);
    ElementTree tree;
    const TagMatch match = TagMatcher::matchAt(tree, text, p.caret);
    QCOMPARE(match.kind, kind);
    QCOMPARE(match.partnerFrom, p.partner);
    // Both ends are included, as a caret at either border belongs to the tag. With kind None there
    // is no tag to hold the caret.
    if (kind != TagMatch::Kind::None)
        QVERIFY(match.tagFrom <= p.caret && p.caret <= match.tagTo);
    // A second tree, so that elementAround() has to find its answer without what matchAt() has
    // already read into the first.
    ElementTree fresh;
    QCOMPARE(selected(p.text, TagMatcher::elementAround(fresh, text, p.caret, p.caret)), selection);
}

// The name is that of the innermost element still open at the caret, in lower case. It is empty
// when nothing is open, and also where an end tag could not be typed: in a comment, in a script or
// within a tag.
void TestElementTree::closingName_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("after a closed child") << "<div><p>a</p>|"
                                          << "div";
    QTest::newRow("inside a child") << "<div><p>a|"
                                    << "p";
    QTest::newRow("implied li") << "<ul><li>a<li>b|"
                                << "li";
    // The div ends the p without an end tag, so only the div is left to close.
    QTest::newRow("implied p") << "<p>a<div>|"
                               << "div";
    QTest::newRow("after a void") << "<p>a<br>|"
                                  << "p";
    QTest::newRow("void with attributes") << "<div><img src=x>|"
                                          << "div";
    QTest::newRow("all closed") << "<div></div>|"
                                << "";
    QTest::newRow("nothing open") << "|"
                                  << "";
    QTest::newRow("in a comment") << "<div><!-- |"
                                  << "";
    QTest::newRow("in a script") << "<script>if (a |"
                                 << "";
    QTest::newRow("in a tag") << "<div title=\"|\">"
                              << "";
    QTest::newRow("upper case") << "<DIV>|"
                                << "div";
    QTest::newRow("> in quotes") << "<a title=\"x>y\">|"
                                 << "a";
    QTest::newRow("foreign") << "<svg><g>|"
                             << "g";
    QTest::newRow("cell") << "<table><tr><td>x|"
                          << "td";
    QTest::newRow("after an end of script") << "<b><script>x</script>|"
                                            << "b";
}

void TestElementTree::closingName()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    const MarkedPage p = marked(page);
    ElementTree tree;
    QCOMPARE(TagMatcher::closingNameAt(tree, StringTextSource(p.text), p.caret), name);
}

// Starts from the bare caret and feeds each range back in, which has to give the next element
// outwards until there is none.
void TestElementTree::selectionWidens()
{
    const MarkedPage p = marked("<html><body>\n<div><p>x|y</p></div>\n</body></html>");
    const StringTextSource text(p.text);
    ElementTree tree;
    QStringList chain;
    std::pair<int, int> range(p.caret, p.caret);
    // Ends only because each answer is wider than the range before it; an answer equal to its
    // question would keep the loop going for ever.
    while (const auto wider = TagMatcher::elementAround(tree, text, range.first, range.second)) {
        range = *wider;
        chain.append(selected(p.text, wider));
    }
    QCOMPARE(chain,
        QStringList({ "<p>xy</p>", "<div><p>xy</p></div>", "<body>\n<div><p>xy</p></div>\n</body>",
            "<html><body>\n<div><p>xy</p></div>\n</body></html>" }));
}

void TestElementTree::pageWrittenToTheStandardHasNoFaults()
{
    // End tags left out wherever the standard allows it, and the elements that hold raw text.
    const QString page
        = u"<!DOCTYPE html>\n<html lang=en>\n<head>\n<meta charset=utf-8>\n<title>A < B</title>\n"
          "<link rel=stylesheet href=a.css>\n<style>p > a { color: red }</style>\n"
          "<script>if (a < b && c > d) document.write('</p>');</script>\n"
          "<body>\n<h1>Title</h1>\n<p>One <b>bold</b> <a href=\"x?a=1&amp;b=2\" title=\"a>b\">link</a>\n"
          "<p>Two<br>lines<img src=x.png alt=\"\">\n<ul>\n<li>one\n<li>two <em>em</em>\n"
          "<li><ol><li>inner<li>inner two</ol>\n</ul>\n<dl><dt>term<dd>definition<dt>term<dd>more</dl>\n"
          "<table>\n<caption>cap\n<colgroup><col><col>\n<thead>\n<tr><th>a<th>b\n<tbody>\n"
          "<tr><td>1<td>2\n<tr><td><p>3<td>4\n<tfoot>\n<tr><td>x<td>y\n</table>\n"
          "<form><select name=s><optgroup label=g><option>a<option selected>b"
          "<optgroup label=h><option>c</select>\n<textarea><b></textarea></form>\n"
          "<ruby>kan<rp>(<rt>ji<rp>)</ruby>\n<svg viewBox=\"0 0 1 1\"><circle r=\"1\"/><g><path d=\"\"/></g>"
          "<title>t</title></svg>\n<math><mi>x</mi></math>\n"
          "<!-- a comment with <p> and </div> -->\n<pre>text</pre>\n<p>last\n"_s;
    const StringTextSource text(page);
    ElementTree tree;
    // Goes through each "<" in the page, including those in the title text, the script, the style
    // and the comment, which may give no match but must not be reported as faults. One tree serves
    // all the questions.
    for (qsizetype at = page.indexOf(u'<'); at >= 0; at = page.indexOf(u'<', at + 1)) {
        // One past the "<" puts the caret inside the tag, so a tag that ends right before it
        // cannot be meant.
        const TagMatch match = TagMatcher::matchAt(tree, text, int(at) + 1);
        QVERIFY2(match.kind != TagMatch::Kind::Unclosed && match.kind != TagMatch::Kind::Stray,
            qPrintable(page.mid(at, 30)));
    }
}

// Takes samples of each sort of entry, present and absent, and does not compare whole lists.
void TestElementTree::vocabularyFromTheStandard()
{
    const HtmlVocabulary &html = HtmlVocabulary::standard();
    QVERIFY(html.source().contains(u"HTML Standard"));
    QVERIFY(html.elements().contains(u"section"));
    QVERIFY(!html.elements().contains(u"blink"));
    QVERIFY(html.isVoid(u"br"_s) && !html.isVoid(u"div"_s));
    const QStringList input = html.attributesOf(u"input"_s);
    // type belongs to input itself, while class is a global attribute: both have to be in the one
    // list.
    QVERIFY(input.contains(u"type") && input.contains(u"class"));
    QVERIFY(html.valuesOf(u"input"_s, u"type"_s).contains(u"checkbox"));
    QVERIFY(html.valuesOf(u"button"_s, u"type"_s).contains(u"reset"));
    // The values of type depend on the element, so checkbox must not carry over from input to
    // button.
    QVERIFY(!html.valuesOf(u"button"_s, u"type"_s).contains(u"checkbox"));
    QVERIFY(html.valuesOf(u"div"_s, u"dir"_s).contains(u"rtl"));
    // Entities are looked up by their bare name, without the ampersand and the semicolon.
    QCOMPARE(html.entity(u"amp"_s), u"&");
    QCOMPARE(html.entity(u"nbsp"_s), QString(QChar(0xa0)));
}

// The seeds are fixed, so a failing row fails again with the same edits. Six seeds with two
// rhythms of reading give 12 rows.
void TestElementTree::randomEditsAgreeWithAFreshRead_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("editsBetweenReads");
    for (const quint32 seed : { 25u, 26u, 27u, 28u, 29u, 30u }) {
        QTest::addRow("seed %u, a read after each edit", seed) << seed << 1;
        QTest::addRow("seed %u, reads after a few edits", seed) << seed << 3;
    }
}

// Applies 300 random edits to one page and one tree, and compares that tree with a fresh one that
// knows nothing of the earlier text. The fresh tree's answer is taken as the right one.
void TestElementTree::randomEditsAgreeWithAFreshRead()
{
    QFETCH(quint32, seed);
    QFETCH(int, editsBetweenReads);
    // Many pieces are halves of something: an opened comment, a lone quote or a script tag can
    // change how the text behind it is read, so the effect of an edit may reach far past the place
    // edited.
    const QStringList pieces { "<div>", "</div>", "<p>", "</p>", "<ul>", "<li>", "</ul>", "text ", " ",
        "<!--", "-->", "<br>", "<script>", "</script>", "\"", "'", ">", "<", "<table>", "<tr>", "<td>",
        "</table>", "<b title=\"", "</b>", "<svg>", "</svg>", "<g/>", "</" };
    QRandomGenerator random(seed);
    QString page;
    for (int i = 0; i < 400; ++i)
        page += pieces[random.bounded(int(pieces.size()))];
    ElementTree tree;
    for (int round = 0; round < 300; ++round) {
        // One more than the size, as bounded() leaves out its upper limit and an edit may also be
        // made at the very end of the page.
        const int position = random.bounded(int(page.size()) + 1);
        int removed = 0;
        QString added;
        // One edit in three removes up to 30 characters, and never more than are left behind the
        // position. A removal of 0 characters is possible and has to be harmless.
        if (random.bounded(3) == 0)
            removed = random.bounded(qMin(30, int(page.size()) - position) + 1);
        else
            added = pieces[random.bounded(int(pieces.size()))];
        page.replace(position, removed, added);
        // Must follow each edit, also in rounds without a read, as the tree learns of changes only
        // from here.
        tree.textChanged(position, removed, int(added.size()));
        const StringTextSource text(page);
        // Mixes in some reading ahead of random length, so edits also meet a tree that was
        // prepared only part of the way.
        if (round % 7 == 0)
            tree.prepare(text, random.bounded(200));
        // With 3, the questions come in rounds 0, 3, 6 and so on, and the edits between them pile
        // up before the tree is asked again.
        if (round % editsBetweenReads != 0)
            continue;
        for (int probe = 0; probe < 4; ++probe) {
            const int at = random.bounded(int(page.size()) + 1);
            ElementTree fresh;
            const ElementTree::Place expected = fresh.placeAt(text, at);
            const ElementTree::Place actual = tree.placeAt(text, at);
            QCOMPARE(actual.state, expected.state);
            QCOMPARE(actual.around.from, expected.around.from);
            const TagMatch want = TagMatcher::matchAt(fresh, text, at);
            const TagMatch got = TagMatcher::matchAt(tree, text, at);
            QCOMPARE(got.kind, want.kind);
            QCOMPARE(got.partnerFrom, want.partnerFrom);
        }
    }
}

void TestElementTree::longPageAnswersFromKnownStates()
{
    QString page = pageOfRows();
    const StringTextSource text(page);
    ElementTree tree;
    // Repeats portions of at most 1000 until prepare() reports that the end of the text is
    // reached.
    while (!tree.prepare(text, 1000)) { }
    QVERIFY(tree.prepared());
    const int body = int(page.indexOf(u"<body>"));
    // A read that needed more than the few tokens between known states would not finish here.
    const TagMatch match = TagMatcher::matchAt(tree, text, body + 1, 200);
    QCOMPARE(match.kind, TagMatch::Kind::Matched);
    // The end tag lies some 225,000 characters below the start tag, so this distance is crossed
    // through known states and not by reading on.
    QCOMPARE(match.partnerFrom, int(page.indexOf(u"</body>")));
    // An edit inside a paragraph leaves the states past it standing once a read meets them again.
    const int inside = int(page.indexOf(u"Some text")) + 2;
    // Inside a word of the first row: 5 characters that contain no tag. What is open at any place
    // stays the same, and only the offsets behind it move.
    page.insert(inside, u"more ");
    tree.textChanged(inside, 0, 5);
    const StringTextSource edited(page);
    // The limit is twice the earlier one, because the text from the edit up to the next known
    // state has to be read again.
    const TagMatch again = TagMatcher::matchAt(tree, edited, body + 1, 400);
    QCOMPARE(again.kind, TagMatch::Kind::Matched);
    QCOMPARE(again.partnerFrom, int(page.indexOf(u"</body>")));
}

// An edit far above another, with no read between: the states known past it are kept in place of those
// kept after the first, and the reading while idle still goes on to the end of the text.
void TestElementTree::idleReadingReachesTheEndAfterEditsFarApart()
{
    QString page = pageOfRows();
    ElementTree tree;
    while (!tree.prepare(StringTextSource(page), 1000)) { }
    // With rows of equal length, the offset of a row is the start of the first plus a multiple of
    // the row length. Here the first row starts at 13 and inRow is 22, so the edit in row 300 is
    // at 13 + 22500 + 22 = 22535.
    const qsizetype firstRow = page.indexOf(u"<div");
    const qsizetype rowLength = page.indexOf(u"<div", firstRow + 1) - firstRow;
    const qsizetype inRow = page.indexOf(u"Some text") - firstRow + 2;
    // The lower row is edited first, so its 5 new characters do not shift the place worked out for
    // row 300.
    for (const qsizetype row : { 2400, 300 }) {
        const int inside = int(firstRow + row * rowLength + inRow);
        page.insert(inside, u"more ");
        tree.textChanged(inside, 0, 5);
    }
    const StringTextSource edited(page);
    // Would not end if the tree, after both edits, stopped short of the end of the text.
    while (!tree.prepare(edited, 1000)) { }
    const int body = int(page.indexOf(u"<body>"));
    const TagMatch match = TagMatcher::matchAt(tree, edited, body + 1, 400);
    QCOMPARE(match.kind, TagMatch::Kind::Matched);
    QCOMPARE(match.partnerFrom, int(page.indexOf(u"</body>")));
}

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestElementTree)
#include "tst_elementtree.moc"
