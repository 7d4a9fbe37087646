#pragma once

#include <QScrollBar>
#include <QStyle>

// A vertical scroll bar that sets a number, worked as a spin control: its top arrow, Up, Page Up and the
// wheel raise the number, Home and End go to its ends, and the handle climbs as the number grows. Its value
// is the number. It is a plain scroll bar drawn and clicked upside down, so every part of it keeps its own
// behaviour.
class NumberScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    NumberScrollBar(int maximum, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF mirrored(const QPointF &position) const;
    // The same event as if it had landed at the mirrored place, where the upright bar has that part.
    QMouseEvent mirrored(const QMouseEvent &event) const;

    // The part of the upright bar at a place of this one.
    QStyle::SubControl partAt(const QPointF &position) const;

    // What the bar draws sunken and lit, as the scroll bar itself keeps them for its own drawing.
    QStyle::SubControl m_pressed = QStyle::SC_None;
    QStyle::SubControl m_hovered = QStyle::SC_None;
};
