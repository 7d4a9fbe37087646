#pragma once

#include <QByteArray>
#include <QString>

// A file descriptor that closes itself.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd)
        : m_fd(fd)
    {
    }
    ~UniqueFd();
    UniqueFd(UniqueFd &&other) noexcept;
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // Closes now; false, with errno set, when closing reports a failed write.
    bool close();

private:
    int m_fd = -1;
};

// The bytes of a path for the system (encodeFileName).
QByteArray nativePath(const QString &path);
// The system's own words for an errno value, such as "No space left on device".
QString systemError(int errorNumber);
// Makes a rename or removal in the folder durable; a folder that cannot be synced is left as it is.
void syncFolder(const QString &folder);
// Writes all the bytes at offset, whatever short writes or interruptions come; false with errno set.
bool writeAllAt(int fd, QByteArrayView bytes, qint64 offset);
// Reads up to limit bytes from the current position to the end, complete false when more was left;
// sizeHint is what the file is said to hold. False with errno set.
bool readAll(int fd, qint64 limit, qint64 sizeHint, QByteArray &bytes, bool *complete);
