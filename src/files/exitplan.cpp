/*
 * Works out where a never-saved page goes on exit and how the progress line reads; nothing is
 * written here.
 */
#include "exitplan.h"

#include "filenames.h"

#include <QCoreApplication>

bool isUsableSaveFolder(const QString &folder)
{
    return !folder.isEmpty() && folder != u"NONE" && isFolder(folder);
}

std::optional<QString> saveToFolderFile(const QString &folder, const QString &caption)
{
    if (!isUsableSaveFolder(folder))
        return std::nullopt;
    return joinFolder(folder, fileNameFromCaption(caption) + QStringLiteral(".html"));
}

std::optional<QString> freeSaveToFolderFile(const QString &folder, const QString &caption)
{
    auto path = saveToFolderFile(folder, caption);
    // An unusable folder gives no path and ends the loop at once. With "a.html" and "a (2).html"
    // taken, "a (3).html" is returned.
    for (int number = 2; path && isNameTaken(*path); ++number)
        path = saveToFolderFile(folder, QStringLiteral("%1 (%2)").arg(caption).arg(number));
    return path;
}

QString filesSavedText(int saved, int total)
{
    return QCoreApplication::translate("frmExit", "%1 of %2 files saved.").arg(saved).arg(total);
}
