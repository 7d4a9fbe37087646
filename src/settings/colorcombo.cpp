/*
 * Fills the combo with painted swatches, the named colours first and the custom item last. The
 * name is stored as item data as well as text, and setChoice selects by that data.
 */
#include "colorcombo.h"

#include "bgrcolor.h"
#include "colornames.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap swatch(const QSize &size, const QList<QColor> &colors)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // drawRect's outline reaches one pixel past the rectangle's width and height, so the frame is
    // made smaller to stay inside the pixmap.
    const QRect frame = pixmap.rect().adjusted(0, 0, -1, -1);
    // Side by side bands: one for a named colour, several for the custom one.
    const int count = int(colors.size());
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing keeps rounding from adding up: a frame 23 wide with four
        // bands starts them at 0, 5, 11 and 17.
        const int left = frame.left() + frame.width() * i / count;
        const int right = frame.left() + frame.width() * (i + 1) / count;
        painter.fillRect(QRect(QPoint(left, frame.top()), QPoint(right, frame.bottom())), colors[i]);
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(frame);
    return pixmap;
}

} // namespace

ColorCombo::ColorCombo(QWidget *parent)
    : QComboBox(parent)
{
    const QSize size(iconSize().width() * 3 / 2, iconSize().height());
    setIconSize(size);
    for (const NamedColor &color : namedColors())
        addItem(QIcon(swatch(size, { colorFromBgr(color.value) })), color.name, color.name);
    addItem(
        QIcon(swatch(size, { Qt::red, Qt::yellow, Qt::green, Qt::blue })), CustomColorName, CustomColorName);
    setCurrentIndex(0);
}

void ColorCombo::setChoice(const ColorChoice &choice)
{
    // findData gives -1 for an unknown name, and qMax turns that into the first item.
    setCurrentIndex(qMax(0, findData(choice.name)));
    m_tag = choice.tag;
}
