#include "wholetextcoloring.h"

#include "textsource.h"

void WholeTextColoring::textChanged(const TextSource &text, int position, int removed, int added)
{
    // The editor may count its final line break in a change; the lengths decide what changed.
    const int oldLength = m_tags.length();
    const int newLength = text.length();
    int p = qBound(0, position, oldLength);
    int r = qBound(0, removed, oldLength - p);
    int n = newLength - oldLength + r;
    if (n < 0 || added < 0) {
        p = 0;
        r = oldLength;
        n = newLength;
    }
    m_stale.edit(p, r, n);
    const ColoringWindow changed = m_tags.update(text, p, r, n);
    // The new characters have whatever colour the editor gave them.
    m_stale.add(p, p + n);
    m_stale.add(changed.begin, changed.end);
}

void WholeTextColoring::colorsChanged(int from, int to)
{
    m_stale.add(qBound(0, from, length()), qBound(0, to, length()));
}

QList<ColorSpan> WholeTextColoring::pass(TagColors colors)
{
    if (m_colors != colors) {
        m_stale.clear();
        m_stale.add(0, length());
        m_colors = colors;
    }
    QList<ColorSpan> spans;
    for (const ColoringWindow &range : m_stale.ranges())
        spans.append(m_tags.colorSpans(range.begin, range.end, colors));
    m_stale.clear();
    return spans;
}
