#pragma once

#include "tagcoloring.h"
#include "textedit.h"

#include <QList>

class TextSource;

// The tags the whole-text pass finds, kept up to date as the text changes. Each tag runs from a "<" to
// the first ">" after it, and the next one starts at the first "<" after that ">". An edit can change
// only the tags from the one it falls in to the first ">" after it, so an update reads little more
// than the edit, whatever the length of the text.
class TagList {
public:
    struct Tag {
        int open = 0; // the "<"
        int close = 0; // the ">"
        bool comment = false; // begins with "<!"

        bool operator==(const Tag &) const = default;
    };

    int length() const { return m_length; }
    // The edit (its lengths those of the text before and text, which is the whole text now: see
    // editBetween) changed the text. Returns the stretch of the new text whose colours may have changed.
    ColoringWindow update(const TextSource &text, const TextEdit &edit);
    // The colours the whole-text pass gives [from, to): black with its tags and comments, in order.
    QList<ColorSpan> colorSpans(int from, int to, TagColors colors) const;
    QList<Tag> tags() const;

private:
    // Tags in order, a few hundred to a chunk, so that an edit shifts the positions of later chunks
    // instead of every later tag. A tag's position is its stored one plus its chunk's offset.
    struct Chunk {
        int offset = 0;
        QList<Tag> tags;
    };
    struct Index {
        qsizetype chunk = 0;
        qsizetype tag = 0;
    };

    struct Rescan;

    Index firstClosingAtOrAfter(int position) const;
    bool atEnd(Index index) const { return index.chunk >= m_chunks.size(); }
    Tag tagAt(Index index) const;
    // Tags [from, to) become fresh; the tags from to on move by delta.
    void replace(Index from, Index to, const QList<Tag> &fresh, int delta);

    QList<Chunk> m_chunks;
    int m_length = 0;
    // A "<" after the last tag, with no ">" after it, or -1: where the pass's search ended.
    int m_tail = -1;
};
