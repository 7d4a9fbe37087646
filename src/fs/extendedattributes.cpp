#include "extendedattributes.h"

#include <QByteArrayList>

#include <cerrno>
#include <optional>
#include <sys/xattr.h>

namespace {

// Calls read(buffer, size) as the *xattr calls want it: with no buffer first for the size, again when the
// value grew in between. Nothing, with errno set, when it cannot be read.
template <typename Read> std::optional<QByteArray> readSized(Read read)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray buffer(qsizetype(size), Qt::Uninitialized);
        const ssize_t got = read(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.truncate(qsizetype(got));
            return buffer;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    errno = ERANGE;
    return std::nullopt;
}

// The names a list call gives, each ended by a NUL; none where the file system keeps no attributes.
template <typename List> std::optional<QByteArrayList> namesOf(List list)
{
    const auto names = readSized(list);
    if (!names)
        return errno == ENOTSUP ? std::make_optional(QByteArrayList()) : std::nullopt;
    QByteArrayList split = names->split('\0');
    split.removeAll(QByteArray());
    return split;
}

} // namespace

bool giveExtendedAttributes(const QByteArray &path, int fd)
{
    const auto oldNames = namesOf(
        [&path](char *buffer, size_t size) { return ::llistxattr(path.constData(), buffer, size); });
    const auto newNames = namesOf([fd](char *buffer, size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!oldNames || !newNames)
        return false;
    for (const QByteArray &name : *newNames) {
        if (!oldNames->contains(name) && ::fremovexattr(fd, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : *oldNames) {
        const auto value = readSized([&path, &name](char *buffer, size_t size) {
            return ::lgetxattr(path.constData(), name.constData(), buffer, size);
        });
        if (!value) {
            // Removed from the old file since it was listed.
            if (errno == ENODATA)
                continue;
            return false;
        }
        // An attribute the new file already bears as it is (a security label) is not set again: setting it
        // may need rights that keeping it does not.
        const auto current = readSized([fd, &name](char *buffer, size_t size) {
            return ::fgetxattr(fd, name.constData(), buffer, size);
        });
        if (current && *current == *value)
            continue;
        if (::fsetxattr(fd, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}
