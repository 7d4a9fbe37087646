/*
 * Decides from the names on the open stack alone how far a tag cuts it back. Start tags combine
 * several rules, each of which may lower the index found so far; end tags take the first rule that
 * fits and search down until a boundary name stops them. TreeBuilder::step acts on the returned
 * index and asks the smaller predicates whether to open, skip or read raw text. Names are compared
 * as they are, so they must be in lower case, as the sets are.
 */
#include "treerules.h"

#include "htmlvocabulary.h"

#include <QSet>

namespace {

using Names = QSet<QString>;

// Builds the constant sets below, each once, on the first call of the function that holds it.
Names names(std::initializer_list<const char16_t *> list)
{
    Names set;
    for (const char16_t *name : list)
        set.insert(QString::fromUtf16(name));
    return set;
}

// The parser's "special" category: a phrasing end tag does not close past one of these.
const Names &special()
{
    static const Names set = names({ u"address", u"applet", u"area", u"article", u"aside", u"base",
        u"basefont", u"bgsound", u"blockquote", u"body", u"br", u"button", u"caption", u"center", u"col",
        u"colgroup", u"dd", u"details", u"dir", u"div", u"dl", u"dt", u"embed", u"fieldset", u"figcaption",
        u"figure", u"footer", u"form", u"frame", u"frameset", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6",
        u"head", u"header", u"hgroup", u"hr", u"html", u"iframe", u"img", u"input", u"keygen", u"li", u"link",
        u"listing", u"main", u"marquee", u"menu", u"meta", u"nav", u"noembed", u"noframes", u"noscript",
        u"object", u"ol", u"p", u"param", u"plaintext", u"pre", u"script", u"search", u"section", u"select",
        u"source", u"style", u"summary", u"table", u"tbody", u"td", u"template", u"textarea", u"tfoot", u"th",
        u"thead", u"title", u"tr", u"track", u"ul", u"wbr", u"xmp" });
    return set;
}

// "Has an element in scope": the search for an element stops at these.
const Names &scopeBoundaries()
{
    static const Names set
        = names({ u"applet", u"caption", u"html", u"table", u"td", u"th", u"marquee", u"object", u"template",
            u"foreignobject", u"desc", u"title", u"mi", u"mo", u"mn", u"ms", u"mtext", u"annotation-xml" });
    return set;
}

// Start tags that close an open p ("close a p element" when p is in button scope).
const Names &closesP()
{
    static const Names set = names(
        { u"address", u"article", u"aside", u"blockquote", u"center", u"details", u"dialog", u"dir", u"div",
            u"dl", u"fieldset", u"figcaption", u"figure", u"footer", u"header", u"hgroup", u"main", u"menu",
            u"nav", u"ol", u"p", u"search", u"section", u"summary", u"ul", u"h1", u"h2", u"h3", u"h4", u"h5",
            u"h6", u"pre", u"listing", u"form", u"li", u"dd", u"dt", u"plaintext", u"table", u"hr", u"xmp" });
    return set;
}

// A heading's start tag closes another heading of any level, but only one that would be its direct
// parent.
const Names &headings()
{
    static const Names set = names({ u"h1", u"h2", u"h3", u"h4", u"h5", u"h6" });
    return set;
}

// What may stay in head: any other start tag closes it.
const Names &headContent()
{
    static const Names set = names({ u"base", u"basefont", u"bgsound", u"link", u"meta", u"noframes",
        u"script", u"style", u"template", u"title", u"noscript", u"head" });
    return set;
}

// End tags of these pass special elements that are no scope boundary. With b and div open, a b end
// tag closes both; with span and div open, a span end tag closes nothing.
const Names &formatting()
{
    static const Names set = names({ u"a", u"b", u"big", u"code", u"em", u"font", u"i", u"nobr", u"s",
        u"small", u"strike", u"strong", u"tt", u"u" });
    return set;
}

// Parts of a table that close at the end of their table or a sibling's start, and the parts each
// start tag closes.
const Names &tableParts()
{
    static const Names set
        = names({ u"caption", u"colgroup", u"tbody", u"thead", u"tfoot", u"tr", u"td", u"th" });
    return set;
}

// A cell closes cells but leaves its row open, a row also closes a row, and a section closes all
// parts. col spares colgroup, since it belongs inside one. Other names get the empty set, which
// tells the caller to skip the table rule.
const Names &tablePartsClosedBy(const QString &name)
{
    static const Names cells = names({ u"td", u"th", u"caption", u"colgroup" });
    static const Names rows = names({ u"tr", u"td", u"th", u"caption", u"colgroup" });
    static const Names sections
        = names({ u"tbody", u"thead", u"tfoot", u"tr", u"td", u"th", u"caption", u"colgroup" });
    static const Names columns = names({ u"tbody", u"thead", u"tfoot", u"tr", u"td", u"th", u"caption" });
    static const Names none = names({});
    if (name == u"td" || name == u"th")
        return cells;
    if (name == u"tr")
        return rows;
    if (name == u"tbody" || name == u"thead" || name == u"tfoot" || name == u"caption" || name == u"colgroup")
        return sections;
    if (name == u"col")
        return columns;
    return none;
}

// Decides only how a close is reported, Implied or Unclosed, not whether it happens.
const Names &optionalEnds()
{
    static const Names set = names(
        { u"html", u"head", u"body", u"li", u"dt", u"dd", u"p", u"rt", u"rp", u"rb", u"rtc", u"optgroup",
            u"option", u"colgroup", u"caption", u"thead", u"tbody", u"tfoot", u"tr", u"td", u"th" });
    return set;
}

// Tags inside these are text, so no element can open within them.
const Names &rawTextElements()
{
    static const Names set = names({ u"script", u"style", u"textarea", u"title", u"xmp", u"iframe",
        u"noembed", u"noframes", u"plaintext" });
    return set;
}

// Foreign elements whose children are HTML again: a div directly inside foreignobject is not
// foreign.
const Names &htmlIntegrationPoints()
{
    static const Names set = names(
        { u"foreignobject", u"desc", u"title", u"mi", u"mo", u"mn", u"ms", u"mtext", u"annotation-xml" });
    return set;
}

// -1 for an empty stack, which ends the downward loops before they start.
qsizetype top(const QList<OpenElement> &open)
{
    return open.size() - 1;
}

// The index of the nearest open element named name before one of stop, or -1.
qsizetype inScope(const QList<OpenElement> &open, qsizetype below, const QString &name, const Names &stop,
    const Names &alsoStop = Names())
{
    // The search begins under below, so a caller can leave out what is closing already. The name
    // is tested before the boundaries, so a table can be found although table is itself a
    // boundary.
    for (qsizetype i = below - 1; i >= 0; --i) {
        if (open[i].name == name)
            return i;
        if (stop.contains(open[i].name) || alsoStop.contains(open[i].name))
            return -1;
    }
    return -1;
}

// The li, dd and dt rule: the nearest of these before a special element other than address, div, p.
qsizetype listItem(const QList<OpenElement> &open, const Names &items)
{
    // With ul, li, p open the p is passed and the li at 1 is found. With ul, li, ul open the inner
    // ul stops the search, so a nested item leaves the outer one open.
    for (qsizetype i = top(open); i >= 0; --i) {
        const QString &name = open[i].name;
        if (items.contains(name))
            return i;
        if (special().contains(name) && name != u"address" && name != u"div" && name != u"p")
            return -1;
    }
    return -1;
}

} // namespace

