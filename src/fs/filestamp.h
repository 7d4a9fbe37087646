#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

struct stat;

// What the file system tells of a file without reading it. Any write changes the change time (which no
// program can set back), a file put in its place has another inode, so together they see every change
// that a clock tick apart from the look.
struct FileStatus {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // nanoseconds since the epoch
    qint64 changedNs = 0;

    bool operator==(const FileStatus &) const = default;
};

FileStatus statusOf(const struct stat &info);
// The file's status through links; nothing when there is no regular file there.
std::optional<FileStatus> statusOf(const QString &path);

// What a document remembers of its file as it read or last wrote it, to notice another program's
// change: the status is the quick check, the checksum of the bytes the check of record.
struct FileStamp {
    FileStatus status;
    // When the status was taken. A file changed within the file system's clock granularity of that can
    // change again with the same times, so its bytes are compared at the next look.
    qint64 takenNs = 0;
    quint64 checksum = 0;

    // The same file and bytes, whenever each was looked at.
    bool operator==(const FileStamp &other) const
    {
        return status == other.status && checksum == other.checksum;
    }

    // One line of decimal fields, for a stamp kept in a file; fromString takes only what toString gives.
    QString toString() const;
    static std::optional<FileStamp> fromString(QStringView text);
};

// The stamp of a file of this status that holds these bytes, taken now.
FileStamp stampOf(const FileStatus &status, QByteArrayView bytes);
// The same for the file at path (through links) as it is now.
FileStamp stampOf(const QString &path, QByteArrayView bytes);

// Whether a file of this status may hold other bytes than the stamp's, so that they must be read: its
// status differs, or the stamp was taken too soon after a change to tell a second one.
bool mustCompareBytes(const FileStamp &stamp, const FileStatus &now);

enum class DiskState { Unchanged, Changed, Missing };

// How the file stands against the stamp; anything but a regular file there counts as missing. A file
// whose status changed but whose bytes did not is unchanged, and stamp is brought up to date, so that
// an untouched file is read at most once.
DiskState diskStateOf(const QString &path, FileStamp &stamp);
