#include "screencentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void ScreenCentring::keepCentred(QWidget *window)
{
    window->installEventFilter(new ScreenCentring(window));
}

QPoint ScreenCentring::centredPosition(const QSize &outerSize, const QRect &area)
{
    return QPoint(area.x() + (area.width() - outerSize.width()) / 2,
        area.y() + (area.height() - outerSize.height()) / 2);
}

ScreenCentring::ScreenCentring(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

bool ScreenCentring::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before the window is mapped, so it appears in its place at once.
    if (watched == m_window && event->type() == QEvent::Show)
        centre();
    return QObject::eventFilter(watched, event);
}

void ScreenCentring::centre()
{
    const QWidget *owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QSize outer = m_window->frameGeometry().size();
    // Before its first showing the window manager has not framed the window yet: its owner's frame is the
    // nearest guess of the frame it will get.
    if (outer == m_window->size() && owner)
        outer += owner->frameGeometry().size() - owner->size();
    m_window->move(centredPosition(outer, screen->availableGeometry()));
}
