/*
 * Keeps copies of old file contents on disk, so that they outlast a process killed while
 * overwriting a file. makeSaveBackup writes the path first and the bytes second, under one random
 * id, and returns the pair only once both are flushed; removeSaveBackup takes that pair back.
 * leftoverSaveBackups finds what was not removed by the suffixes alone, as no state is held in
 * memory.
 */
#include "savebackups.h"

#include "filenames.h"
#include "posixfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString BackupSuffix = QStringLiteral(".backup");
const QString OriginSuffix = QStringLiteral(".origin");
const QString PartialSuffix = QStringLiteral(".partial");

bool makePrivateFolder(const QString &folder, QString *error)
{
    // mkpath may fail without setting errno, so a stale value must not be reported; EACCES stands
    // in when it is still 0. A folder already there is accepted with the mode it has.
    errno = 0;
    if (!QDir().mkpath(QFileInfo(folder).absolutePath())
        || (::mkdir(nativePath(folder).constData(), 0700) != 0 && errno != EEXIST)) {
        *error = systemError(errno ? errno : EACCES);
        return false;
    }
    return true;
}

// A new file of our own, never a link someone planted: created here or not at all.
UniqueFd createExclusive(const QString &path)
{
    return UniqueFd(
        ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

bool writeDurably(UniqueFd &fd, QByteArrayView bytes)
{
    return writeAllAt(fd.get(), bytes, 0) && ::fsync(fd.get()) == 0 && fd.close();
}

} // namespace

QString saveBackupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Backups");
}

std::optional<SaveBackup> makeSaveBackup(const QString &originalPath, QByteArrayView oldBytes, QString *error)
{
    const QString folder = saveBackupFolder();
    if (!makePrivateFolder(folder, error))
        return std::nullopt;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString id
            = QDir(folder).filePath(QString::number(QRandomGenerator::global()->generate64(), 36));
        const QString originPath = id + OriginSuffix;
        const QString backupPath = id + BackupSuffix;
        const QString partialPath = id + PartialSuffix;
        UniqueFd origin = createExclusive(originPath);
        // The origin file reserves the id: if its name is taken, another id is drawn, and nothing
        // of the other backup is touched.
        if (!origin.isValid() && errno == EEXIST)
            continue;
        if (origin.isValid() && writeDurably(origin, encodeFileName(originalPath))) {
            // Renamed once whole: a backup that is there at all holds every old byte.
            UniqueFd copy = createExclusive(partialPath);
            if (copy.isValid() && writeDurably(copy, oldBytes)
                && ::rename(nativePath(partialPath).constData(), nativePath(backupPath).constData()) == 0) {
                syncFolder(folder);
                return SaveBackup { backupPath, originalPath };
            }
        }
        const int reason = errno;
        ::unlink(nativePath(partialPath).constData());
        ::unlink(nativePath(originPath).constData());
        *error = systemError(reason);
        return std::nullopt;
    }
    *error = systemError(EEXIST);
    return std::nullopt;
}

void removeSaveBackup(const SaveBackup &backup)
{
    // "x.backup" less its 7-character suffix gives "x", hence "x.origin". The backup goes first: a
    // kill between the two leaves a lone origin, which leftoverSaveBackups does not list.
    QString origin = backup.backupPath;
    origin.chop(BackupSuffix.size());
    ::unlink(nativePath(backup.backupPath).constData());
    ::unlink(nativePath(origin + OriginSuffix).constData());
}

QList<SaveBackup> leftoverSaveBackups()
{
    QList<SaveBackup> backups;
    const QDir folder(saveBackupFolder());
    const auto copies
        = folder.entryInfoList({ QLatin1Char('*') + BackupSuffix }, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &copy : copies) {
        QFile origin(copy.absolutePath() + u'/' + copy.completeBaseName() + OriginSuffix);
        // A copy whose origin cannot be opened is left out, since nothing else tells which file it
        // belongs to.
        if (origin.open(QIODevice::ReadOnly))
            backups.append({ copy.absoluteFilePath(), decodeFileName(origin.readAll()) });
    }
    return backups;
}
