/*
 * Replaces a file's contents through a single descriptor, so the file keeps its inode. The order
 * matters: identity check, room, old bytes, backup, and only then the first write, so that a
 * failure before it leaves the contents as they were. After a failed write the old bytes are
 * written back from memory, and the backup stays if that fails too. The error pointer is used
 * unchecked and must not be null.
 */
#include "inplacewrite.h"

#include "filenames.h"
#include "posixfile.h"
#include "savebackups.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileSystemObject", text);
}

// Makes sure the new bytes fit before the old ones are touched; false with errno set when they do not.
bool reserveRoom(int fd, const struct stat &info, qint64 newSize)
{
    // fallocate refuses a length of 0, so an empty file skips it. KEEP_SIZE leaves the visible
    // size alone.
    if (newSize == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(newSize)) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    // A file system that cannot reserve: its free space must cover what the file does not hold yet.
    struct statvfs volume { };
    if (::fstatvfs(fd, &volume) != 0)
        return true;
    // st_blocks counts units of 512 bytes: 8 blocks held and 1000 bytes available let 5096 bytes
    // through, but not 5097.
    const qint64 held = qint64(info.st_blocks) * 512;
    const qint64 available = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    if (newSize > held + available) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Cutting comes after writing, so the file is never shorter than both versions; fsync comes last
// to cover both steps.
bool writeAndFlush(int fd, QByteArrayView bytes, qint64 oldSize)
{
    return writeAllAt(fd, bytes, 0) && (bytes.size() >= oldSize || ::ftruncate(fd, off_t(bytes.size())) == 0)
        && ::fsync(fd) == 0;
}

} // namespace

bool writeInPlace(const QString &path, const struct stat &oldInfo, QByteArrayView bytes, QString *error)
{
    UniqueFd fd(::open(nativePath(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info { };
    if (!fd.isValid() || ::fstat(fd.get(), &info) != 0) {
        *error = systemError(errno);
        return false;
    }
    // Compares the opened file, not the path, so a later swap at the path cannot redirect the
    // writes.
    if (info.st_dev != oldInfo.st_dev || info.st_ino != oldInfo.st_ino || !S_ISREG(info.st_mode)) {
        *error = tr("The file was replaced while it was being saved; nothing was written.");
        return false;
    }
    if (!reserveRoom(fd.get(), info, bytes.size())) {
        *error = systemError(errno);
        return false;
    }
    QByteArray oldBytes;
    bool complete = true;
    if (!readAll(fd.get(), std::numeric_limits<qint64>::max(), qint64(info.st_size), oldBytes, &complete)) {
        *error = systemError(errno);
        ::ftruncate(fd.get(), info.st_size);
        return false;
    }
    QString reason;
    const auto backup = makeSaveBackup(path, oldBytes, &reason);
    if (!backup) {
        // Gives back the room reserved past the end.
        ::ftruncate(fd.get(), off_t(oldBytes.size()));
        *error = tr("A copy of the old file could not be kept aside: %1").arg(reason);
        return false;
    }
    if (!writeAndFlush(fd.get(), bytes, oldBytes.size())) {
        *error = systemError(errno);
        // The sizes trade places: the new size is now the one that may need cutting back. The
        // first error is already stored, as this call can change errno.
        if (writeAndFlush(fd.get(), oldBytes, qint64(bytes.size())))
            removeSaveBackup(*backup);
        else
            *error = tr("%1. The old contents are kept in %2.")
                         .arg(*error, readableFileName(backup->backupPath));
        return false;
    }
    removeSaveBackup(*backup);
    return true;
}
