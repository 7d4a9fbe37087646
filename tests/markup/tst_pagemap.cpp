/*
 * Checks the way from a position in a page's text to the element that holds it, and from an
 * element back to the text. PageMap::of reads the whole page; elementAt then looks up a text
 * position and elementAtPath a path, and either gives an index into elements() or nothing. A path
 * lists child indexes from below html and counts elements only, not text: { 0 } is the head, { 1 }
 * the body, { 1, 0 } the body's first element.
 */
#include "pagemap.h"

#include <QTest>

// A page with the caret marked by "|", and the element that holds it as a browser's tree has it.
class TestPageMap : public QObject {
    Q_OBJECT

private slots:
    void theElementAtTheCaret_data();
    void theElementAtTheCaret();
    void anElementLeadsBackToItsStartTag_data();
    void anElementLeadsBackToItsStartTag();
    void positionsAreTheTextsWhateverItsCharacters();
    void checksNameThePathAndItsChildren();
};

void TestPageMap::theElementAtTheCaret_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("path");
    QTest::newRow("text directly in body") << "<html><body>te|xt</body></html>"
                                           << "body" << QList<int> { 1 };
    QTest::newRow("no html, head or body tags") << "<p>o|ne</p>"
                                                << "p" << QList<int> { 1, 0 };
    QTest::newRow("nested inline elements") << "<p>a <b>b <i>i|t</i></b></p>"
                                            << "i" << QList<int> { 1, 0, 0, 0 };
    QTest::newRow("in the start tag") << "<div><span cl|ass=x>s</span></div>"
                                      << "span" << QList<int> { 1, 0, 0 };
    QTest::newRow("in the end tag") << "<div><span>s</sp|an></div>"
                                    << "span" << QList<int> { 1, 0, 0 };
    // The parser adds the tbody that the text leaves out, and it takes its place in the path: body
    // 1, table 0, tbody 0, tr 0, td 0.
    QTest::newRow("a table without tbody") << "<table><tr><td>c|ell</td></tr></table>"
                                           << "td" << QList<int> { 1, 0, 0, 0, 0 };
    QTest::newRow("an implied end of p") << "<p>one<p>tw|o"
                                         << "p" << QList<int> { 1, 1 };
    QTest::newRow("implied ends of li") << "<ul><li>a<li>b|b<li>c</ul>"
                                        << "li" << QList<int> { 1, 0, 1 };
    // The italic is made again after the bold ends, as a sibling of it.
    QTest::newRow("misnested tags, after") << "<p><b>1<i>2</b>3|</i></p>"
                                           << "i" << QList<int> { 1, 0, 1 };
    QTest::newRow("misnested tags, before") << "<p><b>1<i>|2</b>3</i></p>"
                                            << "i" << QList<int> { 1, 0, 0, 0 };
    QTest::newRow("an implied tbody") << "<table><t|r><td>c</td></tr></table>"
                                      << "tr" << QList<int> { 1, 0, 0, 0 };
    QTest::newRow("a comment is its element's") << "<div><!-- n|ote --></div>"
                                                << "div" << QList<int> { 1, 0 };
    QTest::newRow("a void element") << "<p>x<br|>y</p>"
                                    << "br" << QList<int> { 1, 0, 0 };
    // Name and path are not compared for this row: the name body together with a caret at the end
    // of the text selects the branch that expects no element.
    QTest::newRow("after the page") << "<p>x</p>|"
                                    << "body" << QList<int> { 1 };
    QTest::newRow("in the head") << "<title>T|</title><p>x"
                                 << "title" << QList<int> { 0, 0 };
}

