#include "bringtofront.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

void bringToFront(QWidget *frame, const QString &activationToken)
{
    // A Wayland compositor raises a window only for a token the launcher gave: Qt hands on the one it
    // finds here with the next activation.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    frame->setWindowState((frame->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    frame->show();
    frame->raise();
    frame->activateWindow();
}
