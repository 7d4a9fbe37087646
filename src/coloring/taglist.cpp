#include "taglist.h"

#include "textsource.h"

#include <algorithm>

namespace {

constexpr qsizetype ChunkTags = 512;
constexpr quint32 Black = 0;

} // namespace

TagList::Tag TagList::tagAt(Index index) const
{
    const Chunk &chunk = m_chunks[index.chunk];
    Tag tag = chunk.tags[index.tag];
    tag.open += chunk.offset;
    tag.close += chunk.offset;
    return tag;
}

TagList::Index TagList::firstClosingAtOrAfter(int position) const
{
    const auto chunk = std::partition_point(m_chunks.cbegin(), m_chunks.cend(),
        [position](const Chunk &c) { return c.tags.last().close + c.offset < position; });
    if (chunk == m_chunks.cend())
        return { m_chunks.size(), 0 };
    const auto tag = std::partition_point(chunk->tags.cbegin(), chunk->tags.cend(),
        [&](const Tag &t) { return t.close + chunk->offset < position; });
    return { chunk - m_chunks.cbegin(), tag - chunk->tags.cbegin() };
}

ColoringWindow TagList::update(const TextSource &text, int position, int removed, int added)
{
    const int oldLength = m_length;
    const int newLength = text.length();
    // The editor may count its final line break in a change; the lengths decide what changed.
    int p = qBound(0, position, oldLength);
    int r = qBound(0, removed, oldLength - p);
    int n = newLength - oldLength + r;
    if (n < 0 || added < 0) {
        p = 0;
        r = oldLength;
        n = newLength;
    }
    m_length = newLength;
    const int delta = n - r;
    const int editEnd = p + n;
    const int oldTail = m_tail;

    // Tags that close before the edit stay. The search resumes inside the tag the edit falls in, or
    // after the "<" that had no ">", or at the edit.
    const Index first = firstClosingAtOrAfter(p);
    int open = -1;
    if (!atEnd(first) && tagAt(first).open < p)
        open = tagAt(first).open;
    else if (atEnd(first) && oldTail >= 0 && oldTail < p)
        open = oldTail;
    const bool resumedInTail = atEnd(first) && open >= 0;
    const int changedFrom = open >= 0 ? open : p;

    // Past the edit the text is the old one, so the search soon meets the old tags again: once it looks
    // for a "<" where the old search did, or finds the "<" an old tag starts at, the rest is as before.
    QList<Tag> fresh;
    Index keep { m_chunks.size(), 0 };
    int tail = -1;
    int changedTo = newLength;
    const auto shiftedOldTail = [&] { return oldTail >= 0 ? oldTail + delta : -1; };
    int pos = p;
    while (true) {
        if (open < 0) {
            int bound = editEnd;
            if (pos >= editEnd) {
                const int oldPos = pos - delta;
                const Index next = firstClosingAtOrAfter(oldPos);
                if (atEnd(next)) {
                    if (oldTail < 0 || oldTail >= oldPos) {
                        // The old search looked for a "<" here too.
                        tail = shiftedOldTail();
                        changedTo = pos;
                        break;
                    }
                    // The old search was past its last "<", with no ">" after: none follows here either.
                    tail = text.indexOf(u'<', pos);
                    changedTo = pos;
                    break;
                }
                const Tag old = tagAt(next);
                if (old.open >= oldPos) {
                    keep = next;
                    tail = shiftedOldTail();
                    changedTo = pos;
                    break;
                }
                // Inside an old tag: just past its ">" the old search looked for a "<" again.
                bound = old.close + delta + 1;
            }
            const int found = text.indexOf(u'<', pos, bound);
            if (found < 0) {
                pos = bound;
                continue;
            }
            if (found >= editEnd) {
                const int oldOpen = found - delta;
                const Index same = firstClosingAtOrAfter(oldOpen);
                if (!atEnd(same) && tagAt(same).open == oldOpen) {
                    keep = same;
                    tail = shiftedOldTail();
                    changedTo = found;
                    break;
                }
                if (atEnd(same)) {
                    // Past the old search's last "<", which no ">" followed: this "<" has none either.
                    tail = found;
                    changedTo = found;
                    break;
                }
            }
            open = found;
            pos = found + 1;
        } else {
            int close = -1;
            if (pos < editEnd) {
                close = text.indexOf(u'>', pos, editEnd);
                if (close < 0) {
                    pos = editEnd;
                    continue;
                }
            } else if (resumedInTail && fresh.isEmpty()) {
                // The old text had no ">" after this "<", and the edit brought none.
                tail = open;
                changedTo = editEnd;
                break;
            } else {
                close = text.indexOf(u'>', pos);
                if (close < 0) {
                    tail = open;
                    changedTo = newLength;
                    break;
                }
            }
            fresh.append({ open, close, text.at(open + 1) == u'!' });
            open = -1;
            pos = close + 1;
        }
    }
    replace(first, keep, fresh, delta);
    m_tail = tail;
    return { changedFrom, qMax(changedTo, editEnd) };
}

