#include "arrangementgeometry.h"

#include <QtGlobal>

namespace {

// The i-th of count equal parts of a length, the remainder spread so the parts fill it exactly.
int partStart(int length, int i, int count)
{
    return int(qint64(length) * i / count);
}

QList<QRect> cascade(const QRect &area, int count, int step)
{
    // Big enough to work in, small enough to leave the title bars behind it in sight.
    const QSize size(qMax(1, area.width() * 3 / 4), qMax(1, area.height() * 3 / 4));
    const int room = qMin(area.width() - size.width(), area.height() - size.height());
    const int perRun = step > 0 ? qMax(1, room / step + 1) : count;
    QList<QRect> rects;
    for (int i = 0; i < count; ++i) {
        const int offset = (i % perRun) * step;
        rects.append(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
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
