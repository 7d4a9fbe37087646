/*
 * Keeps a page in two forms: the QString as given, and UTF-8 bytes in which each lone surrogate
 * has become U+FFFD. Line starts are indexed in the QString, so positionOf turns Tidy's line and
 * column into a UTF-16 index by walking one line of it. The static functions need no instance;
 * withoutStandIns and withStandIns undo each other only when given the same firstStandIn.
 */
#include "tidytext.h"

namespace {

// Neighbours alone decide: in high, high, low the first is lone and the other two are a pair.
bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
    return c.isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Tidy drops the control characters other than tab and the line breaks without counting a column.
bool tidyCounts(QChar c)
{
    return c.unicode() >= 0x20 || c == u'\t';
}

constexpr char16_t ByteOrderMark = 0xFEFF;
// Stand-ins are lone surrogates, of which there are this many.
constexpr char32_t SurrogateCount = 0x800;

} // namespace

TidyText::TidyText(const QString &text)
    : m_text(text)
{
    QString forTidy = text;
    for (qsizetype i = 0; i < forTidy.size(); ++i) {
        // Replacing in place leaves later checks right, since a high surrogate replaced here has
        // no low one after it to be orphaned.
        if (isLoneSurrogate(forTidy, i))
            forTidy[i] = QChar::ReplacementCharacter;
    }
    m_utf8 = forTidy.toUtf8();
    m_lineStarts.append(0);
    for (int i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        // The "\r" of "\r\n" is passed over so that the pair starts one line, not two: "a\r\nb\rc"
        // gives starts 0, 3 and 5.
        if (c == u'\n' || (c == u'\r' && (i + 1 >= m_text.size() || m_text[i + 1] != u'\n')))
            m_lineStarts.append(i + 1);
    }
}

int TidyText::positionOf(int line, int column) const
{
    if (line <= 0)
        return 0;
    if (line > m_lineStarts.size())
        return int(m_text.size());
    int i = m_lineStarts[line - 1];
    const int end = line < m_lineStarts.size() ? m_lineStarts[line] - 1 : int(m_text.size());
    if (line == 1 && i < end && m_text[i] == ByteOrderMark)
        ++i;
    int counted = 1;
    while (i < end) {
        const QChar c = m_text[i];
        // For "\r\n" end is the index of the "\n", so the walk has to stop at the "\r" itself.
        if (c == u'\r' || c == u'\n')
            break;
        if (tidyCounts(c)) {
            // Dropped characters are stepped over uncounted: in "a", U+0001, "b", column 2 is
            // index 2. A column below 1 gives the first counted character.
            if (counted >= column)
                return i;
            ++counted;
        }
        i += c.isHighSurrogate() && i + 1 < end && m_text[i + 1].isLowSurrogate() ? 2 : 1;
    }
    return qMin(i, end);
}

std::pair<int, int> TidyText::markAround(QStringView text, int position)
{
    const int size = int(text.size());
    position = qBound(0, position, size);
    const auto lineBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    if (position == size || lineBreak(text[position])) {
        if (position > 0 && !lineBreak(text[position - 1]))
            return { position - 1, position };
        return { position, position };
    }
    // Long enough for any tag a message names, short enough not to paint a minified page's line.
    constexpr int Longest = 200;
    // A tag or word longer than this is marked only in part.
    const int limit = qMin(size, position + Longest);
    int end = position + 1;
    if (text[position] == u'<') {
        while (end < limit && !lineBreak(text[end]) && text[end] != u'>')
            ++end;
        if (end < limit && text[end] == u'>')
            ++end;
    } else if (text[position].isLetterOrNumber()) {
        while (end < limit && text[end].isLetterOrNumber())
            ++end;
    } else if (text[position].isHighSurrogate() && end < size) {
        ++end;
    }
    return { position, end };
}

bool TidyText::hasStandIns(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLoneSurrogate(text, i))
            return true;
    }
    return false;
}

QString TidyText::withoutStandIns(const QString &text, char32_t firstStandIn)
{
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLoneSurrogate(text, i)) {
            // With firstStandIn 0xF0000, 0xDC80 becomes 0xF0480. The sum must lie above 0xFFFF, as
            // it is written as a surrogate pair.
            const char32_t code = firstStandIn + (text[i].unicode() - 0xD800);
            out.append(QChar::highSurrogate(code));
            out.append(QChar::lowSurrogate(code));
        } else {
            out.append(text[i]);
        }
    }
    return out;
}

QString TidyText::withStandIns(const QString &text, char32_t firstStandIn)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            if (code >= firstStandIn && code < firstStandIn + SurrogateCount) {
                out.append(QChar(char16_t(0xD800 + (code - firstStandIn))));
                // Skips the pair's low half; pairs outside the range are copied one unit per
                // round.
                ++i;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}
