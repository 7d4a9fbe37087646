/*
 * Reads a regular file's first bytes together with its mode and status. The path is checked before
 * it is opened, and the open descriptor once more, since the name may lead elsewhere by then.
 * Mode, status and bytes all come from that one descriptor.
 */
#include "regularfile.h"

#include "posixfile.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

void setError(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

QString notRegularReason()
{
    return QCoreApplication::translate(
        "FileSystemObject", "This is not a regular file, so it cannot be read as text.");
}

} // namespace

std::optional<FileContents> readRegularFile(const QString &path, qint64 limit, QString *error)
{
    const QByteArray native = nativePath(path);
    struct stat info { };
    if (::stat(native.constData(), &info) != 0) {
        setError(error, systemError(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        setError(error, notRegularReason());
        return std::nullopt;
    }
    // Without blocking, in case a FIFO took the file's place since the look above.
    UniqueFd fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isValid()) {
        setError(error, systemError(errno));
        return std::nullopt;
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setError(error, notRegularReason());
        return std::nullopt;
    }
    FileContents contents;
    contents.mode = uint(info.st_mode & 07777);
    contents.status = statusOf(info);
    // The size is only a hint: readAll goes on to the real end or to limit. A file of exactly
    // limit bytes still counts as complete, because one further byte is asked for.
    if (!readAll(fd.get(), limit, qint64(info.st_size), contents.bytes, &contents.complete)) {
        setError(error, systemError(errno));
        return std::nullopt;
    }
    return contents;
}
