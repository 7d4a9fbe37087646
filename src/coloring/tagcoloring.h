#pragma once

#include <QList>

class TextSource;

// The stretch the colouring pass resets and recolours: [begin, end).
struct ColoringWindow {
    int begin = 0;
    int end = 0;

    bool operator==(const ColoringWindow &) const = default;
};

struct ColorSpan {
    int start = 0;
    int length = 0;
    quint32 color = 0; // blue-green-red

    bool operator==(const ColorSpan &) const = default;
};

struct TagColors {
    quint32 tags = 0;
    quint32 comments = 0;

    bool operator==(const TagColors &) const = default;
};

// The window around the caret: from about 100 characters back to a "<", forward to the first ">" at or
// after the character before the caret. A start of 0 means the whole text.
ColoringWindow coloringWindow(const TextSource &text, int start);

// The window after text went in at [from, caret): the caret's window, reaching back as far as the window of a
// caret at from, so that the new text is coloured whole however long it is.
ColoringWindow insertionWindow(const TextSource &text, int from, int caret);

// The colours the pass leaves: black over the window except its tags, and every tag the pass colours,
// including one that straddles the window's end or lies past it. Spans are in order and never overlap;
// characters outside them keep their colour.
QList<ColorSpan> colorTags(const TextSource &text, int start, TagColors colors);
// The same over a window given.
QList<ColorSpan> colorTags(const TextSource &text, ColoringWindow window, TagColors colors);
