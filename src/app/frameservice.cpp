#include "frameservice.h"

#include "filenames.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

QString FrameService::nameForDisplay(const QString &platformName, const QString &display)
{
    // ":0" and ":0.0" are the same X display: the screen number does not make another one.
    const QString screenNumber = QStringLiteral(R"((:\d+)\.\d+$)");
    const QString screen = QString(display).replace(QRegularExpression(screenNumber), QStringLiteral("\\1"));
    QString identity = screen.isEmpty() ? platformName : platformName + u'_' + screen;
    // A name's elements hold letters, digits and underscores only.
    identity.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    // A bus name has at most 255 characters.
    return QStringLiteral("org.tagwright.Tagwright.") + identity.left(200);
}

QString FrameService::nameForThisDisplay()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform == QLatin1String("wayland"))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return nameForDisplay(platform, display);
}

FrameService::FrameService(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

FrameService::~FrameService()
{
    // Gone at once, so that a start from now on makes a frame of its own instead of calling this one.
    if (!m_serviceName.isEmpty())
        m_bus.unregisterService(m_serviceName);
    if (m_exported)
        m_bus.unregisterObject(ObjectPath);
}

bool FrameService::publish(const QString &serviceName, Claim claim)
{
    if (!m_bus.isConnected())
        return false;
    // The door is there before the name, so a start that finds the name always finds the door.
    if (!m_exported)
        m_exported
            = m_bus.registerObject(ObjectPath, Interface, this, QDBusConnection::ExportScriptableSlots);
    if (!m_exported)
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = m_bus.interface()->registerService(serviceName,
            claim == Claim::TakingOver ? QDBusConnectionInterface::ReplaceExistingService
                                       : QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::AllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    m_serviceName = serviceName;
    return true;
}

void FrameService::Activate(const QVariantMap &platformData)
{
    requestLater({}, 0, platformData);
}

void FrameService::ActivateAction(const QString &, const QVariantList &, const QVariantMap &platformData)
{
    requestLater({}, 0, platformData);
}

void FrameService::Open(const QStringList &uris, const QVariantMap &platformData)
{
    QStringList paths;
    // Anything but a local file goes on as it is, so that opening it fails in the user's sight.
    for (const QString &uri : uris) {
        const QUrl url(uri);
        paths << (url.isLocalFile() ? localFileOf(url) : uri);
    }
    // A line that is no number from 1 on is the top, as for a start of its own given none.
    const int line = platformData.value(LineKey).toInt();
    requestLater(paths, std::max(line, 0), platformData);
}

void FrameService::requestLater(const QStringList &paths, int line, const QVariantMap &platformData)
{
    const LaunchActivation activation = LaunchActivation::fromPlatformData(platformData);
    QMetaObject::invokeMethod(
        this, [this, paths, line, activation] { emit openRequested(paths, line, activation); },
        Qt::QueuedConnection);
}
