/*
 * Reads and changes the character formats of a text document that holds extra breaks of its own.
 * Callers use real positions, which leave those breaks out; documentRange converts them to
 * document positions on the way in, and toReal converts results back. colorChanges and
 * fontDifferences find the stretches that differ from what is wanted, in the form that recolor and
 * setFont take, so that text already right need not be edited. read and applyRuns carry text and
 * formats as runs laid end to end.
 */
#include "documentformats.h"

#include "softbreaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Spans closer than this are compared in one walk over the fragments between them.
constexpr int WalkedGap = 256;
// Changes closer than this are made as one edit.
constexpr int GroupedGap = 4096;

QColor colorFromBgr(quint32 bgr)
{
    // Red is the lowest byte: 16711680 is 0xFF0000, which gives red 0, green 0 and blue 255.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &color)
{
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

FormatRun runOf(const QTextCharFormat &format, int length)
{
    FormatRun run;
    run.length = length;
    // A property the format does not set leaves the run's default in place.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        run.color = bgrFromColor(format.foreground().color());
    if (format.hasProperty(QTextFormat::FontPointSize))
        run.fontSize = qint16(format.fontPointSize());
    const QStringList families = format.fontFamilies().toStringList();
    // Only the first family is kept, so fallback families do not survive a read and a later
    // applyRuns.
    if (!families.isEmpty())
        run.fontName = families.first();
    return run;
}

QTextCharFormat formatOf(const FormatRun &run)
{
    QTextCharFormat format;
    format.setForeground(colorFromBgr(run.color));
    // A size of 0 or an empty name stands for "not set" and must not reach the format.
    if (run.fontSize > 0)
        format.setFontPointSize(run.fontSize);
    if (!run.fontName.isEmpty())
        format.setFontFamilies({ run.fontName });
    return format;
}

// The formats of one walk over the document, looked up once per distinct format. Format indices are
// small numbers; the fragments of a page share a handful of formats.
class FormatCache {
public:
    // The returned reference holds only until the next call, which may resize the list. The run's
    // length is 0, for the caller to fill in.
    const FormatRun &of(const QTextFragment &fragment)
    {
        const int index = fragment.charFormatIndex();
        if (index >= m_known.size()) {
            m_known.resize(index + 1, false);
            m_runs.resize(index + 1);
        }
        // A separate flag is needed because resizing also creates entries for indices not yet
        // looked up.
        if (!m_known[index]) {
            m_runs[index] = runOf(fragment.charFormat(), 0);
            m_known[index] = true;
        }
        return m_runs[index];
    }

private:
    QList<bool> m_known;
    QList<FormatRun> m_runs;
};

// Visits the fragments that reach into [from, to), in order, with their whole extent and format.
// Positions are counted along the walk: asking a block or fragment for its own is a tree search.
template <typename Visit> void forEachFragment(const QTextDocument *document, int from, int to, Visit visit)
{
    FormatCache formats;
    QTextBlock block = document->findBlock(from);
    for (int blockStart = block.position(); block.isValid() && blockStart < to; block = block.next()) {
        int pieceStart = blockStart;
        for (auto it = block.begin(); !it.atEnd() && pieceStart < to; ++it) {
            const QTextFragment piece = it.fragment();
            const int pieceEnd = pieceStart + piece.length();
            // The walk starts at the beginning of the block, so pieces that end at or before from
            // are passed over.
            if (pieceEnd > from)
                visit(pieceStart, pieceEnd, formats.of(piece));
            pieceStart = pieceEnd;
        }
        // A block's length includes its closing separator, which belongs to no fragment; adding up
        // the pieces would fall one short per block.
        blockStart += block.length();
    }
}

void appendRun(QList<FormatRun> &runs, const FormatRun &format, int length)
{
    // Neighbours of equal format grow into one run, so fragment borders do not show in the result.
    if (!runs.isEmpty() && runs.last().sameFormat(format)) {
        runs.last().length += length;
    } else {
        runs.append(format);
        runs.last().length = length;
    }
}

} // namespace

QColor DocumentFormats::colorOf(quint32 bgr)
{
    return colorFromBgr(bgr);
}

ColoringWindow DocumentFormats::documentRange(int from, int to) const
{
    const int begin = m_breaks.toDocument(from);
    // An empty range takes begin for both ends, so it stays empty whatever the end mapping would
    // give.
    return { begin, to > from ? m_breaks.toDocumentEnd(to) : begin };
}

RichText DocumentFormats::read(int from, int to) const
{
    RichText content;
    // The character count includes the document's final separator: a count of 100 with 3 breaks of
    // the document's own leaves 96 real characters.
    const int length = m_document->characterCount() - 1 - m_breaks.count();
    // Both ends are clamped to the text, and the end to no less than the start, so a reversed
    // range reads as empty.
    const ColoringWindow range
        = documentRange(qBound(0, from, length), qBound(qBound(0, from, length), to, length));
    FormatCache formats;
    QTextBlock block = m_document->findBlock(range.begin);
    // Positions are counted along the walk: asking a block or fragment for its own is a tree search.
    for (int blockStart = block.position(); block.isValid() && blockStart < range.end; block = block.next()) {
        // For a block at 100 and the range 103 to 110 this takes 7 characters from offset 3. For a
        // range that began at 90 it takes 10 from offset 0.
        content.text
            += QStringView(block.text())
                   .mid(qMax(0, range.begin - blockStart), range.end - qMax(range.begin, blockStart));
        int pieceStart = blockStart;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(range.begin, pieceStart);
            const int end = qMin(range.end, pieceStart + fragment.length());
            // Advances before the skip below, so that pieces outside the range still count.
            pieceStart += fragment.length();
            if (start >= end)
                continue;
            appendRun(content.runs, formats.of(fragment), end - start);
        }
        // The line break takes the format of the text before it; the document's own breaks are not text.
        const int lineBreak = blockStart + block.length() - 1;
        // The last block ends the document without a line break, so none is added for it.
        if (block.next().isValid() && lineBreak >= range.begin && lineBreak < range.end
            && !m_breaks.contains(lineBreak)) {
            content.text += u'\n';
            appendRun(content.runs, content.runs.isEmpty() ? FormatRun() : content.runs.last(), 1);
        }
        blockStart += block.length();
    }
    return content;
}

