#include "numberscrollbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

NumberScrollBar::NumberScrollBar(int maximum, QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setRange(1, maximum);
    setValue(1);
    // Up raises the number, as the arrow that points up does.
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
    // Its menu speaks of a top and a bottom that are the other way round here.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

bool NumberScrollBar::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove
        || event->type() == QEvent::HoverLeave) {
        const auto *hover = static_cast<QHoverEvent *>(event);
        const QStyle::SubControl hovered
            = event->type() == QEvent::HoverLeave ? QStyle::SC_None : partAt(hover->position());
        if (hovered != m_hovered) {
            m_hovered = hovered;
            update();
        }
        QHoverEvent upright(hover->type(), mirrored(hover->position()), hover->globalPosition(),
            mirrored(hover->oldPosF()), hover->modifiers(), hover->pointingDevice());
        return QScrollBar::event(&upright);
    }
    return QScrollBar::event(event);
}

void NumberScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    if (m_pressed != QStyle::SC_None) {
        option.activeSubControls = m_pressed;
        option.state |= QStyle::State_Sunken;
    } else {
        option.activeSubControls = m_hovered;
    }
    painter.save();
    painter.translate(0, height());
    painter.scale(1, -1);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    painter.restore();
    // A scroll bar shows no focus of its own, and this one is reached by Tab.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void NumberScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = partAt(event->position());
    QMouseEvent upright = mirrored(*event);
    QScrollBar::mousePressEvent(&upright);
    event->setAccepted(upright.isAccepted());
}

void NumberScrollBar::mouseMoveEvent(QMouseEvent *event)
{
    QMouseEvent upright = mirrored(*event);
    QScrollBar::mouseMoveEvent(&upright);
    event->setAccepted(upright.isAccepted());
}

void NumberScrollBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = QStyle::SC_None;
        update();
    }
    QMouseEvent upright = mirrored(*event);
    QScrollBar::mouseReleaseEvent(&upright);
    event->setAccepted(upright.isAccepted());
}

QStyle::SubControl NumberScrollBar::partAt(const QPointF &position) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, mirrored(position).toPoint(), this);
}

QPointF NumberScrollBar::mirrored(const QPointF &position) const
{
    return QPointF(position.x(), height() - position.y());
}

QMouseEvent NumberScrollBar::mirrored(const QMouseEvent &event) const
{
    return QMouseEvent(event.type(), mirrored(event.position()), event.scenePosition(),
        event.globalPosition(), event.button(), event.buttons(), event.modifiers(), event.pointingDevice());
}
