/*
 * Finds the encoding a page names in its raw bytes, before anything is decoded. declaredCharset
 * steps over comments, tags and other markup; at a meta tag it gives a TagReader to charsetOfMeta,
 * which takes the attributes one by one and passes a content value on to charsetOfContentType.
 * Scan and reader hand the position to each other: the scan goes on from where the reader stopped,
 * so a reader has to be run until it has no more attributes. The reader only views the page's
 * bytes, while names and values are copies.
 */
#include "charsetdeclaration.h"

#include <QList>

#include <optional>

namespace {

// Nothing past this many bytes is seen, so a quoted value whose closing quote lies beyond them is
// not found.
constexpr qsizetype DeclarationWindow = 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct Attribute {
    QByteArray name; // lower case
    QByteArray value;
};

// Walks the attributes of one tag, from just after its name to its ">".
class TagReader {
public:
    TagReader(QByteArrayView head, qsizetype position)
        : m_head(head)
        , m_position(position)
    {
    }

    qsizetype position() const { return m_position; }

    // Gives nothing at the tag's ">", at the end of the bytes or at a quote that never closes. The
    // ">" itself is not consumed, so position() stays on it. From ' charset="utf-8">' the first
    // call gives charset with utf-8, the second nothing.
    std::optional<Attribute> next()
    {
        // A slash separates attributes just as a space does, so "<meta/charset=x>" is read too.
        while (m_position < m_head.size() && (isSpace(m_head[m_position]) || m_head[m_position] == '/'))
            ++m_position;
        if (m_position >= m_head.size() || m_head[m_position] == '>')
            return std::nullopt;
        Attribute attribute;
        while (m_position < m_head.size()) {
            const char c = m_head[m_position];
            // An "=" ends a name only once the name has begun; one that comes first becomes part
            // of it.
            if (isSpace(c) || c == '/' || c == '>' || (c == '=' && !attribute.name.isEmpty()))
                break;
            // Adding 32 makes an ASCII capital small, "A" (65) to "a" (97), so callers can compare
            // names directly.
            attribute.name += char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++m_position;
        }
        skipSpaces();
        // An attribute without "=" has an empty value, and the position is already at whatever
        // follows it.
        if (m_position >= m_head.size() || m_head[m_position] != '=')
            return attribute;
        ++m_position;
        skipSpaces();
        if (m_position < m_head.size() && (m_head[m_position] == '"' || m_head[m_position] == '\'')) {
            const char quote = m_head[m_position++];
            const qsizetype end = m_head.indexOf(quote, m_position);
            // The rest of the bytes belongs to the unclosed value; moving to the end stops the
            // outer scan as well.
            if (end < 0) {
                m_position = m_head.size();
                return std::nullopt;
            }
            attribute.value = m_head.sliced(m_position, end - m_position).toByteArray();
            m_position = end + 1;
            return attribute;
        }
        // A slash does not end an unquoted value, so content=text/html stays whole.
        while (m_position < m_head.size() && !isSpace(m_head[m_position]) && m_head[m_position] != '>')
            attribute.value += m_head[m_position++];
        return attribute;
    }

private:
    void skipSpaces()
    {
        while (m_position < m_head.size() && isSpace(m_head[m_position]))
            ++m_position;
    }

