#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// What a document remembers of its file as it read or last wrote it, to notice another program's
// change: the size and time are the quick check, the checksum of the bytes the check of record.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedMs = 0;
    size_t checksum = 0;

    bool operator==(const FileStamp &) const = default;

    // One line of text that gives back the same stamp, for a copy of a page kept elsewhere.
    QString toString() const;
    static std::optional<FileStamp> fromString(const QString &text);
};

// The stamp of a file that holds these bytes now.
FileStamp stampOf(const QString &path, QByteArrayView bytes);

enum class DiskState { Unchanged, Changed, Missing };

// How the file stands against the stamp; anything but a regular file there counts as missing. A file
// whose time changed but whose bytes did not is unchanged, and stamp is brought up to date.
DiskState diskStateOf(const QString &path, FileStamp &stamp);
