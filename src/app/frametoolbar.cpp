/*
 * Finds toolbar icons, falling back to a built-in drawing: key "Save" gives save.svg.
 */
#include "frametoolbar.h"

QIcon toolbarIcon(const QString &key, const QString &themeName)
{
    const QIcon ownIcon(QStringLiteral(":/icons/%1.svg").arg(key.toLower()));
    return QIcon::fromTheme(themeName, ownIcon);
}
