#pragma once

#include <QStringList>

class QDBusConnection;

// Hands the pages to the frame that owns serviceName on the bus, asking it to come to the front (with
// the desktop's activation token when this start was given one). True once the frame has taken them;
// false when no frame owns the name or it gives no answer within timeoutMs.
bool handOverPages(const QDBusConnection &bus, const QString &serviceName, const QStringList &paths,
    const QString &activationToken, int timeoutMs);
