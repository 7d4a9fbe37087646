#pragma once

#include "arrangementgeometry.h"

class QMdiArea;
class QMdiSubWindow;

// Arranges the document area's windows that are shown and not minimized, above the row of the minimized
// ones' title bars; maximized ones are restored first. A cascade keeps the stacking order, so the front
// window ends in front and last; tiles follow the order the windows were opened in.
void arrangeSubWindows(QMdiArea *area, WindowArrangement arrangement);

// Gives a window just added to the area the place and size it has whenever it is in the normal state:
// the next free place of a cascade, whole inside the area. From then on, each time it comes back to
// the normal state from maximized or minimized, it is put whole inside the area again.
void placeNewSubWindow(QMdiArea *area, QMdiSubWindow *window);