QList<ColorSpan> DocumentFormats::colorChanges(const QList<ColorSpan> &realSpans) const
{
    // The fragments lie in document positions, so the spans are converted before they are
    // compared.
    QList<ColorSpan> spans;
    spans.reserve(realSpans.size());
    for (const ColorSpan &span : realSpans) {
        const ColoringWindow range = documentRange(span.start, span.start + span.length);
        spans.append({ range.begin, range.end - range.begin, span.color });
    }
    // Spans far apart are walked apart, not with all the text between.
    QList<ColorSpan> changes;
    // Converts a differing piece back to real positions and joins it to the previous one where it
    // can: 10 to 15 and 15 to 20 in one colour become a single change of length 10. A piece made
    // up only of the document's own breaks comes out empty and is dropped.
    const auto addChange = [&](int start, int end, quint32 color) {
        start = m_breaks.toReal(start);
        end = m_breaks.toReal(end);
        if (start >= end)
            return;
        if (!changes.isEmpty() && changes.last().color == color
            && changes.last().start + changes.last().length == start)
            changes.last().length += end - start;
        else
            changes.append({ start, end - start, color });
    };
    // Groups spans by the gap between them, which needs them in ascending order. After a span that
    // ends at 300, one starting at 500 joins the group (gap 200), while one starting at 600 opens
    // the next (gap 300).
    for (qsizetype groupStart = 0; groupStart < spans.size();) {
        qsizetype groupEnd = groupStart + 1;
        while (groupEnd < spans.size()
            && spans[groupEnd].start - (spans[groupEnd - 1].start + spans[groupEnd - 1].length) < WalkedGap)
            ++groupEnd;
        qsizetype first = groupStart;
        forEachFragment(m_document, spans[groupStart].start,
            spans[groupEnd - 1].start + spans[groupEnd - 1].length,
            [&](int pieceStart, int pieceEnd, const FormatRun &format) {
                // Pieces come in ascending order, so a span that ends before this one is finished
                // with for good.
                while (first < groupEnd && spans[first].start + spans[first].length <= pieceStart)
                    ++first;
                // Uses its own index, because a span may go on into the next piece and first must
                // still point to it.
                for (qsizetype k = first; k < groupEnd && spans[k].start < pieceEnd; ++k) {
                    // Text that already has the wanted colour produces no change, and so no edit
                    // later.
                    if (format.color != spans[k].color)
                        addChange(qMax(spans[k].start, pieceStart),
                            qMin(spans[k].start + spans[k].length, pieceEnd), spans[k].color);
                }
            });
        groupStart = groupEnd;
    }
    return changes;
}

