/*
 * Holds a text and its formats as groups of small chunks, so that an edited copy shares with its
 * source the groups the edit didn't touch. The replaced method returns a new snapshot and leaves
 * its own text as it was: it gathers the edited stretch into one Joined, then split and grouped
 * cut that into fresh pieces. When the text stays the same and formats alone differ, it hands over
 * to restyled, which keeps the text too. Chunks store formats as numbers from a FormatTable that a
 * snapshot shares with those derived from it; extract turns the numbers back into full formats.
 */
#include "richtextsnapshot.h"

namespace {

// A format stored ninth or later is found through m_index, unless it was the last one asked for.
constexpr qsizetype FewFormats = 8;

// Drops empty runs and lengthens the last run when the format repeats: 3 characters and then 2 of
// the same format become one run of 5. Callers spell out the template arguments because a lambda
// converts to the function pointer but can't be deduced as one.
template <typename RunList, typename Run>
void appendMerged(RunList &runs, const Run &run, bool (*same)(const Run &, const Run &))
{
    if (run.length <= 0)
        return;
    if (!runs.isEmpty() && same(runs.last(), run))
        runs.last().length += run.length;
    else
        runs.append(run);
}

} // namespace

// Numbers are handed out by appending, so a number already stored in a chunk keeps its meaning
// when new formats arrive.
quint32 FormatTable::indexOf(const FormatRun &format)
{
    // Runs in a row often ask for the same format. The size test covers a table that is still
    // empty.
    if (m_last < m_formats.size() && m_formats[m_last].sameFormat(format))
        return m_last;
    // A page has a handful of formats: looking at the first few is quicker than hashing a font name.
    for (qsizetype i = 0; i < m_formats.size() && i < FewFormats; ++i) {
        if (m_formats[i].sameFormat(format))
            return m_last = quint32(i);
    }
    const Key key { format.color, format.fontSize, format.fontName };
    auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        // Length is no part of a format: the stored entry has none, and format() fills in the one
        // asked for.
        FormatRun stored = format;
        stored.length = 0;
        m_formats.append(stored);
        found = m_index.insert(key, quint32(m_formats.size() - 1));
    }
    m_last = *found;
    return m_last;
}

// For a number outside the table, value() gives a default FormatRun, which then takes the length.
FormatRun FormatTable::format(quint32 index, int length) const
{
    FormatRun run = m_formats.value(qsizetype(index));
    run.length = length;
    return run;
}

RichTextSnapshot::RichTextSnapshot(std::shared_ptr<FormatTable> formats)
    : m_formats(std::move(formats))
{
}

// Visits the parts of runs inside [from, to), offsets within the chunk, cut at both ends. With
// runs of 4 and 6, the range 2 to 7 visits lengths 2 and 3.
template <typename Visit> void RichTextSnapshot::forEachRun(const Chunk &chunk, int from, int to, Visit visit)
{
    int start = 0;
    for (const Run &run : chunk.runs) {
        const int a = qMax(from, start), b = qMin(to, start + run.length);
        if (a < b)
            visit(b - a, run.format);
        start += run.length;
    }
}

void RichTextSnapshot::appendRange(const Chunk &chunk, int from, int to, Joined &out) const
{
    out.text += chunk.text.view().mid(from, to - from);
    forEachRun(chunk, from, to, [&out](int length, quint32 format) {
        appendMerged<QList<Run>, Run>(
            out.runs, { length, format }, [](const Run &x, const Run &y) { return x.format == y.format; });
    });
}

// Merging rejoins a run that was divided at a chunk's edge, so the caller sees no trace of the
// chunks.
void RichTextSnapshot::appendRange(const Chunk &chunk, int from, int to, RichText &out) const
{
    out.text += chunk.text.view().mid(from, to - from);
    forEachRun(chunk, from, to, [this, &out](int length, quint32 format) {
        appendMerged<QList<FormatRun>, FormatRun>(out.runs, m_formats->format(format, length),
            [](const FormatRun &x, const FormatRun &y) { return x.sameFormat(y); });
    });
}

// Finds the chunk for a position, and its start in the text. Where two chunks meet, pastPosition
// chooses the later one, otherwise the earlier: with two chunks of 10, position 10 gives the
// second or the first. A position at the very end falls to the last chunk; without groups the
// result points at no chunk, so the caller must check for that.
RichTextSnapshot::Place RichTextSnapshot::chunkAt(int position, bool pastPosition) const
{
    Place place;
    for (; place.group < m_groups.size(); ++place.group) {
        const Group &group = *m_groups[place.group];
        const bool last = place.group + 1 == m_groups.size();
        const int groupEnd = place.start + group.length;
        if (!last && (pastPosition ? groupEnd <= position : groupEnd < position)) {
            place.start = groupEnd;
            continue;
        }
        for (; place.chunk + 1 < group.chunks.size(); ++place.chunk) {
            const int chunkEnd = place.start + group.chunks[place.chunk]->text.size;
            if (pastPosition ? chunkEnd > position : chunkEnd >= position)
                break;
            place.start = chunkEnd;
        }
        return place;
    }
    return place;
}

