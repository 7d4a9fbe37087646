/*
 * Picks a stretch of text around the caret, then scans it forward from "<" to ">" to list black
 * and tag-coloured spans. The overload taking a start works out the window and hands it to the
 * other, which does the scan. Nothing is kept between calls.
 */
#include "tagcoloring.h"

#include "textsource.h"

namespace {

constexpr int LookBack = 100;
constexpr quint32 Black = 0;

} // namespace

ColoringWindow coloringWindow(const TextSource &text, int start)
{
    const int length = text.length();
    if (start <= 0)
        return { 0, length };
    const int caret = qMin(start, length);
    ColoringWindow window;
    // A caret at 150 searches back from 49; with no "<" there, the -1 is raised to 0.
    if (caret > LookBack)
        window.begin = qMax(0, text.lastIndexOf(u'<', caret - LookBack - 1));
    const int close = text.indexOf(u'>', caret - 1);
    window.end = close < 0 ? length : close + 1;
    return window;
}

ColoringWindow insertionWindow(const TextSource &text, int from, int caret)
{
    ColoringWindow window = coloringWindow(text, caret);
    window.begin = qMin(window.begin, coloringWindow(text, from).begin);
    return window;
}

QList<ColorSpan> colorTags(const TextSource &text, int start, TagColors colors)
{
    return colorTags(text, coloringWindow(text, start), colors);
}

QList<ColorSpan> colorTags(const TextSource &text, ColoringWindow window, TagColors colors)
{
    QList<ColorSpan> spans;
    const auto addSpan = [&spans](int from, int to, quint32 color) {
        if (from < to)
            spans.append({ from, to - from, color });
    };

    int uncolored = window.begin; // the first window position no span holds yet
    int position = window.begin;
    while (true) {
        const int open = text.indexOf(u'<', position);
        if (open < 0)
            break;
        const int close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        addSpan(uncolored, qMin(open, window.end), Black);
        // The ">" found lies after open, so open + 1 is within the text.
        const bool comment = text.at(open + 1) == u'!';
        addSpan(open, close + 1, comment ? colors.comments : colors.tags);
        uncolored = close + 1;
        position = close + 1;
        // Tested only after colouring, so a tag that reaches past the window's end is still
        // coloured whole.
        if (position > window.end)
            break;
    }
    addSpan(uncolored, window.end, Black);
    return spans;
}
