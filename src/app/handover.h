#pragma once

#include <QStringList>

class QDBusConnection;
struct LaunchActivation;

// Hands the pages to the frame that owns serviceName on the bus, the caret of the last at the line (from
// 1; 0 for the top), asking it to come to the front (with what the desktop gave this start to let it).
// True once the frame has taken them; false when no frame owns the name or it gives no answer within
// timeoutMs.
bool handOverPages(const QDBusConnection &bus, const QString &serviceName, const QStringList &paths, int line,
    const LaunchActivation &activation, int timeoutMs);
