/*
 * Keeps a text's fonts and colors aside while the document holds the text without them, and hands
 * them out for a stretch when asked. Fonts and colors queue as steps, laid over the base's runs in
 * the order added, so a later step wins. Steps and unapplied ranges are in positions of the given
 * text, which edits do not shift; edit records anchors that map these to the document's positions.
 * lacks and take work in document positions, so they depend on edit hearing of the document's
 * edits in order. range reads the given text and ignores edits.
 */
#include "pendingformats.h"

#include <algorithm>

namespace {

// Drops empty and negative lengths, so callers may pass the result of a clipping unchecked, and
// joins neighbors of the same format, so runs stay as few as they can be.
void appendRun(QList<FormatRun> &runs, const FormatRun &run)
{
    if (run.length <= 0)
        return;
    if (!runs.isEmpty() && runs.last().sameFormat(run))
        runs.last().length += run.length;
    else
        runs.append(run);
}

// The runs, which cover [from, ...), with modify applied to their parts inside each of the stretches
// (in order and apart): modify(run, index of the stretch).
template <typename Modify>
QList<FormatRun> overlay(
    const QList<FormatRun> &runs, int from, const QList<ColoringWindow> &stretches, Modify modify)
{
    QList<FormatRun> out;
    out.reserve(runs.size() + 2 * stretches.size());
    // Runs and stretches are both in order, so k only moves forward and one pass serves them all.
    qsizetype k = 0;
    int runStart = from;
    for (const FormatRun &run : runs) {
        const int runEnd = runStart + run.length;
        for (int position = runStart; position < runEnd;) {
            while (k < stretches.size() && stretches[k].end <= position)
                ++k;
            // A run is cut wherever a stretch begins or ends in it: a run over [0, 10) with a
            // stretch [3, 5) gives lengths 3, 2 and 5, and only the middle piece is modified.
            FormatRun piece = run;
            if (k < stretches.size() && stretches[k].begin <= position) {
                piece.length = qMin(runEnd, stretches[k].end) - position;
                modify(piece, k);
            } else {
                piece.length = (k < stretches.size() ? qMin(runEnd, stretches[k].begin) : runEnd) - position;
            }
            appendRun(out, piece);
            position += piece.length;
        }
        runStart = runEnd;
    }
    return out;
}

// The spans' parts inside [from, to).
QList<ColorSpan> spansWithin(const QList<ColorSpan> &spans, int from, int to)
{
    QList<ColorSpan> within;
    // The binary search needs the spans in order and apart, so that their ends rise too. It stops
    // at the first span reaching past from; the loop then clips, so a span [2, 6) asked for within
    // [4, 10) gives [4, 6).
    auto span = std::partition_point(
        spans.cbegin(), spans.cend(), [from](const ColorSpan &s) { return s.start + s.length <= from; });
    for (; span != spans.cend() && span->start < to; ++span) {
        const int start = qMax(from, span->start);
        const int end = qMin(to, span->start + span->length);
        within.append({ start, end - start, span->color });
    }
    return within;
}

} // namespace

PendingFormats::PendingFormats(RichText base)
    : m_base(std::move(base))
{
    // At first the document lacks the formats of the whole text.
    m_unapplied.add(0, int(m_base.text.size()));
}

// The stretches are in positions of the given text, in order and apart, as overlay needs them. A
// size of zero or less changes the name only.
void PendingFormats::addFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size)
{
    Given given;
    given.font = true;
    given.stretches = stretches;
    given.fontName = name;
    given.fontSize = size;
    m_steps.append(given);
}

