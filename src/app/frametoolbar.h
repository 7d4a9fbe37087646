#pragma once

#include <QIcon>
#include <QStringList>

class QToolBar;

// The toolbar's button keys in their order; each is also the button's tooltip and image.
const QStringList &toolbarKeys();

// The icon for a toolbar image key: the desktop theme's, or our own drawn one.
QIcon toolbarIcon(const QString &key);

// Fills the toolbar with one button per key; a button's action and widget carry the key as name.
void fillToolbar(QToolBar *toolbar);
