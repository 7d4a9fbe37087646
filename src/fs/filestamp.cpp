#include "filestamp.h"

#include "posixfile.h"
#include "regularfile.h"

#include <QHash>
#include <QList>

#include <ctime>
#include <sys/stat.h>

namespace {

// The coarsest timestamps of a file system pages live on (FAT's two seconds); finer ones and the
// kernel's clock tick fall within it.
constexpr qint64 TimeGranularityNs = 2'000'000'000;

constexpr int StampFields = 8;

// Stable across runs (an explicit seed), so a stamp kept in a file can be compared after a restart.
quint64 checksumOf(QByteArrayView bytes)
{
    return quint64(qHashBits(bytes.data(), size_t(bytes.size()), 0));
}

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The clock the kernel stamps files from: a later write gets a time no earlier than this.
qint64 coarseNow()
{
    struct timespec now { };
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

} // namespace

FileStatus statusOf(const struct stat &info)
{
    return { quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
        nanoseconds(info.st_ctim) };
}

std::optional<FileStatus> statusOf(const QString &path)
{
    struct stat info { };
    if (::stat(nativePath(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return statusOf(info);
}

QString FileStamp::toString() const
{
    const QList<qint64> fields { qint64(status.device), qint64(status.inode), status.size, status.modifiedNs,
        status.changedNs, takenNs, qint64(checksum) };
    QString text = QStringLiteral("1");
    for (const qint64 field : fields)
        text += u' ' + QString::number(field);
    return text;
}

std::optional<FileStamp> FileStamp::fromString(QStringView text)
{
    const auto parts = text.split(u' ');
    if (parts.size() != StampFields || parts.first() != u"1")
        return std::nullopt;
    qint64 fields[StampFields - 1] = {};
    for (int i = 1; i < StampFields; ++i) {
        bool ok = false;
        fields[i - 1] = parts[i].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return FileStamp { { quint64(fields[0]), quint64(fields[1]), fields[2], fields[3], fields[4] }, fields[5],
        quint64(fields[6]) };
}

FileStamp stampOf(const FileStatus &status, QByteArrayView bytes)
{
    return { status, coarseNow(), checksumOf(bytes) };
}

FileStamp stampOf(const QString &path, QByteArrayView bytes)
{
    return stampOf(statusOf(path).value_or(FileStatus {}), bytes);
}

bool mustCompareBytes(const FileStamp &stamp, const FileStatus &now)
{
    return now != stamp.status || stamp.takenNs - stamp.status.changedNs <= TimeGranularityNs;
}

DiskState diskStateOf(const QString &path, FileStamp &stamp)
{
    // Something that is no longer a page to read (a folder, a FIFO) stands where the file was.
    const auto now = statusOf(path);
    if (!now)
        return DiskState::Missing;
    if (!mustCompareBytes(stamp, *now))
        return DiskState::Unchanged;
    const auto contents = readRegularFile(path, LargestEditablePage, nullptr);
    if (!contents)
        return DiskState::Missing;
    if (!contents->complete || checksumOf(contents->bytes) != stamp.checksum
        || contents->bytes.size() != stamp.status.size)
        return DiskState::Changed;
    stamp = stampOf(contents->status, contents->bytes);
    return DiskState::Unchanged;
}