// Cuts the joined text into near-equal chunks, none longer than ChunkSize. Were that 4, a text of
// 10 would give 3 pieces, of 3, 3 and 4. An empty text gives no chunk at all.
QList<RichTextSnapshot::ChunkPointer> RichTextSnapshot::split(const Joined &joined)
{
    QList<ChunkPointer> chunks;
    const int total = int(joined.text.size());
    const int pieces = (total + ChunkSize - 1) / ChunkSize;
    chunks.reserve(pieces);
    // The place in the runs carries over from piece to piece, so a run longer than a chunk
    // continues in the next one.
    qsizetype run = 0;
    int usedOfRun = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        // The product is taken in 64 bits, as total times piece can exceed an int in a long text.
        const int from = int(qint64(total) * piece / pieces);
        const int to = int(qint64(total) * (piece + 1) / pieces);
        auto *chunk = new Chunk;
        chunk->text = { joined.text, from, to - from };
        for (int left = to - from; left > 0 && run < joined.runs.size();) {
            const int take = qMin(left, joined.runs[run].length - usedOfRun);
            chunk->runs.append({ take, joined.runs[run].format });
            left -= take;
            usedOfRun += take;
            if (usedOfRun == joined.runs[run].length) {
                ++run;
                usedOfRun = 0;
            }
        }
        chunks.append(ChunkPointer(chunk));
    }
    return chunks;
}

// Spreads the chunks evenly, as split does with characters, and sums each group's length so that
// searches can step over whole groups. No chunks give no groups, which is how an empty text is
// held.
QList<RichTextSnapshot::GroupPointer> RichTextSnapshot::grouped(const QList<ChunkPointer> &chunks)
{
    QList<GroupPointer> groups;
    const qsizetype pieces = (chunks.size() + GroupSize - 1) / GroupSize;
    for (qsizetype piece = 0; piece < pieces; ++piece) {
        auto *group = new Group;
        group->chunks = chunks.mid(chunks.size() * piece / pieces,
            chunks.size() * (piece + 1) / pieces - chunks.size() * piece / pieces);
        for (const ChunkPointer &chunk : std::as_const(group->chunks))
            group->length += chunk->text.size;
        groups.append(GroupPointer(group));
    }
    return groups;
}

// The result covers the content's text exactly: runs reaching past its end are cut. Though const,
// this can add formats to the shared table.
QList<RichTextSnapshot::Run> RichTextSnapshot::runsOf(const RichText &content) const
{
    QList<Run> runs;
    int covered = 0;
    for (const FormatRun &run : content.runs) {
        const int length = qMin(run.length, int(content.text.size()) - covered);
        appendMerged<QList<Run>, Run>(runs, { length, m_formats->indexOf(run) },
            [](const Run &x, const Run &y) { return x.format == y.format; });
        covered += length;
    }
    // Characters the content's runs leave without a format take the default one.
    if (covered < content.text.size())
        appendMerged<QList<Run>, Run>(runs, { int(content.text.size()) - covered, m_formats->indexOf({}) },
            [](const Run &x, const Run &y) { return x.format == y.format; });
    return runs;
}

// Compares piece by piece in place, without building a string, and stops at the first difference.
// It is false too when the snapshot ends before the given text does.
bool RichTextSnapshot::holds(int position, const QString &text) const
{
    const int end = position + int(text.size());
    int start = 0;
    for (const GroupPointer &group : m_groups) {
        if (start + group->length <= position) {
            start += group->length;
            continue;
        }
        for (const ChunkPointer &chunk : group->chunks) {
            const int chunkEnd = start + chunk->text.size;
            const int a = qMax(position, start), b = qMin(end, chunkEnd);
            if (a < b
                && chunk->text.view().mid(a - start, b - a) != QStringView(text).mid(a - position, b - a))
                return false;
            if (chunkEnd >= end)
                return true;
            start = chunkEnd;
        }
    }
    return start >= end;
}

