/*
 * Keeps the document positions of line breaks that are not in the text, and converts positions and
 * strings between the two. withBreaks makes the broken-up text and the list of its breaks, which
 * can be handed to setBreaks; documentChanged then shifts the list after an edit, and inserted
 * adds a new break to it. The lookups are binary searches, so the list must stay in ascending
 * order, and setBreaks does not sort it.
 */
#include "softbreaks.h"

#include <algorithm>

bool SoftBreaks::contains(int position) const
{
    return std::binary_search(m_breaks.cbegin(), m_breaks.cend(), position);
}

QList<int> SoftBreaks::within(int from, int to) const
{
    const auto first = std::lower_bound(m_breaks.cbegin(), m_breaks.cend(), from);
    const auto last = std::lower_bound(first, m_breaks.cend(), to);
    return QList<int>(first, last);
}

// Takes away the number of breaks strictly before the position, so the places on both sides of a
// break give the same real one: with breaks at 5 and 11, 5 and 6 both give 5.
int SoftBreaks::toReal(int position) const
{
    return position - int(std::lower_bound(m_breaks.cbegin(), m_breaks.cend(), position) - m_breaks.cbegin());
}

int SoftBreaks::toDocument(int realPosition) const
{
    // The i-th break stands at real position breaks[i] - i, which never decreases with i.
    qsizetype low = 0, high = m_breaks.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (m_breaks[middle] - middle <= realPosition)
            low = middle + 1;
        else
            high = middle;
    }
    // low is now the number of breaks at or before the real position. With breaks at 5 and 11,
    // real 4 stays 4, 5 gives 6 and 10 gives 12.
    return realPosition + int(low);
}

int SoftBreaks::toDocumentEnd(int realEnd) const
{
    return realEnd <= 0 ? 0 : toDocument(realEnd - 1) + 1;
}

int SoftBreaks::documentChanged(int position, int removed, int added)
{
    // A break at position itself counts as later text, so a pure insertion there pushes it along.
    // With breaks at 5 and 11, replacing 3 characters at 4 by 1 drops the first and moves the
    // second to 9.
    const auto first = std::lower_bound(m_breaks.begin(), m_breaks.end(), position);
    const auto last = std::lower_bound(first, m_breaks.end(), position + removed);
    const int gone = int(last - first);
    const auto kept = m_breaks.erase(first, last);
    for (auto it = kept; it != m_breaks.end(); ++it)
        *it += added - removed;
    return gone;
}

void SoftBreaks::inserted(int position)
{
    m_breaks.insert(std::lower_bound(m_breaks.begin(), m_breaks.end(), position), position);
}

QString SoftBreaks::realText(const QString &documentText, int from) const
{
    const QList<int> breaks = within(from, from + int(documentText.size()));
    if (breaks.isEmpty())
        return documentText;
    QString text;
    text.reserve(documentText.size() - breaks.size());
    int start = 0;
    for (const int position : breaks) {
        text += QStringView(documentText).mid(start, position - from - start);
        // Skips the break character itself; start is an index into documentText, while the breaks
        // count from the document's start.
        start = position - from + 1;
    }
    text += QStringView(documentText).mid(start);
    return text;
}

int SoftBreaks::breakPoint(QStringView text, int longest)
{
    if (text.size() <= longest)
        return -1;
    // Looking only in the second half keeps pieces from getting very short. With longest 10, a ">"
    // at index 7 gives 8, so it stays on the first line.
    const QStringView secondHalf = text.mid(longest / 2, longest - longest / 2);
    for (const QChar after : { QChar(u'>'), QChar(u' ') }) {
        const qsizetype found = secondHalf.lastIndexOf(after);
        if (found >= 0)
            return longest / 2 + int(found) + 1;
    }
    // A surrogate pair is one character: never between its halves.
    return text[longest - 1].isHighSurrogate() && text[longest].isLowSurrogate() ? longest - 1 : longest;
}

// Needs longest to be at least 2, since longest / 2 is a divisor below. With longest 10, a line of
// 25 letters without spaces gets breaks at 10 and 21 and becomes 27 characters.
QString SoftBreaks::withBreaks(const QString &text, int longest, QList<int> *breaks, int *longestLineStart)
{
    breaks->clear();
    QString held;
    bool copying = false;
    qsizetype longestHeld = -1;
    const auto heldLine = [&](qsizetype start, qsizetype length) {
        // Strictly longer, so the first of several equally long lines is kept.
        if (length > longestHeld) {
            longestHeld = length;
            *longestLineStart = int(start);
        }
    };
    *longestLineStart = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        const qsizetype lineBreak = text.indexOf(u'\n', lineStart);
        const qsizetype contentEnd = lineBreak < 0 ? text.size() : lineBreak;
        const qsizetype lineEnd = lineBreak < 0 ? text.size() : lineBreak + 1;
        if (contentEnd - lineStart > longest && !copying) {
            // The first long line: from here on the text is copied.
            copying = true;
            held = text.left(lineStart);
            // No broken-off piece is shorter than longest / 2, which bounds the number of breaks
            // to make room for.
            held.reserve(text.size() + text.size() / (longest / 2) + 1);
        }
        if (!copying) {
            heldLine(lineStart, contentEnd - lineStart);
            lineStart = lineEnd;
            continue;
        }
        qsizetype position = lineStart;
        for (int point;
             (point = breakPoint(QStringView(text).mid(position, contentEnd - position), longest)) >= 0;
             position += point) {
            // Must come before the append, while held.size() is still where this piece starts.
            heldLine(held.size(), point);
            held += QStringView(text).mid(position, point);
            breaks->append(int(held.size()));
            held += u'\n';
        }
        heldLine(held.size(), contentEnd - position);
        held += QStringView(text).mid(position, lineEnd - position);
        lineStart = lineEnd;
    }
    return copying ? held : text;
}
