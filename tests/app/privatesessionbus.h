#pragma once

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <vector>

// Runs this test program again on a session bus of its own, started by dbus-run-session, so that it
// never reaches the desktop's bus and a frame the user has open there. Returns the exit code when it
// could not; nothing when this process already runs on such a bus.
inline std::optional<int> runOnPrivateSessionBus(char **argv)
{
    static constexpr char Marker[] = "TAGWRIGHT_TEST_PRIVATE_BUS";
    if (qgetenv(Marker) == "1")
        return std::nullopt;
    qputenv(Marker, "1");
    std::vector<char *> arguments { const_cast<char *>("dbus-run-session"), const_cast<char *>("--") };
    for (char **argument = argv; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    std::fprintf(
        stderr, "dbus-run-session (package dbus-daemon) could not be started: %s\n", std::strerror(errno));
    return 1;
}
