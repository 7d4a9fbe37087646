#include "posixfile.h"

#include "filenames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

UniqueFd::~UniqueFd()
{
    close();
}

UniqueFd::UniqueFd(UniqueFd &&other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool UniqueFd::close()
{
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    m_fd = -1;
    // Linux closes the descriptor even when close reports EINTR: it must not be closed again.
    return ::close(fd) == 0 || errno == EINTR;
}

QByteArray nativePath(const QString &path)
{
    return encodeFileName(path);
}

QString systemError(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

void syncFolder(const QString &folder)
{
    UniqueFd fd(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isValid())
        ::fsync(fd.get());
}

bool writeAllAt(int fd, QByteArrayView bytes, qint64 offset)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // Pieces of at most 1 MB, so a kill finds the file written up to some point, never further.
        const size_t piece = size_t(qMin<qsizetype>(bytes.size() - done, 1 << 20));
        const ssize_t written = ::pwrite(fd, bytes.data() + done, piece, off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

bool readAll(int fd, qint64 limit, qint64 sizeHint, QByteArray &bytes, bool *complete)
{
    // One byte more than the file is said to hold, so its end is found without growing the buffer.
    bytes.resize(qsizetype(qMin(limit, qMax<qint64>(sizeHint + 1, 4096))));
    *complete = true;
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done >= limit) {
                char extra;
                ssize_t more;
                do
                    more = ::read(fd, &extra, 1);
                while (more < 0 && errno == EINTR);
                if (more < 0)
                    return false;
                *complete = more == 0;
                return true;
            }
            bytes.resize(qsizetype(qMin<qint64>(limit, qMax<qint64>(64 * 1024, qint64(done) * 2))));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return true;
}
