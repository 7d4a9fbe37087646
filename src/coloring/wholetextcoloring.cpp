/*
 * Collects edits and outside colour changes as stale ranges, and turns those ranges into colour
 * spans when a pass is asked for.
 */
#include "wholetextcoloring.h"

#include "textsource.h"

void WholeTextColoring::textChanged(const TextSource &text, int position, int removed, int added)
{
    // Must come before the tag update: m_tags still has the old length here.
    const TextEdit edit = editBetween(m_tags.length(), text.length(), position, removed, added);
    // The ranges held so far are in old positions and those added below in new ones, so this goes
    // first.
    m_stale.edit(edit.position, edit.removed, edit.added);
    const ColoringWindow changed = m_tags.update(text, edit);
    // The new characters have whatever colour the editor gave them.
    m_stale.add(edit.position, edit.position + edit.added);
    m_stale.add(changed.begin, changed.end);
}

void WholeTextColoring::colorsChanged(int from, int to)
{
    m_stale.add(qBound(0, from, length()), qBound(0, to, length()));
}

QList<ColorSpan> WholeTextColoring::pass(TagColors colors)
{
    // m_colors is empty before the first pass, so that pass covers the whole text.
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
