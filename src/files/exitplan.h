#pragma once

#include <QString>

#include <optional>

// Where Exit saves a never-saved document under "save all open documents": the folder of the setting,
// the caption made a file name, and ".html". No file when the folder is empty, "NONE" or missing.
std::optional<QString> saveToFolderFile(const QString &folder, const QString &caption);
// The same, or when a file of that name is there already, the first free one of "caption (2).html",
// "caption (3).html" and so on: a page saved on the way out never replaces another file, nor follows a
// link there (a link to nothing takes its name too). Write it with WriteMode::NewFile, so that nothing
// that appears under the name meanwhile is replaced either.
std::optional<QString> freeSaveToFolderFile(const QString &folder, const QString &caption);
bool isUsableSaveFolder(const QString &folder);

QString filesSavedText(int saved, int total);
