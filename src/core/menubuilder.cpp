/*
 * Turns menu definitions into menus whose entries are actions found through a lookup. The menus
 * take their actions without captions; applyCaptions sets those separately, on the shared actions.
 */
#include "menubuilder.h"

#include <QAction>
#include <QMenu>

MenuItem separator()
{
    // An item without a command is what addMenuItems takes for a separator.
    return {};
}

void addMenuItems(QMenu *menu, const QList<MenuItem> &items, const CommandActionLookup &actionOf)
{
    for (const MenuItem &item : items) {
        if (item.command)
            menu->addAction(actionOf(*item.command));
        else
            menu->addSeparator();
    }
}

QList<QMenu *> buildMenus(
    QWidget *owner, const QList<MenuDefinition> &definitions, const CommandActionLookup &actionOf)
{
    QList<QMenu *> menus;
    for (const MenuDefinition &definition : definitions) {
        // The owner is the menu's parent and deletes it; the returned list only points to the
        // menus.
        auto *menu = new QMenu(definition.title, owner);
        menu->setObjectName(definition.objectName);
        addMenuItems(menu, definition.items, actionOf);
        menus.append(menu);
    }
    return menus;
}

void applyCaptions(const QList<MenuItem> &items, const CommandActionLookup &actionOf)
{
    for (const MenuItem &item : items) {
        // The new text shows wherever the shared action is used, so the last captions applied win.
        if (item.command)
            actionOf(*item.command)->setText(item.caption);
    }
}

void applyCaptions(const QList<MenuDefinition> &definitions, const CommandActionLookup &actionOf)
{
    for (const MenuDefinition &definition : definitions)
        applyCaptions(definition.items, actionOf);
}
