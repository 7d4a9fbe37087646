#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct WriteRule {
    bool createIfMissing = true;
    // A page is written through a symbolic link to the link's target; a file of our own replaces a link.
    bool followLinks = true;
    // The permission bits a file made anew gets; without them, the user's default (0666 less the umask).
    std::optional<uint> modeIfCreated;
    // The file must be new: made only where nothing has its name (a link to nothing included), never
    // replacing or following anything.
    bool mustBeNew = false;
};

// Replaces a file's contents with bytes so that the old file is never destroyed:
// - a new file, or one that a rename leaves the same file (one hard link, an owner and group, extended
//   attributes and ACL we can give the new one), is written to a temporary file beside it, flushed, and
//   renamed into place;
// - otherwise (no right to make files in its folder, a second hard link, an owner, group or extended
//   attribute we cannot give) it is written in place (inplacewrite.h), behind a backup of its old bytes.
// On failure the old file is whole and error holds the system's reason ("No space left on device").
// Anything but a regular file (a folder, a FIFO, a device) is refused. With mustBeNew, the name is
// claimed by an exclusive create that follows no link, and the bytes put over that empty file by rename.
bool writeFileSafely(const QString &path, QByteArrayView bytes, const WriteRule &rule, QString *error);