// Takes document positions and queues the font only where text still lacking its formats would end
// up with another one. The result tells, in document positions, which stretches already have their
// formats, and in later the span from the first to the last place the queued font will change.
PendingFormats::FontGiven PendingFormats::addFontWhereLacking(
    int from, int to, const QString &name, qint16 size)
{
    FontGiven given;
    QList<ColoringWindow> differing; // in positions of the given text
    int position = from;
    for (const Part &part : unappliedParts()) {
        const int begin = qMax(position, part.begin + part.moved);
        const int end = qMin(to, part.end + part.moved);
        if (begin >= end)
            continue;
        // What lies between two unapplied parts has its formats already. For [0, 10) and a part
        // [4, 8) moved by 2, the part stands at [6, 10) and [0, 6) is reported as formatted.
        if (position < begin)
            given.formatted.append({ position, begin });
        position = end;
        // The fonts this part will have: the base's, and every font given since.
        QList<FormatRun> runs = baseRuns(begin - part.moved, end - part.moved);
        for (const Given &step : std::as_const(m_steps)) {
            if (!step.font)
                continue;
            runs = overlay(runs, begin - part.moved, step.stretches, [&step](FormatRun &run, qsizetype) {
                run.fontName = step.fontName;
                if (step.fontSize > 0)
                    run.fontSize = step.fontSize;
            });
        }
        int start = begin - part.moved;
        for (const FormatRun &run : std::as_const(runs)) {
            if (run.fontName != name || (size > 0 && run.fontSize != size)) {
                if (!differing.isEmpty() && differing.last().end == start)
                    differing.last().end = start + run.length;
                else
                    differing.append({ start, start + run.length });
                // The begin is set once, by the first differing run; the end is moved on by each
                // one.
                if (!given.later)
                    given.later = ColoringWindow { start + part.moved, 0 };
                given.later->end = start + run.length + part.moved;
            }
            start += run.length;
        }
    }
    if (position < to)
        given.formatted.append({ position, to });
    if (!differing.isEmpty())
        addFont(differing, name, size);
    return given;
}

void PendingFormats::addColors(const QList<ColorSpan> &spans)
{
    Given given;
    given.colors = spans;
    m_steps.append(given);
}

RichText PendingFormats::range(int from, int to) const
{
    // Out-of-range positions are clamped, and a to before from gives an empty range.
    from = qBound(0, from, int(text().size()));
    to = qBound(from, to, int(text().size()));
    RichText out { text().mid(from, to - from), {} };
    QList<FormatRun> runs = baseRuns(from, to);
    for (const Given &given : m_steps) {
        if (given.font) {
            runs = overlay(runs, from, given.stretches, [&given](FormatRun &run, qsizetype) {
                run.fontName = given.fontName;
                if (given.fontSize > 0)
                    run.fontSize = given.fontSize;
            });
        } else {
            const QList<ColorSpan> spans = spansWithin(given.colors, from, to);
            QList<ColoringWindow> stretches;
            stretches.reserve(spans.size());
            for (const ColorSpan &span : spans)
                stretches.append({ span.start, span.start + span.length });
            runs = overlay(
                runs, from, stretches, [&spans](FormatRun &run, qsizetype k) { run.color = spans[k].color; });
        }
    }
    // As the document is read: a line break has the format of the text before it.
    const QStringView text = out.text;
    int position = 0;
    for (const FormatRun &run : std::as_const(runs)) {
        int left = run.length;
        // Only breaks at the start of a run need this, as later ones already share the format of
        // the text before them. With "ab" red and "\nc" blue, the break turns red and c stays
        // blue. A break that opens the range gets the default format.
        for (; left > 0 && text[position] == u'\n'; --left, ++position) {
            FormatRun lineBreak = out.runs.isEmpty() ? FormatRun() : out.runs.last();
            lineBreak.length = 1;
            appendRun(out.runs, lineBreak);
        }
        FormatRun rest = run;
        rest.length = left;
        appendRun(out.runs, rest);
        position += left;
    }
    return out;
}

QList<FormatRun> PendingFormats::baseRuns(int from, int to) const
{
    QList<FormatRun> runs;
    int start = 0;
    for (const FormatRun &run : m_base.runs) {
        // A run outside the range gets a length of zero or less, which appendRun drops: for from
        // 5, the run [0, 3) gives 3 - 5 = -2.
        const FormatRun piece { qMin(to, start + run.length) - qMax(from, start), run.color, run.fontSize,
            run.fontName };
        appendRun(runs, piece);
        start += run.length;
        if (start >= to)
            break;
    }
    // Text past the last base run gets a plain run, so the runs cover the range exactly; range
    // counts on that when it indexes the text by them.
    appendRun(runs, FormatRun { to - qMax(from, start), 0, 0, QString() });
    return runs;
}

int PendingFormats::toDocument(int given) const
{
    // The last anchor at or before the position gives its shift; before the first anchor nothing
    // has moved. After 3 characters go in at 5, the anchor is given 5, document 8: 4 stays 4 and 5
    // becomes 8.
    const auto after = std::partition_point(
        m_anchors.cbegin(), m_anchors.cend(), [given](const Anchor &a) { return a.given <= given; });
    if (after == m_anchors.cbegin())
        return given;
    const Anchor &anchor = *(after - 1);
    return given - anchor.given + anchor.document;
}

int PendingFormats::toGiven(int position) const
{
    const auto after = std::partition_point(
        m_anchors.cbegin(), m_anchors.cend(), [position](const Anchor &a) { return a.document <= position; });
    const int given
        = after == m_anchors.cbegin() ? position : position - (after - 1)->document + (after - 1)->given;
    // A position in added text stands where that text went in.
    return after == m_anchors.cend() ? given : qMin(given, after->given);
}

