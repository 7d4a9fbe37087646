/*
 * Scans a page once from front to back and collects a message for each fault in its tags,
 * attributes, character references and nesting. The loop in run hands '<' to markup and '&' to
 * entity, and both must move m_at forward or the loop would not end. Start tags first close what
 * HTML closes by implication and then go onto the m_open stack; end tags cut that stack back.
 * Whatever is still open at the end is a fault unless its end tag may be left out. The state is
 * not reset, so a Checker serves one run.
 */
#include "htmlchecker.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Names are turned to lower case before the lookup, so entries must be lower case. An unknown
// element is reported but still takes part in the nesting.
const QSet<QString> KnownElements {
    "html",
    "head",
    "title",
    "meta",
    "body",
    "p",
    "a",
    "em",
    "strong",
    "big",
    "tt",
    "h1",
    "h2",
    "h3",
    "h4",
    "h5",
    "h6",
    "hr",
    "br",
    "form",
    "textarea",
    "input",
    "select",
    "option",
    "dl",
    "dt",
    "dd",
    "pre",
    "blockquote",
    "ol",
    "ul",
    "li",
    "table",
    "tr",
    "td",
    "font",
    "img",
    "div",
    "center",
    "frameset",
    "frame",
    "noframes",
};
// These hold no content, so they do not go onto the stack, and an end tag for one is a fault.
const QSet<QString> VoidElements { "meta", "hr", "br", "input", "img", "frame" };
// The content of these is plain text in which '<' starts no element, so markup jumps straight to
// the end tag.
const QSet<QString> RawTextElements { "title", "textarea" };
// Elements whose end tag a page may leave out: the parser closes them when something else begins or ends.
const QSet<QString> OptionalEnd { "html", "head", "body", "p", "li", "dt", "dd", "option", "tr", "td" };
// Elements that close an open paragraph when they begin.
const QSet<QString> ClosesParagraph {
    "blockquote",
    "center",
    "div",
    "dl",
    "form",
    "h1",
    "h2",
    "h3",
    "h4",
    "h5",
    "h6",
    "hr",
    "ol",
    "p",
    "pre",
    "table",
    "ul",
};
// The lookup keeps case, and the pattern in entity takes lower-case names only. Numeric references
// pass without being looked up.
const QSet<QString> Entities { "nbsp", "quot", "amp", "lt", "gt", "copy" };

class Checker {
public:
    explicit Checker(const QString &page)
        : m_page(page)
    {
    }

    QStringList run()
    {
        while (m_at < m_page.size()) {
            const QChar c = m_page[m_at];
            if (c == u'<')
                markup();
            else if (c == u'&')
                entity();
            else
                ++m_at;
        }
        // The position is now the end of the page, so these messages carry the number of the last
        // line, not of the tag that was left open.
        for (const QString &open : std::as_const(m_open)) {
            if (!OptionalEnd.contains(open))
                problem(QStringLiteral("<%1> is never closed").arg(open));
        }
        return m_problems;
    }

private:
    void problem(const QString &what)
    {
        const int line = int(m_page.left(m_at).count(u'\n')) + 1;
        m_problems << QStringLiteral("line %1: %2").arg(line).arg(what);
    }

    void entity()
    {
        // \G ties the match to the offset given; without it a bare '&' would be excused by a good
        // reference further on.
        static const QRegularExpression reference(QStringLiteral("\\G&(#[0-9]+|[a-z]+);"));
        const auto match = reference.match(m_page, m_at);
        if (!match.hasMatch()
            || (!match.captured(1).startsWith(u'#') && !Entities.contains(match.captured(1))))
            problem(QStringLiteral("a bare or unknown character reference"));
        // A well-formed but unknown name is skipped whole, a bare '&' by one character, so
        // scanning goes on right behind it.
        m_at += match.hasMatch() ? match.capturedLength() : 1;
    }

