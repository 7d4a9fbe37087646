#pragma once

#include <QString>
#include <QVariantMap>

// What the desktop gives a start so that the window it leads to may come to the front: Wayland's
// activation token, or X11's startup-notification id, whose launch feedback (the busy cursor) lasts
// until that window is there. A start that hands its pages over passes them on to the running frame.
struct LaunchActivation {
    // The keys of org.freedesktop.Application's platform data for them.
    static inline const QString TokenKey = QStringLiteral("activation-token");
    static inline const QString StartupIdKey = QStringLiteral("desktop-startup-id");

    // Read before the application exists: Qt's X11 platform takes DESKTOP_STARTUP_ID out of the
    // environment as it connects to the display.
    static LaunchActivation fromEnvironment();
    static LaunchActivation fromPlatformData(const QVariantMap &platformData);
    // Only what was given.
    QVariantMap platformData() const;

    bool operator==(const LaunchActivation &other) const = default;

    QString token;
    QString startupId;
};