void TestPageMap::theElementAtTheCaret()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QList<int>, path);
    // The marker has to be found before it goes. remove() changes page itself, so the map, the
    // caret and page.size() below all speak of the text without it; in the row after the page both
    // numbers are 8.
    const int caret = int(page.indexOf(u'|'));
    const PageMap map = PageMap::of(page.remove(caret, 1));
    const std::optional<int> element = map.elementAt(caret);
    if (name == "body" && caret == page.size()) {
        // Past every tag of the text: nothing of it holds the caret.
        QVERIFY(!element);
        return;
    }
    QVERIFY(element);
    QCOMPARE(map.elements()[*element].name, name);
    QCOMPARE(map.elements()[*element].path, path);
    QCOMPARE(map.elementAtPath(path), element);
}

void TestPageMap::anElementLeadsBackToItsStartTag_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("start");
    QTest::newRow("an element with a tag") << "<p>a</p><div>b</div>" << QList<int> { 1, 1 } << 8;
    // The body the parser implied starts where its first content does.
    QTest::newRow("an implied body") << "<title>t</title><p>x</p>" << QList<int> { 1 } << 16;
    // An implied tbody has no tag to lead to, so it starts where its tr does, after the 7
    // characters of the table tag.
    QTest::newRow("an implied tbody") << "<table><tr><td>c</td></tr></table>" << QList<int> { 1, 0, 0 } << 7;
    QTest::newRow("no such element") << "<p>a</p>" << QList<int> { 1, 5 } << -1;
}

void TestPageMap::anElementLeadsBackToItsStartTag()
{
    QFETCH(QString, page);
    QFETCH(QList<int>, path);
    QFETCH(int, start);
    const PageMap map = PageMap::of(page);
    const std::optional<int> element = map.elementAtPath(path);
    if (start < 0) {
        QVERIFY(!element);
        return;
    }
    QVERIFY(element);
    const std::optional<int> caret = map.caretFor(*element);
    QVERIFY(caret);
    // The value from caretFor is an index into elements(), not a text position; the position is
    // that element's start.
    QCOMPARE(map.elements()[*caret].start, start);
}

void TestPageMap::positionsAreTheTextsWhateverItsCharacters()
{
    // Characters of two, three and four bytes, and a lone surrogate as the editor's stand-ins are.
    QString page = QStringLiteral("<p>é€😀");
    page += QChar(0xDC80);
    page += QStringLiteral("</p><b>x</b>");
    const PageMap map = PageMap::of(page);
    const std::optional<int> bold = map.elementAt(int(page.indexOf(u'x')));
    QVERIFY(bold);
    // Positions count UTF-16 units as QString does, not bytes: 3 for the p tag, 1 each for é and
    // €, 2 for the emoji, 1 for the surrogate and 4 for the end tag put the b at 12. The end lies
    // one past its end tag, at 20.
    QCOMPARE(map.elements()[*bold].start, int(page.indexOf(QStringLiteral("<b>"))));
    QCOMPARE(map.elements()[*bold].end, int(page.size()));
}

void TestPageMap::checksNameThePathAndItsChildren()
{
    const PageMap map = PageMap::of(QStringLiteral("<ul><li>a<li>b</ul><template><p>t</p></template>"));
    const std::optional<int> item = map.elementAtPath({ 1, 0, 1 });
    QVERIFY(item);
    const PageMap::Check check = map.checkFor(*item);
    QCOMPARE(check.names, (QStringList { "html", "body", "ul", "li" }));
    // One count for each name: html holds head and body, body holds ul and template, ul holds two
    // li, and the second li holds no element. The names begin with html, which the path leaves
    // out.
    QCOMPARE(check.childCounts, (QList<int> { 2, 2, 2, 0 }));
    // A template's content is a document of its own in a browser: not mapped, so it is the template's.
    const std::optional<int> inTemplate
        = map.elementAt(int(QStringLiteral("<ul><li>a<li>b</ul><template><p>").size()));
    QVERIFY(inTemplate);
    QCOMPARE(map.elements()[*inTemplate].name, QStringLiteral("template"));
}

QTEST_MAIN(TestPageMap)
#include "tst_pagemap.moc"
