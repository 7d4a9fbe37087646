#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Overwrites an existing file in place, for when a rename would make it another file. Before the first
// byte is written, the room for the new size is reserved (or, where the file system cannot reserve, its
// free space checked) and the old bytes are copied to a backup (savebackups.h); the new bytes then go
// over the old ones from the start, the file is cut to its new size and flushed, and the backup removed.
// A kill part way leaves the file no shorter than before and the backup beside; a failed write puts the
// old bytes back. oldInfo is what the caller found at path.
bool writeInPlace(const QString &path, const struct stat &oldInfo, QByteArrayView bytes, QString *error);
