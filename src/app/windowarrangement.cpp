/*
 * Picks the windows to arrange, restores the maximized ones and gives each the rectangle computed
 * for its place in the order.
 */
#include "windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

namespace {

int titleBarHeight(const QMdiSubWindow *window)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
}

} // namespace

void arrangeSubWindows(QMdiArea *area, WindowArrangement arrangement)
{
    // Stacking order runs from the back window to the front one, so a cascade's last rectangle
    // goes to the front window.
    const auto order
        = arrangement == WindowArrangement::Cascade ? QMdiArea::StackingOrder : QMdiArea::CreationOrder;
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(order)) {
        if (!window->isHidden() && !window->isMinimized())
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    for (QMdiSubWindow *window : windows) {
        if (window->isMaximized())
            window->showNormal();
    }
    // The first window's title bar height stands for all of them, and windows and rectangles are
    // matched by index.
    const QList<QRect> rects = arrangementGeometry(
        arrangement, area->viewport()->rect(), int(windows.size()), titleBarHeight(windows.first()));
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(rects[i]);
}
