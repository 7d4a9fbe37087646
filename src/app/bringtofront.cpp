#include "bringtofront.h"

#include "launchactivation.h"
#include "x11launchanswer.h"

#include <QApplication>
#include <QWidget>

void bringToFront(QWidget *frame, const LaunchActivation &activation)
{
    // A Wayland compositor raises a window only for a token the launcher gave: Qt hands on the one it
    // finds here with the next activation.
    if (!activation.token.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activation.token.toUtf8());
    frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    frame->show();
    frame->raise();
    // A dialog that waits for an answer comes in front of the frame, which takes no input meanwhile:
    // without a window manager to keep it above, raising the frame alone would hide it.
    QWidget *front = frame;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->window() != frame) {
        front = modal->window();
        front->raise();
    }
    if (!answerX11Launch(front, activation.startupId))
        front->activateWindow();
}
