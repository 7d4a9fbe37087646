#pragma once

#include <QString>

#include <optional>

// The page text of a template: the shared head with the title, the template's own lines with picture
// references into the program folder, and the closing lines; CR LF between lines, none after the last.
// Nothing when the name is not in the catalogue.
std::optional<QString> BuildTemplatePage(
    const QString &name, const QString &title, const QString &programFolder);

// The folder the pages' pictures are shipped in: the executable's in a build, share/tagwright when installed.
QString programPictureFolder();
QString programPictureFolder(const QString &executableFolder);
