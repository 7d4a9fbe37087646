/*
 * Chooses the folder by looking for CMakeCache.txt from the executable's folder up to the root,
 * and creates the folder only when it is the per-user one.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isInBuildTree(const QString &executableFolder)
{
    // With /b/CMakeCache.txt present, an executable in /b/src is found on the second round.
    for (QDir folder(executableFolder);;) {
        if (QFileInfo(folder.filePath(QStringLiteral("CMakeCache.txt"))).isFile())
            return true;
        if (!folder.cdUp())
            return false;
    }
}

} // namespace

QString resolveProgramFolder()
{
    return resolveProgramFolder(QCoreApplication::applicationDirPath());
}

QString resolveProgramFolder(const QString &executableFolder)
{
    if (isInBuildTree(executableFolder))
        return QDir::toNativeSeparators(executableFolder);
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);
    return QDir::toNativeSeparators(dataFolder);
}