// Expects the content's text to equal what is already at position, which replaced checks through
// holds. Lengths and the division into chunks therefore stay as they are.
RichTextSnapshot RichTextSnapshot::restyled(int position, const RichText &content) const
{
    const QList<Run> fresh = runsOf(content);
    const int end = position + int(content.text.size());
    RichTextSnapshot result(m_formats);
    result.m_length = m_length;
    result.m_groups.reserve(m_groups.size());
    const auto merged = [](const Run &x, const Run &y) { return x.format == y.format; };
    // Progress through the new runs outlives a single chunk, as the range may span several chunks
    // and groups.
    qsizetype freshRun = 0;
    int usedOfFresh = 0;
    int start = 0;
    for (const GroupPointer &group : m_groups) {
        if (start + group->length <= position || start >= end) {
            result.m_groups.append(group);
            start += group->length;
            continue;
        }
        auto *rebuilt = new Group;
        rebuilt->length = group->length;
        rebuilt->chunks.reserve(group->chunks.size());
        for (const ChunkPointer &chunk : group->chunks) {
            const int chunkEnd = start + chunk->text.size;
            if (chunkEnd <= position || start >= end) {
                rebuilt->chunks.append(chunk);
                start = chunkEnd;
                continue;
            }
            // The chunk keeps its text, shared, and takes the new runs over its part of the range.
            auto *styled = new Chunk;
            styled->text = chunk->text;
            // The range within this chunk: for a chunk of 10 at the text's start and 3 characters
            // restyled from 4, a is 4 and b is 7. Old runs fill the parts before a and after b.
            const int a = qMax(position, start) - start;
            const int b = qMin(end, chunkEnd) - start;
            forEachRun(*chunk, 0, a, [&](int length, quint32 format) {
                appendMerged<QList<Run>, Run>(styled->runs, { length, format }, merged);
            });
            for (int left = b - a; left > 0 && freshRun < fresh.size();) {
                const int take = qMin(left, fresh[freshRun].length - usedOfFresh);
                appendMerged<QList<Run>, Run>(styled->runs, { take, fresh[freshRun].format }, merged);
                left -= take;
                usedOfFresh += take;
                if (usedOfFresh == fresh[freshRun].length) {
                    ++freshRun;
                    usedOfFresh = 0;
                }
            }
            forEachRun(*chunk, b, chunk->text.size, [&](int length, quint32 format) {
                appendMerged<QList<Run>, Run>(styled->runs, { length, format }, merged);
            });
            rebuilt->chunks.append(ChunkPointer(styled));
            start = chunkEnd;
        }
        result.m_groups.append(GroupPointer(rebuilt));
    }
    return result;
}

RichTextSnapshot RichTextSnapshot::replaced(int position, int removed, const RichText &content) const
{
    // Out-of-range arguments are cut to the text: in a text of 10, removing 5 from position 8
    // removes 2.
    position = qBound(0, position, m_length);
    removed = qBound(0, removed, m_length - position);
    // Only formats changed, as when a pass colours the text: the text stays shared.
    if (removed > 0 && removed == content.text.size() && holds(position, content.text))
        return restyled(position, content);

    // The chunks from first to last hold the replaced range, or the place of an insertion.
    const bool empty = m_groups.isEmpty();
    const Place first = chunkAt(position, true);
    // An insertion where two chunks meet finds the later chunk as first and the earlier as last;
    // taking the greater keeps last from lying before first.
    const Place last = empty ? first : std::max(first, chunkAt(position + removed, false));

    Joined joined;
    // Head, new content and tail are joined in this order. Replacing 2 characters at 4 with 3
    // others, in a single chunk of 10, joins 4, 3 and 4 into 11.
    if (!empty)
        appendRange(chunk(first), 0, position - first.start, joined);
    joined.text += content.text;
    for (const Run &run : runsOf(content))
        appendMerged<QList<Run>, Run>(
            joined.runs, run, [](const Run &x, const Run &y) { return x.format == y.format; });
    if (!empty)
        appendRange(chunk(last), position + removed - last.start, chunk(last).text.size, joined);

    // What the edit touched becomes new chunks; they and the untouched chunks of the first and last
    // groups become new groups, and every other group is shared.
    QList<ChunkPointer> touched;
    if (!empty)
        touched.append(m_groups[first.group]->chunks.mid(0, first.chunk));
    touched.append(split(joined));
    // First group after the edit to be shared whole; it moves on by one if the remainder takes
    // that group in.
    qsizetype groupsAfter = last.group + 1;
    if (!empty)
        touched.append(m_groups[last.group]->chunks.mid(last.chunk + 1));
    // A small remainder takes in the next group, so that edits never leave many small groups.
    if (touched.size() < GroupSize / 4 && groupsAfter < m_groups.size())
        touched.append(m_groups[groupsAfter++]->chunks);

    RichTextSnapshot result(m_formats);
    result.m_length = m_length - removed + int(content.text.size());
    result.m_groups.reserve(m_groups.size() + touched.size() / GroupSize + 1);
    result.m_groups.append(m_groups.mid(0, first.group));
    result.m_groups.append(grouped(touched));
    if (groupsAfter < m_groups.size())
        result.m_groups.append(m_groups.mid(groupsAfter));
    return result;
}

// The range is cut to the text: 10 characters from 15 in a text of 20 gives the last 5, and a
// negative length gives nothing.
RichText RichTextSnapshot::extract(int position, int length) const
{
    RichText out;
    position = qBound(0, position, m_length);
    const int end = qBound(position, position + length, m_length);
    int start = 0;
    for (const GroupPointer &group : m_groups) {
        if (start + group->length <= position) {
            start += group->length;
            continue;
        }
        for (const ChunkPointer &chunk : group->chunks) {
            const int chunkEnd = start + chunk->text.size;
            if (chunkEnd > position && start < end)
                appendRange(*chunk, qMax(position, start) - start, qMin(end, chunkEnd) - start, out);
            if (chunkEnd >= end)
                return out;
            start = chunkEnd;
        }
    }
    return out;
}
