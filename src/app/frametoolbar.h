#pragma once

#include <QIcon>
#include <QString>

// The icon for a toolbar image key: the desktop theme's, or our own drawn one.
QIcon toolbarIcon(const QString &key, const QString &themeName);
