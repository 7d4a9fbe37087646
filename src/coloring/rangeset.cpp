#include "rangeset.h"

#include <algorithm>

namespace {

// Stretches closer than this are joined: looking at a few characters between them costs less than
// keeping them apart.
constexpr int JoinedGap = 64;
// Past this many stretches the two closest are joined, so that an edit never moves many.
constexpr qsizetype MostRanges = 256;

} // namespace

void RangeSet::add(int from, int to)
{
    if (from >= to)
        return;
    // The stretches that touch [from - gap, to + gap) become one with it.
    const auto first = std::partition_point(
        m_ranges.begin(), m_ranges.end(), [&](const ColoringWindow &r) { return r.end + JoinedGap < from; });
    auto last = first;
    while (last != m_ranges.end() && last->begin <= to + JoinedGap) {
        from = qMin(from, last->begin);
        to = qMax(to, last->end);
        ++last;
    }
    const qsizetype at = first - m_ranges.begin();
    m_ranges.erase(first, last);
    m_ranges.insert(at, { from, to });
    if (m_ranges.size() > MostRanges) {
        qsizetype closest = 0;
        for (qsizetype i = 1; i + 1 < m_ranges.size(); ++i) {
            if (m_ranges[i + 1].begin - m_ranges[i].end < m_ranges[closest + 1].begin - m_ranges[closest].end)
                closest = i;
        }
        m_ranges[closest].end = m_ranges[closest + 1].end;
        m_ranges.removeAt(closest + 1);
    }
}

void RangeSet::remove(int from, int to)
{
    if (from >= to)
        return;
    QList<ColoringWindow> kept;
    kept.reserve(m_ranges.size() + 1);
    for (const ColoringWindow &range : std::as_const(m_ranges)) {
        if (range.end <= from || range.begin >= to) {
            kept.append(range);
            continue;
        }
        if (range.begin < from)
            kept.append({ range.begin, from });
        if (range.end > to)
            kept.append({ to, range.end });
    }
    m_ranges.swap(kept);
}

void RangeSet::edit(int position, int removed, int added)
{
    const int removedEnd = position + removed;
    const int delta = added - removed;
    bool overlapped = false;
    for (ColoringWindow &range : m_ranges) {
        if (range.end <= position)
            continue;
        if (range.begin >= removedEnd) {
            range.begin += delta;
            range.end += delta;
            continue;
        }
        // The stretch overlaps the removed text: it keeps what it held outside it, and the added text.
        range.begin = qMin(range.begin, position);
        range.end = qMax(range.end + delta, position + added);
        overlapped = true;
    }
    if (!overlapped)
        return;
    // Stretches that held only removed text may now touch or be empty.
    QList<ColoringWindow> ranges;
    ranges.swap(m_ranges);
    for (const ColoringWindow &range : ranges)
        add(range.begin, range.end);
}
