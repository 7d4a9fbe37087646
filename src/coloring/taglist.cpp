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

// One update's search of the new text, from where the edit may have changed a tag to where it meets
// the old tags again. Past the edit the text is the old one, so the search soon meets the old tags: once
// it looks for a "<" where the old search did, or finds the "<" an old tag starts at, the rest is as
// before.
struct TagList::Rescan {
    Rescan(const TagList &tags, const TextSource &newText, const TextEdit &edit)
        : list(tags)
        , text(newText)
        , delta(edit.added - edit.removed)
        , editEnd(edit.position + edit.added)
        , oldTail(tags.m_tail)
        , pos(edit.position)
        , keep { tags.m_chunks.size(), 0 }
    {
    }

    const TagList &list;
    const TextSource &text;
    const int delta;
    const int editEnd;
    const int oldTail;
    // A "<" whose ">" is sought, or -1 while a "<" is.
    int open = -1;
    int pos = 0;
    // The search resumed at the old text's last "<", which had no ">" after it.
    bool resumedInTail = false;

    // What it found: the new tags, the first old tag that stays, the new tail and where changes end.
    QList<Tag> fresh;
    Index keep;
    int tail = -1;
    int changedTo = 0;

    void run()
    {
        while (open < 0 ? findOpening() : findClosing()) { }
    }

private:
    int shiftedOldTail() const { return oldTail >= 0 ? oldTail + delta : -1; }
    bool stop(int changed, int newTail)
    {
        changedTo = changed;
        tail = newTail;
        return false;
    }
    // Each returns whether the search goes on.
    bool findOpening();
    bool findClosing();
};

bool TagList::Rescan::findOpening()
{
    int bound = editEnd;
    if (pos >= editEnd) {
        const int oldPos = pos - delta;
        const Index next = list.firstClosingAtOrAfter(oldPos);
        if (list.atEnd(next)) {
            // The old search looked for a "<" here too, or was past its last "<", with no ">" after it:
            // then none follows here either.
            return oldTail < 0 || oldTail >= oldPos ? stop(pos, shiftedOldTail())
                                                    : stop(pos, text.indexOf(u'<', pos));
        }
        const Tag old = list.tagAt(next);
        if (old.open >= oldPos) {
            keep = next;
            return stop(pos, shiftedOldTail());
        }
        // Inside an old tag: just past its ">" the old search looked for a "<" again.
        bound = old.close + delta + 1;
    }
    const int found = text.indexOf(u'<', pos, bound);
    if (found < 0) {
        pos = bound;
        return true;
    }
    if (found >= editEnd) {
        const int oldOpen = found - delta;
        const Index same = list.firstClosingAtOrAfter(oldOpen);
        if (!list.atEnd(same) && list.tagAt(same).open == oldOpen) {
            keep = same;
            return stop(found, shiftedOldTail());
        }
        // Past the old search's last "<", which no ">" followed: this "<" has none either.
        if (list.atEnd(same))
            return stop(found, found);
    }
    open = found;
    pos = found + 1;
    return true;
}

bool TagList::Rescan::findClosing()
{
    int close = -1;
    if (pos < editEnd) {
        close = text.indexOf(u'>', pos, editEnd);
        if (close < 0) {
            pos = editEnd;
            return true;
        }
    } else if (resumedInTail && fresh.isEmpty()) {
        // The old text had no ">" after this "<", and the edit brought none.
        return stop(editEnd, open);
    } else {
        close = text.indexOf(u'>', pos);
        if (close < 0)
            return stop(text.length(), open);
    }
    fresh.append({ open, close, text.at(open + 1) == u'!' });
    open = -1;
    pos = close + 1;
    return true;
}

ColoringWindow TagList::update(const TextSource &text, const TextEdit &edit)
{
    m_length = text.length();
    Rescan rescan(*this, text, edit);
    // Tags that close before the edit stay. The search resumes inside the tag the edit falls in, or
    // after the "<" that had no ">", or at the edit.
    const Index first = firstClosingAtOrAfter(edit.position);
    if (!atEnd(first) && tagAt(first).open < edit.position)
        rescan.open = tagAt(first).open;
    else if (atEnd(first) && m_tail >= 0 && m_tail < edit.position)
        rescan.open = m_tail;
    rescan.resumedInTail = atEnd(first) && rescan.open >= 0;
    const int changedFrom = rescan.open >= 0 ? rescan.open : edit.position;
    rescan.run();
    replace(first, rescan.keep, rescan.fresh, rescan.delta);
    m_tail = rescan.tail;
    return { changedFrom, qMax(rescan.changedTo, rescan.editEnd) };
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
