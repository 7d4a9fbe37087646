/*
 * Converts a launch's token and startup id between the environment, this struct and D-Bus platform
 * data; an absent value becomes an empty string.
 */
#include "launchactivation.h"

LaunchActivation LaunchActivation::fromEnvironment()
{
    return { qEnvironmentVariable("XDG_ACTIVATION_TOKEN"), qEnvironmentVariable("DESKTOP_STARTUP_ID") };
}

LaunchActivation LaunchActivation::fromPlatformData(const QVariantMap &platformData)
{
    return { platformData.value(TokenKey).toString(), platformData.value(StartupIdKey).toString() };
}

QVariantMap LaunchActivation::platformData() const
{
    QVariantMap platformData;
    // With neither value given, the map stays empty.
    if (!token.isEmpty())
        platformData.insert(TokenKey, token);
    if (!startupId.isEmpty())
        platformData.insert(StartupIdKey, startupId);
    return platformData;
}
