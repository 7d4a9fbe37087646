#pragma once

#include <QColor>

// The program keeps colours as blue-green-red values (red in the low byte); Qt's colours are RGB.
QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor &color);
