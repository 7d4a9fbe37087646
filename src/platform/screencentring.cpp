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
    if (watched == m_window) {
        // The show event comes before the window is mapped, so it appears in its place at once.
        if (event->type() == QEvent::Show) {
            m_framed = false;
            centre();
        }
        // By its activation the window manager has framed it: a frame other than the one guessed moves it
        // the few pixels to the true middle.
        if (event->type() == QEvent::WindowActivate && !m_framed) {
            m_framed = true;
            if (m_window->frameGeometry().size() != m_window->size())
                centre();
        }
    }
    return QObject::eventFilter(watched, event);
}

const QWidget *ScreenCentring::owner() const
{
    return m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
}

void ScreenCentring::centre()
{
    const QWidget *frame = owner();
    QScreen *screen = frame ? frame->screen() : m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QSize outer = m_window->frameGeometry().size();
    // Before its first showing the window manager has not framed the window yet: its owner's frame is the
    // nearest guess of the frame it will get.
    if (outer == m_window->size() && frame)
        outer += frame->frameGeometry().size() - frame->size();
    const QPoint place = centredPosition(outer, screen->availableGeometry());
    if (place != m_window->frameGeometry().topLeft())
        m_window->move(place);
}
