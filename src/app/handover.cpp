/*
 * Sends a start's pages to a running frame as one blocking D-Bus call and tells from the kind of
 * answer whether they were taken.
 */
#include "handover.h"

#include "filenames.h"
#include "frameservice.h"
#include "launchactivation.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QUrl>
#include <QVariantMap>

bool handOverPages(const QDBusConnection &bus, const QString &serviceName, const QStringList &paths, int line,
    const LaunchActivation &activation, int timeoutMs)
{
    // Open carries the URIs first and the platform data second, Activate the platform data alone,
    // so the order of the appends matters.
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, FrameService::ObjectPath,
        FrameService::Interface, paths.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!paths.isEmpty()) {
        QStringList uris;
        for (const QString &path : paths)
            uris << urlOfLocalFile(path).toString(QUrl::FullyEncoded);
        call << uris;
    }
    QVariantMap platformData = activation.platformData();
    if (!paths.isEmpty() && line > 0)
        platformData.insert(FrameService::LineKey, line);
    call << platformData;
    return bus.call(call, QDBus::Block, timeoutMs).type() == QDBusMessage::ReplyMessage;
}
