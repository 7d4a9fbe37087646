#include "menuitemplaces.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>

MenuItemPlaces::MenuItemPlaces(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

void MenuItemPlaces::claim(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        // Only one made already is looked at: asking for none makes none.
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(action);
        if (item) {
            const QAccessibleInterface *owner = item->parent();
            if (!owner || owner->object() != menu)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
        }
        if (QMenu *submenu = action->menu(); submenu && submenu != menu)
            claim(submenu);
    }
}

bool MenuItemPlaces::eventFilter(QObject *watched, QEvent *event)
{
    // Before the menu tells the accessibility bus it is shown, which asks for its items.
    if (event->type() == QEvent::Show) {
        if (auto *menu = qobject_cast<QMenu *>(watched))
            claim(menu);
    }
    return false;
}
