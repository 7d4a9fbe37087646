#include "arrangementgeometry.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// The i-th of count equal parts of a length, the remainder spread so the parts fill it exactly.
int partStart(int length, int i, int count)
{
    return int(qint64(length) * i / count);
}

// Big enough to work in, small enough to leave the title bars behind it in sight.
QSize cascadeSize(const QRect &area)
{
    return { qMax(1, area.width() * 3 / 4), qMax(1, area.height() * 3 / 4) };
}

// How many windows a cascade steps down before it starts again at the top left.
int cascadeRun(const QRect &area, int step, int count)
{
    const QSize size = cascadeSize(area);
    const int room = qMin(area.width() - size.width(), area.height() - size.height());
    return step > 0 ? qMax(1, room / step + 1) : qMax(1, count);
}

QRect cascadePlace(const QRect &area, int i, int perRun, int step)
{
    const int offset = (i % perRun) * step;
    return { area.topLeft() + QPoint(offset, offset), cascadeSize(area) };
}

QList<QRect> cascade(const QRect &area, int count, int step)
{
    const int perRun = cascadeRun(area, step, count);
    QList<QRect> rects;
    for (int i = 0; i < count; ++i)
        rects.append(cascadePlace(area, i, perRun, step));
    return rects;
}

} // namespace

QList<QRect> arrangementGeometry(WindowArrangement arrangement, const QRect &area, int count, int step)
{
    if (count <= 0)
        return {};
    if (arrangement == WindowArrangement::Cascade)
        return cascade(area, count, step);

    QList<QRect> rects;
    const bool stacked = arrangement == WindowArrangement::TileHorizontally;
    const int length = stacked ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        const int start = partStart(length, i, count);
        const int extent = partStart(length, i + 1, count) - start;
        rects.append(stacked ? QRect(area.left(), area.top() + start, area.width(), extent)
                             : QRect(area.left() + start, area.top(), extent, area.height()));
    }
    return rects;
}

QRect newWindowGeometry(const QRect &area, const QList<QRect> &others, int step)
{
    const int perRun = cascadeRun(area, step, 1);
    for (int i = 0; i < perRun; ++i) {
        const QRect place = cascadePlace(area, i, perRun, step);
        const bool taken = std::any_of(others.begin(), others.end(),
            [&place](const QRect &other) { return other.topLeft() == place.topLeft(); });
        if (!taken)
            return place;
    }
    // Every place is held: the run starts again, as a cascade of them all would.
    return cascadePlace(area, int(others.size()), perRun, step);
}

QRect fittedInto(const QRect &rect, const QRect &area)
{
    QRect fitted(rect.topLeft(), rect.size().boundedTo(area.size()));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QRect areaAboveMinimized(const QRect &area, const QList<QRect> &minimized)
{
    int top = area.bottom() + 1;
    for (const QRect &rect : minimized) {
        if (rect.intersects(area))
            top = qMin(top, rect.top());
    }
    // A row that fills the area leaves the windows the whole of it rather than nothing.
    if (top <= area.top())
        return area;
    return QRect(area.topLeft(), QPoint(area.right(), top - 1));
}