void DocumentFormats::recolor(const QList<ColorSpan> &changes)
{
    // With no changes there is no first one to read below, and no edit block is opened.
    if (changes.isEmpty())
        return;
    QTextCursor cursor(m_document);
    // Changes near each other are one edit, whose lines are laid out once; changes far apart are
    // edits of their own, so that neither the layout nor the history sees all the text between.
    cursor.beginEditBlock();
    int editEnd = changes.first().start;
    for (const ColorSpan &change : changes) {
        // With the last change ending at 1000, one starting at 5095 stays in the same edit and one
        // at 5096 begins a new one. The changes must be in ascending order for this gap to mean
        // anything.
        if (change.start - editEnd >= GroupedGap) {
            cursor.endEditBlock();
            cursor.beginEditBlock();
        }
        // Only the foreground is set, so merging leaves fonts and sizes as they are.
        QTextCharFormat format;
        format.setForeground(colorFromBgr(change.color));
        const ColoringWindow range = documentRange(change.start, change.start + change.length);
        cursor.setPosition(range.begin);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
        editEnd = change.start + change.length;
    }
    cursor.endEditBlock();
}

QList<ColoringWindow> DocumentFormats::fontDifferences(
    int from, int to, const QString &name, qint16 size) const
{
    QList<ColoringWindow> differing;
    const ColoringWindow range = documentRange(from, to);
    forEachFragment(m_document, range.begin, range.end, [&](int start, int end, const FormatRun &run) {
        // A size of 0 or less means that any size will do, and only the name is compared.
        if (run.fontName == name && (size <= 0 || run.fontSize == size))
            return;
        // The visitor receives whole fragments, which may reach beyond the range, so both ends are
        // cut to it.
        start = m_breaks.toReal(qMax(start, range.begin));
        end = m_breaks.toReal(qMin(end, range.end));
        if (start >= end)
            return;
        // Touching stretches are joined: 5 to 9 and 9 to 12 become 5 to 12.
        if (!differing.isEmpty() && differing.last().end == start)
            differing.last().end = end;
        else
            differing.append({ start, end });
    });
    return differing;
}

void DocumentFormats::setFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size)
{
    // Returning here avoids an edit block when every font is already right.
    if (stretches.isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies({ name });
    // Without a size the merge changes the family alone; the colours stay in either case.
    if (size > 0)
        format.setFontPointSize(size);
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();
    for (const ColoringWindow &stretch : stretches) {
        const ColoringWindow range = documentRange(stretch.begin, stretch.end);
        cursor.setPosition(range.begin);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void DocumentFormats::applyRuns(int from, const QList<FormatRun> &runs)
{
    QTextCursor cursor(m_document);
    // Stays valid throughout the loop, since only formats change and never the text.
    const int length = m_document->characterCount() - 1 - m_breaks.count();
    int position = from;
    for (const FormatRun &run : runs) {
        // Runs follow one another from the start position: from 10, lengths 5 and 7 cover 10 to 15
        // and 15 to 22. In a text of 20 characters the second stops at 20.
        const int end = qMin(position + run.length, length);
        const ColoringWindow range = documentRange(position, end);
        cursor.setPosition(range.begin);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        // Replaces the whole format instead of merging, so nothing of the earlier one shows
        // through where the run leaves a size or font unset.
        cursor.setCharFormat(formatOf(run));
        position = end;
    }
}
