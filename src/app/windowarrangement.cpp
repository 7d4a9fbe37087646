/*
 * Gives MDI child windows their places, for an arrange command and for a window just added. Both
 * paths take the room above the minimized windows from the viewport and leave the rectangle
 * arithmetic to the functions that return geometries. Each newly placed window records its place
 * in a dynamic property, so it still counts for the next one while it is maximized.
 */
#include "windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QVariant>

namespace {

int titleBarHeight(const QMdiSubWindow *window)
{
    QStyleOptionTitleBar option;
    option.initFrom(window);
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
}

QList<QRect> minimizedGeometries(QMdiArea *area)
{
    // Child geometries are in the viewport's coordinates, so they can be set against the
    // viewport's rectangle as they are.
    QList<QRect> rects;
    for (const QMdiSubWindow *window : area->subWindowList()) {
        if (!window->isHidden() && window->isMinimized())
            rects.append(window->geometry());
    }
    return rects;
}

// Where each window was placed in the normal state, which a maximized window does not show.
constexpr char NormalPlace[] = "tagwrightNormalPlace";

void fitIntoArea(QMdiArea *area, QMdiSubWindow *window)
{
    const QRect fitted = fittedInto(window->geometry(), area->viewport()->rect());
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

} // namespace

void arrangeSubWindows(QMdiArea *area, WindowArrangement arrangement)
{
    const auto order
        = arrangement == WindowArrangement::Cascade ? QMdiArea::StackingOrder : QMdiArea::CreationOrder;
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area->subWindowList(order)) {
        if (!window->isHidden() && !window->isMinimized())
            windows.append(window);
    }
    // Also keeps windows.first() below valid.
    if (windows.isEmpty())
        return;
    // Restoring comes before the rectangles are set, so that they reach windows in the normal
    // state. The list is already taken, so a change of stacking while restoring cannot reorder it.
    for (QMdiSubWindow *window : windows) {
        if (window->isMaximized())
            window->showNormal();
    }
    const QRect free = areaAboveMinimized(area->viewport()->rect(), minimizedGeometries(area));
    const QList<QRect> rects
        = arrangementGeometry(arrangement, free, int(windows.size()), titleBarHeight(windows.first()));
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->setGeometry(rects[i]);
}

void placeNewSubWindow(QMdiArea *area, QMdiSubWindow *window)
{
    QList<QRect> others;
    for (const QMdiSubWindow *other : area->subWindowList()) {
        if (other == window || other->isHidden() || other->isMinimized())
            continue;
        // A maximized window's geometry fills the area and says nothing of its normal place; one
        // without the property yields a null rectangle.
        others.append(other->isMaximized() ? other->property(NormalPlace).toRect() : other->geometry());
    }
    const QRect free = areaAboveMinimized(area->viewport()->rect(), minimizedGeometries(area));
    const QRect place = newWindowGeometry(free, others, titleBarHeight(window));
    window->setGeometry(place);
    window->setProperty(NormalPlace, place);
    // The area may have changed size since the window was last in the normal state: the frame was
    // maximized, made smaller, or the window was first shown maximized in a smaller area.
    const QPointer<QMdiArea> guardedArea = area;
    // The connection ends with the window, its sender and context, but the area may go first,
    // hence the guarded pointer.
    QObject::connect(window, &QMdiSubWindow::windowStateChanged, window,
        [guardedArea, window](Qt::WindowStates before, Qt::WindowStates now) {
            const auto shrunk = Qt::WindowMaximized | Qt::WindowMinimized;
            // Passes only a change from maximized or minimized to neither: maximized to minimized
            // stops at the second test, a mere activation of a normal window at the first.
            if (!(before & shrunk) || (now & shrunk))
                return;
            // After the restoring has put back the window's own geometry.
            QTimer::singleShot(0, window, [guardedArea, window] {
                // The state is read again because it may have changed before the timer fired.
                if (guardedArea && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                    fitIntoArea(guardedArea, window);
            });
        });
}