qsizetype TreeRules::closedByStartTag(const QList<OpenElement> &open, const QString &name)
{
    // Tags directly inside a foreign element close nothing by these rules.
    if (open.isEmpty() || open.last().foreign)
        return open.size();
    // Starts as "nothing closes" and is only ever lowered. The later rules look at open[from - 1],
    // the element that would be on top once the earlier rules have been applied.
    qsizetype from = open.size();
    if (open.last().name == u"head" && !headContent().contains(name))
        return top(open);
    static const Names items = names({ u"li" });
    static const Names definitions = names({ u"dd", u"dt" });
    if (name == u"li" || name == u"dd" || name == u"dt") {
        const qsizetype item = listItem(open, name == u"li" ? items : definitions);
        if (item >= 0)
            from = item;
    }
    // Searched from below the item found above. With body, p, b open, a div tag finds p at 1, so
    // the b closes along with it.
    if (closesP().contains(name)) {
        static const Names button = names({ u"button" });
        const qsizetype p = inScope(open, from, QStringLiteral("p"), scopeBoundaries(), button);
        if (p >= 0)
            from = p;
    }
    // With h1 and p open, an h2 tag first lowers from to 1 for the p, then to 0 for the h1.
    if (headings().contains(name) && from > 0 && headings().contains(open[from - 1].name))
        from = from - 1;
    if (name == u"button") {
        const qsizetype button = inScope(open, from, name, scopeBoundaries());
        if (button >= 0)
            from = button;
    }
    // With select, optgroup, option open, an option tag gives 2 and an optgroup tag gives 1. The
    // option has to go first, as it hides the optgroup beneath it.
    if (name == u"option" || name == u"optgroup") {
        if (from > 0 && open[from - 1].name == u"option")
            --from;
        if (name == u"optgroup" && from > 0 && open[from - 1].name == u"optgroup")
            --from;
    }
    static const Names rubyAll = names({ u"rb", u"rp", u"rt", u"rtc" });
    static const Names rubyText = names({ u"rb", u"rp", u"rt" });
    if (rubyAll.contains(name)) {
        // rt and rp may stand inside an rtc and leave it open. With ruby, rtc, rt open, an rt tag
        // gives 2 and an rb tag gives 1.
        const Names &closes = name == u"rb" || name == u"rtc" ? rubyAll : rubyText;
        while (from > 0 && closes.contains(open[from - 1].name))
            --from;
    }
    const Names &parts = tablePartsClosedBy(name);
    if (!parts.isEmpty()) {
        // Goes down to the nearest table and keeps the lowest part found. With table, tbody, tr,
        // td open, a tr tag gives 2 and a tbody tag gives 1. An inner table ends the walk, so the
        // outer table's parts stay open.
        for (qsizetype i = top(open); i >= 0; --i) {
            const QString &n = open[i].name;
            if (n == u"table") {
                break;
            }
            if (n == u"html" || n == u"template")
                return from;
            if (parts.contains(n))
                from = qMin(from, i);
        }
    }
    return from;
}

