#pragma once

#include "rangeset.h"
#include "taglist.h"

#include <optional>

// The whole-text pass at the cost of what it changes. It keeps the tags of the whole text up to date,
// and the stretches whose colours may differ from the ones the pass gives: everywhere else the text
// already has the pass's colours, so the pass need colour only those stretches.
class WholeTextColoring {
public:
    int length() const { return m_tags.length(); }
    // [position, position + removed) of the text became [position, position + added); text is the
    // whole new text.
    void textChanged(const TextSource &text, int position, int removed, int added);
    // Something other than the whole-text pass may have changed the colours of [from, to).
    void colorsChanged(int from, int to);
    // The whole-text pass: its colours over every stretch that may differ from them, in order. The
    // caller gives the text these colours; afterwards the whole text has the pass's colours.
    QList<ColorSpan> pass(TagColors colors);

    const TagList &tags() const { return m_tags; }

private:
    TagList m_tags;
    RangeSet m_stale;
    // The colours of the last pass; other colours make every tag stale.
    std::optional<TagColors> m_colors;
};
