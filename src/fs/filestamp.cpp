#include "filestamp.h"

#include "regularfile.h"

#include <QFileInfo>
#include <QHash>

namespace {

size_t checksumOf(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

qint64 modifiedMsOf(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

QString FileStamp::toString() const
{
    return QStringLiteral("%1 %2 %3").arg(size).arg(modifiedMs).arg(checksum);
}

std::optional<FileStamp> FileStamp::fromString(const QString &text)
{
    const QStringList parts = text.split(u' ');
    bool sized = false;
    bool timed = false;
    bool summed = false;
    FileStamp stamp;
    if (parts.size() != 3)
        return std::nullopt;
    stamp.size = parts[0].toLongLong(&sized);
    stamp.modifiedMs = parts[1].toLongLong(&timed);
    stamp.checksum = size_t(parts[2].toULongLong(&summed));
    if (!sized || !timed || !summed)
        return std::nullopt;
    return stamp;
}

FileStamp stampOf(const QString &path, QByteArrayView bytes)
{
    return { bytes.size(), modifiedMsOf(QFileInfo(path)), checksumOf(bytes) };
}

DiskState diskStateOf(const QString &path, FileStamp &stamp)
{
    const QFileInfo info(path);
    if (!info.exists())
        return DiskState::Missing;
    if (info.size() == stamp.size && modifiedMsOf(info) == stamp.modifiedMs)
        return DiskState::Unchanged;
    // Something that is no longer a page to read (a folder, a FIFO) stands where the file was.
    const auto contents = readRegularFile(path, LargestEditablePage, nullptr);
    if (!contents)
        return DiskState::Missing;
    if (!contents->complete || checksumOf(contents->bytes) != stamp.checksum
        || contents->bytes.size() != stamp.size)
        return DiskState::Changed;
    stamp.modifiedMs = modifiedMsOf(info);
    return DiskState::Unchanged;
}