void TagList::replace(Index from, Index to, const QList<Tag> &fresh, int delta)
{
    if (!atEnd(from) && from.chunk == to.chunk
        && m_chunks[from.chunk].tags.size() + fresh.size() <= 2 * ChunkTags) {
        // Within one chunk, as most edits are: its later tags move, and the ones after the edit change.
        Chunk &chunk = m_chunks[from.chunk];
        for (qsizetype i = to.tag; i < chunk.tags.size(); ++i) {
            chunk.tags[i].open += delta;
            chunk.tags[i].close += delta;
        }
        chunk.tags.remove(from.tag, to.tag - from.tag);
        QList<Tag> stored = fresh;
        for (Tag &tag : stored) {
            tag.open -= chunk.offset;
            tag.close -= chunk.offset;
        }
        chunk.tags.insert(from.tag, stored.size(), Tag());
        std::copy(stored.cbegin(), stored.cend(), chunk.tags.begin() + from.tag);
        for (qsizetype c = from.chunk + 1; c < m_chunks.size(); ++c)
            m_chunks[c].offset += delta;
        if (chunk.tags.isEmpty())
            m_chunks.removeAt(from.chunk);
        return;
    }
    const auto appendShifted
        = [](QList<Tag> &out, const Chunk &chunk, qsizetype begin, qsizetype end, int shift) {
              for (qsizetype i = begin; i < end; ++i) {
                  const Tag &tag = chunk.tags[i];
                  out.append({ tag.open + shift, tag.close + shift, tag.comment });
              }
          };
    QList<Tag> merged;
    if (!atEnd(from))
        appendShifted(merged, m_chunks[from.chunk], 0, from.tag, m_chunks[from.chunk].offset);
    merged.append(fresh);
    if (!atEnd(to)) {
        const Chunk &chunk = m_chunks[to.chunk];
        appendShifted(merged, chunk, to.tag, chunk.tags.size(), chunk.offset + delta);
    }
    for (qsizetype c = to.chunk + 1; c < m_chunks.size(); ++c)
        m_chunks[c].offset += delta;

    // The chunks from the first touched to the last are rebuilt; a small remainder takes in its neighbour.
    qsizetype removedFrom = qMin(from.chunk, m_chunks.size());
    qsizetype removedTo = atEnd(to) ? m_chunks.size() : to.chunk + 1;
    if (merged.size() < ChunkTags / 4 && removedTo < m_chunks.size()) {
        const Chunk &next = m_chunks[removedTo];
        appendShifted(merged, next, 0, next.tags.size(), next.offset);
        ++removedTo;
    }
    m_chunks.remove(removedFrom, removedTo - removedFrom);
    const qsizetype pieces = (merged.size() + ChunkTags - 1) / ChunkTags;
    for (qsizetype piece = 0; piece < pieces; ++piece) {
        const qsizetype begin = merged.size() * piece / pieces;
        const qsizetype end = merged.size() * (piece + 1) / pieces;
        m_chunks.insert(removedFrom + piece, Chunk { 0, merged.mid(begin, end - begin) });
    }
}

QList<ColorSpan> TagList::colorSpans(int from, int to, TagColors colors) const
{
    from = qBound(0, from, m_length);
    to = qBound(from, to, m_length);
    QList<ColorSpan> spans;
    const auto add = [&](int start, int end, quint32 color) {
        start = qMax(start, from);
        end = qMin(end, to);
        if (start >= end)
            return;
        if (!spans.isEmpty() && spans.last().color == color
            && spans.last().start + spans.last().length == start)
            spans.last().length += end - start;
        else
            spans.append({ start, end - start, color });
    };
    int position = from;
    for (Index i = firstClosingAtOrAfter(from); !atEnd(i);) {
        const Tag tag = tagAt(i);
        if (tag.open >= to)
            break;
        add(position, tag.open, Black);
        add(tag.open, tag.close + 1, tag.comment ? colors.comments : colors.tags);
        position = tag.close + 1;
        if (++i.tag == m_chunks[i.chunk].tags.size()) {
            ++i.chunk;
            i.tag = 0;
        }
    }
    add(position, to, Black);
    return spans;
}

QList<TagList::Tag> TagList::tags() const
{
    QList<Tag> all;
    for (const Chunk &chunk : m_chunks) {
        for (const Tag &tag : chunk.tags)
            all.append({ tag.open + chunk.offset, tag.close + chunk.offset, tag.comment });
    }
    return all;
}
