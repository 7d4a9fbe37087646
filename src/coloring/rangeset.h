#pragma once

#include "tagcoloring.h"

#include <QList>

// Stretches of a text, in order and apart, that follow the edits of the text.
class RangeSet {
public:
    bool isEmpty() const { return m_ranges.isEmpty(); }
    const QList<ColoringWindow> &ranges() const { return m_ranges; }
    void clear() { m_ranges.clear(); }

    void add(int from, int to);
    // Takes [from, to) out of every stretch.
    void remove(int from, int to);
    // [position, position + removed) became [position, position + added): later stretches move, and a
    // stretch that held part of the removed text now holds the added text.
    void edit(int position, int removed, int added);

private:
    QList<ColoringWindow> m_ranges;
};
