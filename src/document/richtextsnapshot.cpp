#include "richtextsnapshot.h"

namespace {

template<typename RunList, typename Run>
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

quint32 FormatTable::indexOf(const FormatRun &format)
{
    if (m_last < m_formats.size() && m_formats[m_last].sameFormat(format))
        return m_last;
    const Key key { format.color, format.fontSize, format.fontName };
    auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        FormatRun stored = format;
        stored.length = 0;
        m_formats.append(stored);
        found = m_index.insert(key, quint32(m_formats.size() - 1));
    }
    m_last = *found;
    return m_last;
}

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

template<typename Visit>
void RichTextSnapshot::forEachRun(const Chunk &chunk, int from, int to, Visit visit)
{
    int start = 0;
    for (const Run &run : chunk.runs) {
        const int a = qMax(from, start), b = qMin(to, start + run.length);
        if (a < b)
            visit(b - a, run.format);
        start += run.length;
    }
}

void RichTextSnapshot::appendRange(const Chunk &chunk, int from, int to, Chunk &out) const
{
    out.text += QStringView(chunk.text).mid(from, to - from);
    forEachRun(chunk, from, to, [&out](int length, quint32 format) {
        appendMerged<QList<Run>, Run>(out.runs, { length, format },
                                      [](const Run &x, const Run &y) { return x.format == y.format; });
    });
}

void RichTextSnapshot::appendRange(const Chunk &chunk, int from, int to, RichText &out) const
{
    out.text += QStringView(chunk.text).mid(from, to - from);
    forEachRun(chunk, from, to, [this, &out](int length, quint32 format) {
        appendMerged<QList<FormatRun>, FormatRun>(out.runs, m_formats->format(format, length),
                                                  [](const FormatRun &x, const FormatRun &y) { return x.sameFormat(y); });
    });
}

RichTextSnapshot RichTextSnapshot::replaced(int position, int removed, const RichText &content) const
{
    position = qBound(0, position, m_length);
    removed = qBound(0, removed, m_length - position);

    // The chunks [first, last] hold the replaced range, or the place of an insertion.
    const auto sizeOf = [this](qsizetype index) { return int(m_chunks[index]->text.size()); };
    qsizetype first = 0;
    int firstStart = 0;
    while (first + 1 < m_chunks.size() && firstStart + sizeOf(first) <= position) {
        firstStart += sizeOf(first);
        ++first;
    }
    qsizetype last = first;
    int lastStart = firstStart;
    while (last + 1 < m_chunks.size() && lastStart + sizeOf(last) < position + removed) {
        lastStart += sizeOf(last);
        ++last;
    }

    Chunk joined;
    if (first < m_chunks.size())
        appendRange(*m_chunks[first], 0, position - firstStart, joined);
    joined.text += content.text;
    int covered = 0;
    for (const FormatRun &run : content.runs) {
        const int length = qMin(run.length, int(content.text.size()) - covered);
        appendMerged<QList<Run>, Run>(joined.runs, { length, m_formats->indexOf(run) },
                                      [](const Run &x, const Run &y) { return x.format == y.format; });
        covered += length;
    }
    // Characters the content's runs leave without a format take the default one.
    if (covered < content.text.size())
        appendMerged<QList<Run>, Run>(joined.runs, { int(content.text.size()) - covered, m_formats->indexOf({}) },
                                      [](const Run &x, const Run &y) { return x.format == y.format; });
    if (last < m_chunks.size())
        appendRange(*m_chunks[last], position + removed - lastStart, int(m_chunks[last]->text.size()), joined);

    RichTextSnapshot result(m_formats);
    result.m_length = m_length - removed + int(content.text.size());
    result.m_chunks.reserve(m_chunks.size() + joined.text.size() / ChunkSize + 1);
    result.m_chunks.append(m_chunks.mid(0, first));
    // What the edit touched becomes chunks of equal size, none larger than ChunkSize, in one walk of its runs.
    const int total = int(joined.text.size());
    const int pieces = (total + ChunkSize - 1) / ChunkSize;
    qsizetype run = 0;
    int usedOfRun = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        const int from = int(qint64(total) * piece / pieces);
        const int to = int(qint64(total) * (piece + 1) / pieces);
        auto *chunk = new Chunk;
        chunk->text = joined.text.mid(from, to - from);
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
        result.m_chunks.append(ChunkPointer(chunk));
    }
    if (last + 1 < m_chunks.size())
        result.m_chunks.append(m_chunks.mid(last + 1));
    return result;
}

RichText RichTextSnapshot::extract(int position, int length) const
{
    RichText out;
    position = qBound(0, position, m_length);
    const int end = qBound(position, position + length, m_length);
    int start = 0;
    for (const ChunkPointer &chunk : m_chunks) {
        const int chunkEnd = start + int(chunk->text.size());
        if (chunkEnd > position && start < end)
            appendRange(*chunk, qMax(position, start) - start, qMin(end, chunkEnd) - start, out);
        if (chunkEnd >= end)
            break;
        start = chunkEnd;
    }
    return out;
}
