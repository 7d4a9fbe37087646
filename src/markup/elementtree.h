#pragma once

#include "treebuilder.h"

#include <optional>

class TextSource;

// The open elements at any place of a text, kept cheap to ask as the text changes: the states of the
// tree are remembered every few dozen tokens, so that a question reads only from the nearest one.
// After an edit the states past it are kept as they were; a later read that arrives at one of them
// in the same state takes all that follow as still right, so an edit seldom costs a read to the end.
class ElementTree {
public:
    // [position, position + removed) of the text became [position, position + added).
    void textChanged(int position, int removed, int added);
    void clear();

    struct Place {
        TreeState state; // after every token that ends at or before the position
        MarkupToken around; // the token the position is inside, or Kind::None
        MarkupToken before; // the last token ending at or before the position, or Kind::None
        MarkupToken after; // the first token starting at or after the position, when none is around
    };
    Place placeAt(const TextSource &text, int position);
    // What closes the element at depth of state, read from state on. Empty when that takes more than
    // maxSteps tokens past what is known (maxSteps < 0: no limit).
    std::optional<TreeEvent> closing(
        const TextSource &text, const TreeState &state, qsizetype depth, int maxSteps = -1);
    // Reads up to steps tokens past what is known; returns whether the whole text is known.
    bool prepare(const TextSource &text, int steps);
    bool prepared() const { return m_reachedEnd && (m_kept.isEmpty() || m_keptValid); }

private:
    // The position a kept state holds in old positions has now, or -1 when an edit touched it.
    int mapped(int position) const;
    // The known states first, then the kept ones: point i of them all, as held, and in the text's
    // positions.
    qsizetype count() const { return m_known.size() + m_kept.size(); }
    qsizetype validCount() const { return m_known.size() + (m_keptValid ? m_kept.size() : 0); }
    bool isKept(qsizetype i) const { return i >= m_known.size(); }
    const TreeState &held(qsizetype i) const;
    int positionOf(qsizetype i) const { return isKept(i) ? mapped(held(i).position) : held(i).position; }
    OpenElement elementAt(qsizetype i, qsizetype depth) const;
    TreeState pointAt(qsizetype i) const;
    // The first n kept states become known ones, in the text's positions.
    void takeKept(qsizetype n);
    bool matchesKept(const TreeState &kept, const TreeState &state) const;
    // A state a read has arrived at, past the known ones: kept every so many steps, or where it
    // meets a state kept from before the edits.
    void arrived(const TreeState &state, int &steps);
    // The number of valid points before position.
    qsizetype validBefore(int position) const;

    // States known to be right for the text, in its positions, in order.
    QList<TreeState> m_known;
    // States past them kept from before the edits, last first (the next one is m_kept.last()), held in
    // old positions that mapped() turns into the text's: an edit and the read that finds them unchanged
    // then cost nothing per state.
    QList<TreeState> m_kept;
    // Whether a read has met the kept states again: then they are right too.
    bool m_keptValid = false;
    int m_keepBelow = 0;
    int m_shiftFrom = 0;
    int m_shift = 0;
    // The state where a read last met the kept ones again. An element that kept states hold in
    // positions an edit touched (mapped() gives -1) was open there too, at the same depth.
    TreeState m_anchor;
    // A kept state counts only past every edit.
    int m_dirtyEnd = 0;
    // Whether the states reach the end of the text.
    bool m_reachedEnd = false;
    // The last place asked for, while the text has not changed: the marks and the completion at the
    // caret ask for the same one after every key.
    std::optional<std::pair<int, Place>> m_lastPlace;
};
