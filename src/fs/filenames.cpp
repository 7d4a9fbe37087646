/*
 * Makes names that stay one path component and joins them to folders.
 */
#include "filenames.h"

#include <QDir>

QString fileNameFromCaption(const QString &caption)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = caption;
    for (QChar &c : name) {
        // Codes below 0x20 are control characters such as tab; "a/b?" becomes "a_b_".
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    // "." and ".." name folders, not files.
    if (name == u"." || name == u"..")
        name.fill(u'_');
    return name;
}

QString joinFolder(const QString &folder, const QString &name)
{
    // Qt paths use "/" on every platform, so both separators count.
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}
