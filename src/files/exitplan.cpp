#include "exitplan.h"

#include "filenames.h"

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
    return QString::number(saved) + QStringLiteral(" of ") + QString::number(total) + QStringLiteral(" files saved.");
}
