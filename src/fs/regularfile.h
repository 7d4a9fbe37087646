#pragma once

#include "filestamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Pages above this size are not opened: the editor could not work with them. No text file of ours is
// read further than this.
constexpr qint64 LargestEditablePage = 100 * 1024 * 1024;

struct FileContents {
    QByteArray bytes;
    bool complete = true; // false: the file held more than the limit
    uint mode = 0; // its permission bits
    FileStatus status; // as it was when the read began
};

// Up to limit bytes of a regular file. Anything else (a folder, a FIFO, a device, a link to one) is
// refused before it could block or flood the reader; error then says why.
std::optional<FileContents> readRegularFile(const QString &path, qint64 limit, QString *error);