qsizetype TreeRules::closedByEndTag(const QList<OpenElement> &open, const QString &name)
{
    // These two are found at any depth, with no scope boundary. With html, body, div open, a body
    // end tag gives 1 and takes the div too.
    if (name == u"html" || name == u"body") {
        for (qsizetype i = top(open); i >= 0; --i) {
            if (open[i].name == name)
                return i;
        }
        return -1;
    }
    // Without a match here the HTML rules below still apply: with div and svg open, a div end tag
    // gives 0 and closes both.
    if (!open.isEmpty() && open.last().foreign) {
        // Foreign content matches by name, up to the nearest HTML element.
        for (qsizetype i = top(open); i >= 0 && open[i].foreign; --i) {
            if (open[i].name == name)
                return i;
        }
    }
    static const Names tableScope = names({ u"html", u"table", u"template" });
    // Table parts have narrower boundaries than other elements. A tr end tag inside a nested table
    // stops at that table and does not reach the outer row.
    if (name == u"table" || tableParts().contains(name))
        return inScope(open, open.size(), name, tableScope);
    // A list is a boundary too, so an li end tag directly inside a nested ul does not close the
    // outer item.
    if (name == u"li") {
        static const Names lists = names({ u"ol", u"ul" });
        return inScope(open, open.size(), name, scopeBoundaries(), lists);
    }
    // A button shields the p around it, here as in the start tag rule.
    if (name == u"p") {
        static const Names button = names({ u"button" });
        return inScope(open, open.size(), name, scopeBoundaries(), button);
    }
    if (special().contains(name) || formatting().contains(name))
        return inScope(open, open.size(), name, scopeBoundaries());
    // Any other end tag closes the nearest element of its name, never past a special one.
    for (qsizetype i = top(open); i >= 0; --i) {
        if (open[i].name == name)
            return i;
        // A foreign element does not block the search even when its name is in the special set,
        // such as title.
        if (special().contains(open[i].name) && !open[i].foreign)
            return -1;
    }
    return -1;
}

bool TreeRules::endTagOptional(const QString &name)
{
    return optionalEnds().contains(name);
}

bool TreeRules::isVoid(const QString &name)
{
    return HtmlVocabulary::standard().isVoid(name);
}

// Inside svg, style and title hold ordinary markup, so the name alone is not enough.
bool TreeRules::holdsRawText(const OpenElement &element)
{
    return !element.foreign && rawTextElements().contains(element.name);
}

// The state passes from parent to child until an integration point ends it; svg and math start it
// again wherever they stand. Without a parent only those two are foreign.
bool TreeRules::opensForeign(const QString &name, const OpenElement *parent)
{
    if (name == u"svg" || name == u"math")
        return true;
    return parent && parent->foreign && !htmlIntegrationPoints().contains(parent->name);
}

bool TreeRules::ignoredWhenOpen(const QString &name)
{
    return name == u"html" || name == u"body" || name == u"head";
}
