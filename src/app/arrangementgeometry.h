#pragma once

#include <QList>
#include <QRect>

enum class WindowArrangement {
    Cascade,
    // Stacked one above the other, each as wide as the area.
    TileHorizontally,
    // Side by side, each as high as the area.
    TileVertically,
};

// Where each of count windows goes in the area, in the order given. A cascade steps each window down
// and right by step from the one before, starting again at the top left where a window would leave the
// area; tiles share the area out exactly, the first at the top or at the left.
QList<QRect> arrangementGeometry(WindowArrangement arrangement, const QRect &area, int count, int step);

// Where a new window goes among the others of the area: the first place of a cascade that no other
// window's top left holds, with the cascade's size, whole inside the area.
QRect newWindowGeometry(const QRect &area, const QList<QRect> &others, int step);

// The rectangle moved, and made smaller only where it is larger than the area, so that it lies whole
// inside the area; one already inside stays as it is.
QRect fittedInto(const QRect &rect, const QRect &area);

// What is left of the area for the windows an arrangement places: the area above the row of minimized
// windows' title bars that lie in it.
QRect areaAboveMinimized(const QRect &area, const QList<QRect> &minimized);
