#pragma once

#include "arrangementgeometry.h"

class QMdiArea;

// Arranges the document area's windows that are shown and not minimized; maximized ones are restored
// first. A cascade keeps the stacking order, so the front window ends in front and last; tiles follow
// the order the windows were opened in.
void arrangeSubWindows(QMdiArea *area, WindowArrangement arrangement);
