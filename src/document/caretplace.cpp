#include "caretplace.h"

#include <QTextBoundaryFinder>

#include <algorithm>

int charactersAsSeen(QStringView text)
{
    // Below U+0300 every code unit is a character of its own: most lines are counted without a finder.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x300; }))
        return int(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
