/*
 * Scales twips by the logical DPI of a screen, horizontally and vertically apart because the two
 * can differ.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr double TwipsPerInch = 1440.0;

const QScreen *screenOf(const QWidget *widget)
{
    // A null widget falls back to the primary screen, which can be null as well; the callers then
    // use 96 DPI.
    if (widget && widget->screen())
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

int convert(int twips, double dotsPerInch)
{
    // At 96 DPI, 5175 twips are 345 pixels. The double factor avoids integer overflow.
    return qRound(twips * dotsPerInch / TwipsPerInch);
}

} // namespace

int twipsToPixelsX(const QWidget *widget, int twips)
{
    const QScreen *screen = screenOf(widget);
    return convert(twips, screen ? screen->logicalDotsPerInchX() : 96.0);
}

int twipsToPixelsY(const QWidget *widget, int twips)
{
    const QScreen *screen = screenOf(widget);
    return convert(twips, screen ? screen->logicalDotsPerInchY() : 96.0);
}

QSize twipsToPixels(const QWidget *widget, int widthTwips, int heightTwips)
{
    return { twipsToPixelsX(widget, widthTwips), twipsToPixelsY(widget, heightTwips) };
}