    void markup()
    {
        if (m_page.mid(m_at, 4) == u"<!--") {
            // The search starts behind the four opening characters, so their dashes cannot count
            // as part of the closing mark.
            const qsizetype end = m_page.indexOf(QStringLiteral("-->"), m_at + 4);
            if (end < 0)
                problem(QStringLiteral("a comment is never closed"));
            m_at = end < 0 ? m_page.size() : end + 3;
            return;
        }
        // The third group takes everything up to the next angle bracket, and attributes checks it
        // later.
        static const QRegularExpression tag(QStringLiteral("\\G<(/?)([A-Za-z][A-Za-z0-9]*)([^<>]*)>"));
        const auto match = tag.match(m_page, m_at);
        if (!match.hasMatch()) {
            problem(QStringLiteral("a '<' that starts no tag"));
            ++m_at;
            return;
        }
        const QString name = match.captured(2).toLower();
        const bool closing = !match.captured(1).isEmpty();
        if (!KnownElements.contains(name))
            problem(QStringLiteral("unknown element <%1>").arg(name));
        // Moving on before the tag is handled lets the raw text search below begin at the
        // element's content.
        m_at += match.capturedLength();
        if (closing) {
            if (!match.captured(3).trimmed().isEmpty())
                problem(QStringLiteral("an end tag </%1> with attributes").arg(name));
            endTag(name);
            return;
        }
        attributes(name, match.captured(3));
        startTag(name);
        if (RawTextElements.contains(name)) {
            const qsizetype end
                = m_page.indexOf(QStringLiteral("</") + name + u'>', m_at, Qt::CaseInsensitive);
            if (end < 0) {
                problem(QStringLiteral("<%1> is never closed").arg(name));
                m_at = m_page.size();
                return;
            }
            // The position stays on the end tag, so the next round of run reads it as usual and
            // takes the element off the stack.
            m_at = end;
        }
    }

    void attributes(const QString &element, const QString &text)
    {
        // Each attribute needs white space before it; the value may be missing, as in noresize,
        // but must otherwise be in double quotes. A blank or slash before the closing bracket
        // therefore counts as a fault.
        static const QRegularExpression attribute(QStringLiteral("\\G\\s+([A-Za-z-]+)(=\"[^\"]*\")?"));
        QSet<QString> seen;
        qsizetype at = 0;
        while (at < text.size()) {
            const auto match = attribute.match(text, at);
            if (!match.hasMatch()) {
                problem(QStringLiteral("<%1> has an attribute that is not name=\"value\": %2")
                            .arg(element, text.mid(at)));
                return;
            }
            const QString name = match.captured(1).toLower();
            if (seen.contains(name))
                problem(QStringLiteral("<%1> has the attribute %2 twice").arg(element, name));
            seen.insert(name);
            at += match.capturedLength();
        }
    }

    // Closes open elements down to the first of the given names, stopping at any of the boundaries.
    void closeOpen(const QSet<QString> &names, const QSet<QString> &boundaries)
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            // The boundary is tested first, so a new li in an inner list meets that list's ul and
            // leaves the outer li open.
            if (boundaries.contains(m_open[i]))
                return;
            if (names.contains(m_open[i])) {
                // Everything inside the found element goes with it, without a message: with ul,
                // li, p open, a new li leaves only ul.
                m_open.resize(i);
                return;
            }
        }
    }

    void startTag(const QString &name)
    {
        if (ClosesParagraph.contains(name))
            closeOpen({ "p" }, { "td", "table", "noframes", "body" });
        if (name == u"li")
            closeOpen({ "li" }, { "ol", "ul" });
        if (name == u"dt" || name == u"dd")
            closeOpen({ "dt", "dd" }, { "dl" });
        if (name == u"option")
            closeOpen({ "option" }, { "select" });
        if (name == u"tr")
            closeOpen({ "tr" }, { "table" });
        if (name == u"td")
            closeOpen({ "td" }, { "tr", "table" });
        // This check relies on the closing above: an earlier td of the same row is gone by now, so
        // tr must be on top.
        if (name == u"td" && (m_open.isEmpty() || m_open.last() != u"tr"))
            problem(QStringLiteral("<td> outside a row"));
        if (name == u"tr" && (m_open.isEmpty() || m_open.last() != u"table"))
            problem(QStringLiteral("<tr> outside a table"));
        if (!VoidElements.contains(name))
            m_open.append(name);
    }

    void endTag(const QString &name)
    {
        if (VoidElements.contains(name)) {
            problem(QStringLiteral("an end tag for the empty element <%1>").arg(name));
            return;
        }
        const qsizetype index = m_open.lastIndexOf(name);
        if (index < 0) {
            problem(QStringLiteral("</%1> closes nothing open").arg(name));
            return;
        }
        // With table, tr, td open, the end of the table passes, since both inner ends are
        // optional; an em left open inside a p is reported.
        for (qsizetype i = index + 1; i < m_open.size(); ++i) {
            if (!OptionalEnd.contains(m_open[i]))
                problem(QStringLiteral("</%1> while <%2> is still open").arg(name, m_open[i]));
        }
        m_open.resize(index);
    }

    // Only a reference is kept, so the page must outlive the Checker.
    const QString &m_page;
    qsizetype m_at = 0;
    QStringList m_open;
    QStringList m_problems;
};

} // namespace

QStringList htmlProblems(const QString &page)
{
    return Checker(page).run();
}