    QByteArrayView m_head;
    qsizetype m_position;
};

// The value after "charset=" in a Content-Type value, such as "text/html; charset=koi8-r".
QByteArray charsetOfContentType(QByteArrayView content)
{
    // Only the search uses the lower-case copy. toLower keeps the length, so positions in it hold
    // for content, from which the value is cut in its own case.
    const QByteArray lower = content.toByteArray().toLower();
    for (qsizetype at = lower.indexOf("charset"); at >= 0; at = lower.indexOf("charset", at + 1)) {
        qsizetype i = at + 7;
        while (i < content.size() && isSpace(content[i]))
            ++i;
        // A "charset" with no "=" after it is passed over: in "charset; charset=utf-8" the second
        // one counts.
        if (i >= content.size() || content[i] != '=')
            continue;
        ++i;
        while (i < content.size() && isSpace(content[i]))
            ++i;
        if (i < content.size() && (content[i] == '"' || content[i] == '\'')) {
            const qsizetype end = content.indexOf(content[i], i + 1);
            return end < 0 ? QByteArray() : content.sliced(i + 1, end - i - 1).toByteArray();
        }
        qsizetype end = i;
        while (end < content.size() && !isSpace(content[end]) && content[end] != ';')
            ++end;
        return content.sliced(i, end - i).toByteArray();
    }
    return {};
}

// The charset one <meta> tag gives; the content attribute counts only with http-equiv="Content-Type".
QByteArray charsetOfMeta(TagReader &reader)
{
    // Attributes can come in any order, so whether a charset from content counts is settled only
    // after the loop, when http-equiv has been seen or not.
    QByteArray charset;
    bool fromContent = false;
    bool contentTypePragma = false;
    QList<QByteArray> seen;
    while (const auto attribute = reader.next()) {
        // Of a repeated attribute the first one counts, as in HTML.
        if (seen.contains(attribute->name))
            continue;
        seen.append(attribute->name);
        if (attribute->name == "http-equiv") {
            contentTypePragma = attribute->value.toLower() == "content-type";
        } else if (attribute->name == "content" && charset.isEmpty()) {
            charset = charsetOfContentType(attribute->value);
            fromContent = !charset.isEmpty();
        } else if (attribute->name == "charset") {
            // Replaces a charset that content gave earlier, and needs no http-equiv beside it.
            charset = attribute->value;
            fromContent = false;
        }
    }
    if (fromContent && !contentTypePragma)
        return {};
    return charset.trimmed();
}

bool startsWithCaseless(QByteArrayView head, qsizetype at, QByteArrayView prefix)
{
    // The length is compared first because sliced must not reach past the end.
    return head.size() - at >= prefix.size()
        && head.sliced(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray declaredCharset(QByteArrayView page)
{
    const QByteArrayView head = page.first(qMin(page.size(), DeclarationWindow));
    qsizetype i = 0;
    while (i < head.size()) {
        if (startsWithCaseless(head, i, "<!--")) {
            // Starting at i + 2 lets the opening dashes also close the comment, so "<!-->" is a
            // whole one.
            const qsizetype end = head.indexOf("-->", i + 2);
            if (end < 0)
                break;
            i = end + 3;
        } else if (startsWithCaseless(head, i, "<meta") && i + 5 < head.size()
            && (isSpace(head[i + 5]) || head[i + 5] == '/')) {
            // i + 5 is just after "<meta"; the space or slash required there keeps out longer
            // names such as "<metadata".
            TagReader reader(head, i + 5);
            const QByteArray charset = charsetOfMeta(reader);
            if (!charset.isEmpty())
                return charset;
            // charsetOfMeta has run the reader dry, so one step more passes the tag's ">".
            i = reader.position() + 1;
        } else if (head[i] == '<' && i + 1 < head.size()
            && (isLetter(head[i + 1])
                || (head[i + 1] == '/' && i + 2 < head.size() && isLetter(head[i + 2])))) {
            // Another tag: its attribute values may hold a ">" or "<meta" that is no tag.
            qsizetype nameEnd = i + 1;
            while (nameEnd < head.size() && !isSpace(head[nameEnd]) && head[nameEnd] != '>')
                ++nameEnd;
            TagReader reader(head, nameEnd);
            while (reader.next()) { }
            i = reader.position() + 1;
        } else if (startsWithCaseless(head, i, "<!") || startsWithCaseless(head, i, "</")
            || startsWithCaseless(head, i, "<?")) {
            // These have no attributes to respect, so the first ">" ends them.
            const qsizetype end = head.indexOf('>', i + 2);
            if (end < 0)
                break;
            i = end + 1;
        } else {
            ++i;
        }
    }
    return {};
}
