#include "pagemap.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>

namespace {

// Parse flags of elements that stand for no tag of their own in the text.
constexpr unsigned NotFromTheText = GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_IMPLIED
    | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED
    | GUMBO_INSERTION_CONVERTED_FROM_END_TAG | GUMBO_INSERTION_FROM_ISINDEX;

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

QString nameOf(const GumboElement &element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(element.tag));
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    return QString::fromUtf8(original.data, qsizetype(original.length)).toLower();
}

// The text as UTF-8, and a way back from its byte offsets to the text's positions. A lone surrogate (a
// stand-in the editor holds) becomes U+FFFD, three bytes, as a browser would read it.
class Utf8Text {
public:
    explicit Utf8Text(const QString &text)
        : m_text(text)
    {
        m_bytes.reserve(text.size() + text.size() / 4);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text.at(i).unicode();
            char32_t codePoint = unit;
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
                && QChar::isLowSurrogate(text.at(i + 1).unicode()))
                codePoint = QChar::surrogateToUcs4(unit, text.at(++i).unicode());
            else if (QChar::isSurrogate(unit))
                codePoint = 0xFFFD;
            const char32_t units[] = { codePoint };
            m_bytes += QString::fromUcs4(units, 1).toUtf8();
        }
    }

    const QByteArray &bytes() const { return m_bytes; }

    // The positions of the text at these byte offsets, which are sorted.
    QList<int> positionsOf(const QList<unsigned> &offsets) const
    {
        QList<int> positions;
        positions.reserve(offsets.size());
        qsizetype byte = 0;
        qsizetype unit = 0;
        for (const unsigned offset : offsets) {
            while (byte < qsizetype(offset) && unit < m_text.size()) {
                const char16_t c = m_text.at(unit).unicode();
                if (QChar::isHighSurrogate(c) && unit + 1 < m_text.size()
                    && QChar::isLowSurrogate(m_text.at(unit + 1).unicode())) {
                    byte += 4;
                    unit += 2;
                } else {
                    byte += QChar::isSurrogate(c) ? 3 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
                    unit += 1;
                }
            }
            positions.append(int(unit));
        }
        return positions;
    }

private:
    const QString &m_text;
    QByteArray m_bytes;
};

struct Builder {
    QList<PageMap::Element> elements;
    // The byte offsets of each element's start and end.
    QList<qint64> startBytes;
    QList<qint64> endBytes;

    void add(const GumboNode *node, int parent, QList<int> path, bool mapped)
    {
        const GumboElement &element = node->v.element;
        const int index = int(elements.size());
        PageMap::Element entry;
        entry.name = nameOf(element);
        entry.path = path;
        entry.parent = parent;
        entry.mapped = mapped;
        entry.tagged = (node->parse_flags & NotFromTheText) == 0;
        // An end the parser implied is the token that ended it, not a tag of the element's own; an element
        // that never ends (a void one) covers its start tag.
        const bool ownEndTag = (node->parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) == 0;
        const qint64 start = element.start_pos.offset;
        const qint64 end = element.end_pos.offset + (ownEndTag ? qint64(element.original_end_tag.length) : 0);
        startBytes.append(start);
        endBytes.append(qMax(end, start + qint64(element.original_tag.length)));
        // A template's children are its content, a document of its own for a browser: not its children.
        const bool template_ = node->type == GUMBO_NODE_TEMPLATE;
        int children = 0;
        elements.append(entry);
        for (unsigned i = 0; i < element.children.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(element.children.data[i]);
            if (!isElement(child))
                continue;
            QList<int> childPath = path;
            childPath.append(template_ ? -1 : children);
            if (!template_)
                ++children;
            add(child, index, childPath, mapped && !template_);
        }
        elements[index].childCount = children;
    }
};

} // namespace

PageMap PageMap::of(const QString &text)
{
    const Utf8Text utf8(text);
    GumboOptions options = kGumboDefaultOptions;
    // Errors are not what the map is for.
    options.max_errors = 0;
    const auto destroy = [&options](GumboOutput *output) { gumbo_destroy_output(&options, output); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> output(
        gumbo_parse_with_options(&options, utf8.bytes().constData(), size_t(utf8.bytes().size())), destroy);
    PageMap map;
    if (!output || !output->root || !isElement(output->root))
        return map;
    Builder builder;
    builder.add(output->root, -1, {}, true);

    QList<unsigned> offsets;
    for (qsizetype i = 0; i < builder.elements.size(); ++i) {
        offsets.append(unsigned(builder.startBytes[i]));
        offsets.append(unsigned(builder.endBytes[i]));
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    const QList<int> positions = utf8.positionsOf(offsets);
    const auto positionOf = [&](qint64 byte) {
        return positions[std::lower_bound(offsets.cbegin(), offsets.cend(), unsigned(byte))
            - offsets.cbegin()];
    };
    for (qsizetype i = 0; i < builder.elements.size(); ++i) {
        builder.elements[i].start = positionOf(builder.startBytes[i]);
        builder.elements[i].end = positionOf(builder.endBytes[i]);
    }
    map.m_elements = std::move(builder.elements);
    return map;
}

std::optional<int> PageMap::elementAt(int position) const
{
    // The deepest that holds it; of elements that a misnesting left side by side, the later.
    std::optional<int> innermost;
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        const Element &element = m_elements[i];
        if (!element.mapped || position < element.start || position >= element.end)
            continue;
        if (!innermost || element.path.size() >= m_elements[*innermost].path.size())
            innermost = int(i);
    }
    return innermost;
}

std::optional<int> PageMap::elementAtPath(const QList<int> &path) const
{
    if (m_elements.isEmpty())
        return std::nullopt;
    int at = 0;
    for (const int step : path) {
        // The children of an element follow it in the map, each after the subtree of the one before.
        std::optional<int> found;
        for (qsizetype i = at + 1; i < m_elements.size(); ++i) {
            if (m_elements[i].parent == at && m_elements[i].path.last() == step) {
                found = int(i);
                break;
            }
        }
        if (!found)
            return std::nullopt;
        at = *found;
    }
    return m_elements[at].mapped ? std::optional<int>(at) : std::nullopt;
}

std::optional<int> PageMap::caretFor(int element) const
{
    if (element < 0 || element >= m_elements.size())
        return std::nullopt;
    if (m_elements[element].tagged)
        return element;
    // The first element below it with a tag, for a table's implied body its first row.
    for (qsizetype i = element + 1;
         i < m_elements.size() && m_elements[i].path.size() > m_elements[element].path.size(); ++i) {
        if (m_elements[i].tagged)
            return int(i);
    }
    for (int up = m_elements[element].parent; up >= 0; up = m_elements[up].parent) {
        if (m_elements[up].tagged)
            return up;
    }
    return std::nullopt;
}

PageMap::Check PageMap::checkFor(int element) const
{
    Check check;
    for (int at = element; at >= 0; at = m_elements[at].parent) {
        check.names.prepend(m_elements[at].name);
        check.childCounts.prepend(m_elements[at].childCount);
    }
    return check;
}
