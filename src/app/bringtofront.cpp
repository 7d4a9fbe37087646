#include "bringtofront.h"

#include "launchactivation.h"
#include "x11launchanswer.h"

#include <QGuiApplication>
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
    if (!answerX11Launch(frame, activation.startupId))
        frame->activateWindow();
}
