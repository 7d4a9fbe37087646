#pragma once

#include "launchactivation.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// The running frame's door on the session bus, in the desktop's interface for programs that run once
// (org.freedesktop.Application): a later start on the same display hands its pages in and ends.
class FrameService final : public QObject {
    Q_OBJECT

public:
    static inline const QString Interface = QStringLiteral("org.freedesktop.Application");
    static inline const QString ObjectPath = QStringLiteral("/org/tagwright/Tagwright");
    // Our own key of Open's platform data: the line, from 1, where the caret of the last page starts.
    static inline const QString LineKey = QStringLiteral("tagwright-line");

    // The frame's well-known name for a display. One frame serves each display: a start on another
    // display of the same user gets a frame of its own there.
    static QString nameForDisplay(const QString &platformName, const QString &display);
    // The name for the display this process shows on.
    static QString nameForThisDisplay();

    explicit FrameService(const QDBusConnection &bus, QObject *parent = nullptr);
    ~FrameService() override;

    const QDBusConnection &bus() const { return m_bus; }

    enum class Claim {
        IfFree,
        // From a frame that holds the name but no longer answers: later starts come here instead.
        TakingOver,
    };
    // Answers under serviceName from now on; false when the bus gives the name to another.
    bool publish(const QString &serviceName, Claim claim);

public slots:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    Q_SCRIPTABLE void Open(const QStringList &uris, const QVariantMap &platformData);
    // The frame exports no actions: whichever is asked for, it comes to the front as for Activate, so
    // that the launch that asked is answered.
    Q_SCRIPTABLE void ActivateAction(
        const QString &actionName, const QVariantList &parameter, const QVariantMap &platformData);

signals:
    // Raised once the caller has its answer, so a page that asks the user something never keeps it
    // waiting. No paths: only to the front. The line is where the last page's caret starts, 0 for the top.
    void openRequested(const QStringList &paths, int line, const LaunchActivation &activation);

private:
    void requestLater(const QStringList &paths, int line, const QVariantMap &platformData);

    QDBusConnection m_bus;
    bool m_exported = false;
    QString m_serviceName;
};
