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
