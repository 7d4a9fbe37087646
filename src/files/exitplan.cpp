#include "exitplan.h"

#include "filenames.h"

#include <QCoreApplication>
#include <QFileInfo>

bool isUsableSaveFolder(const QString &folder)
{
    return !folder.isEmpty() && folder != u"NONE" && QFileInfo(folder).isDir();
}

std::optional<QString> saveToFolderFile(const QString &folder, const QString &caption)
{
    if (!isUsableSaveFolder(folder))
        return std::nullopt;
    return joinFolder(folder, fileNameFromCaption(caption) + QStringLiteral(".html"));
}

QString filesSavedText(int saved, int total)
{
    return QCoreApplication::translate("frmExit", "%1 of %2 files saved.").arg(saved).arg(total);
}
