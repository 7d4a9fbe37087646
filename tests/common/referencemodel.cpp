/*
 * Colours tags by plain searching, as a yardstick for faster code. A pass works out a window
 * around the caret, resets it to 0, then colours stretches from "<" to the next ">" until it is
 * past the window.
 */
#include "referencemodel.h"

namespace {

struct Window {
    int begin;
    int end;
};

Window computeWindow(const QString &text, int start)
{
    const int length = int(text.size());
    if (start == 0)
        return { 0, length };
    const int c = start;
    int begin = 0;
    // With the caret at 150 the search goes back from offset 49; if it finds no "<", the window
    // starts at 0.
    if (c > 100) {
        // 1-based positions c - 100 down to 1, that is offsets c - 101 down to 0.
        for (int p = c - 100; p >= 1; --p) {
            if (text[p - 1] == u'<') {
                begin = p - 1;
                break;
            }
        }
    }
    int end = length;
    for (int p = c; p <= length; ++p) { // 1-based, from the character before the caret
        if (text[p - 1] == u'>') {
            end = p;
            break;
        }
    }
    return { begin, end };
}

int find(const QString &text, QChar c, int from)
{
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == c)
            return i;
    }
    return -1;
}

void clearTagColors(ReferenceText &box, int start)
{
    const Window window = computeWindow(box.text, start);
    box.select(window.begin, window.end - window.begin, 0);
}

} // namespace

void ReferenceText::select(int start, int length, quint32 color)
{
    for (int i = start; i < start + length && i < colors.size(); ++i)
        colors[i] = color;
}

void referenceColorTags(ReferenceText &box, int start, ReferenceColors colors)
{
    const Window window = computeWindow(box.text, start);
    clearTagColors(box, start);
    int pos = window.begin;
    while (true) {
        const int open = find(box.text, u'<', pos);
        if (open < 0)
            break;
        // The first ">" closes the stretch even inside a comment: of "<!-- a > b -->" only "<!-- a
        // >" is coloured.
        const int close = find(box.text, u'>', open);
        if (close < 0)
            break;
        const QString selected = box.text.mid(open, close - open + 1);
        box.select(open, close - open + 1,
            selected.startsWith(QStringLiteral("<!")) ? colors.comments : colors.tags);
        pos = close + 1;
        // A position equal to the end goes round once more. In "<a><b>" with start 3 the window
        // ends at 3, yet "<b>" is coloured too before 6 stops the loop.
        if (pos > window.end)
            break;
    }
}

bool sameVisibleColors(const ReferenceText &a, const ReferenceText &b)
{
    if (a.text != b.text)
        return false;
    for (int i = 0; i < a.text.size(); ++i) {
        if (a.text[i] != u'\n' && a.colors[i] != b.colors[i])
            return false;
    }
    return true;
}
