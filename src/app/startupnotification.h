#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

// The texts of the desktop's startup notification on X11, for a frame that answers a later launch.
namespace StartupNotification {

// The bytes that one X client message of the notification carries.
constexpr int PieceSize = 20;

// The X server time of the user's action that caused the launch, which launchers write into the id
// as "_TIME" and a number; nothing when the id has none.
std::optional<quint32> launchTime(const QString &startupId);

// The message that ends the launch's feedback, in UTF-8 and cut into the pieces the client messages
// carry, the last one ending with the message's NUL and padded with NULs.
QByteArrayList removePieces(const QString &startupId);

} // namespace StartupNotification
