#pragma once

#include <QSize>

class QWidget;

// Twips are 1/1440 inch; converted with the logical DPI of the screen the widget is on.
int twipsToPixelsX(const QWidget *widget, int twips);
int twipsToPixelsY(const QWidget *widget, int twips);
QSize twipsToPixels(const QWidget *widget, int widthTwips, int heightTwips);