void PendingFormats::edit(int position, int removed, int added)
{
    m_holdsContent = false;
    const int end = position + removed;
    // Text that is gone needs no formats, wherever it was.
    const int givenFrom = toGiven(position);
    // Both ends must be mapped through the old anchors, before the new ones replace them.
    const int givenTo = toGiven(end);
    if (givenFrom < givenTo)
        m_unapplied.remove(givenFrom, givenTo);
    QList<Anchor> anchors;
    anchors.reserve(m_anchors.size() + 1);
    for (const Anchor &anchor : std::as_const(m_anchors)) {
        if (anchor.document < position)
            anchors.append(anchor);
    }
    // The new anchor stands for those within the edited stretch, and later ones shift by the
    // change in length. Replacing 2 characters at 5 with 3 in an unedited text gives the anchor
    // given 7, document 8.
    anchors.append({ givenTo, position + added });
    for (const Anchor &anchor : std::as_const(m_anchors)) {
        if (anchor.document > end)
            anchors.append({ anchor.given, anchor.document + added - removed });
    }
    m_anchors.swap(anchors);
}

QList<PendingFormats::Part> PendingFormats::unappliedParts() const
{
    QList<Part> parts;
    // Each range is cut at the anchors, so that one shift holds for a whole part: [0, 10) with the
    // anchor given 5, document 8 gives [0, 5) moved by 0 and [5, 10) moved by 3.
    for (const ColoringWindow &range : m_unapplied.ranges()) {
        int begin = range.begin;
        auto anchor = std::partition_point(
            m_anchors.cbegin(), m_anchors.cend(), [begin](const Anchor &a) { return a.given <= begin; });
        while (begin < range.end) {
            const int end = anchor == m_anchors.cend() ? range.end : qMin(range.end, anchor->given);
            // Two insertions at one place leave two anchors with the same given position, and
            // nothing between them.
            if (begin < end)
                parts.append({ begin, end, toDocument(begin) - begin });
            begin = end;
            if (anchor != m_anchors.cend())
                ++anchor;
        }
    }
    return parts;
}

bool PendingFormats::lacks(int from, int to) const
{
    // Without anchors both kinds of position are the same, so the ranges are compared as they are,
    // with no parts built.
    if (m_anchors.isEmpty()) {
        return std::any_of(m_unapplied.ranges().cbegin(), m_unapplied.ranges().cend(),
            [&](const ColoringWindow &r) { return r.end > from && r.begin < to; });
    }
    const QList<Part> parts = unappliedParts();
    return std::any_of(parts.cbegin(), parts.cend(),
        [&](const Part &p) { return p.end + p.moved > from && p.begin + p.moved < to; });
}

QList<PendingFormats::Step> PendingFormats::take(int from, int to)
{
    // The parts of [from, to) the document lacks, in positions of the given text.
    QList<Part> parts;
    for (const Part &part : unappliedParts()) {
        const int begin = qMax(from - part.moved, part.begin);
        const int end = qMin(to - part.moved, part.end);
        if (begin < end)
            parts.append({ begin, end, part.moved });
    }
    if (parts.isEmpty())
        return {};
    // Taken parts are struck off, so asking again for the same stretch returns nothing: the caller
    // must apply what it gets.
    for (const Part &part : std::as_const(parts))
        m_unapplied.remove(part.begin, part.end);
    m_partlyApplied = true;

    QList<Step> steps;
    // The steps come back in the order added, even those with nothing in the stretch, and must be
    // applied in that order for the later one to win.
    for (const Given &given : std::as_const(m_steps)) {
        Step step;
        step.font = given.font;
        step.fontName = given.fontName;
        step.fontSize = given.fontSize;
        for (const Part &part : std::as_const(parts)) {
            if (given.font) {
                for (const ColoringWindow &stretch : given.stretches) {
                    // Clipped in given positions, then shifted: a part [5, 10) moved by 3 and a
                    // stretch [7, 20) give [10, 13) in the document.
                    const int begin = qMax(part.begin, stretch.begin);
                    const int end = qMin(part.end, stretch.end);
                    if (begin < end)
                        step.fontRanges.append({ begin + part.moved, end + part.moved });
                }
            } else {
                for (ColorSpan span : spansWithin(given.colors, part.begin, part.end)) {
                    span.start += part.moved;
                    step.colors.append(span);
                }
            }
        }
        steps.append(step);
    }
    return steps;
}
