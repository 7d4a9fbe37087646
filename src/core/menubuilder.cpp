#include "menubuilder.h"

#include "commandshortcuts.h"

#include <QMenu>

MenuItem separator()
{
    return {};
}

void addMenuItems(QMenu *menu, const QList<MenuItem> &items, const std::function<void(FrameCommand)> &run,
                  bool withShortcuts)
{
    for (const MenuItem &item : items) {
        if (!item.command) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(item.caption);
        if (withShortcuts)
            action->setShortcuts(commandShortcuts(*item.command));
        QObject::connect(action, &QAction::triggered, menu, [run, command = *item.command] { run(command); });
    }
}

QList<QMenu *> buildMenus(QWidget *owner, const QList<MenuDefinition> &definitions,
                          const std::function<void(FrameCommand)> &run)
{
    QList<QMenu *> menus;
    for (const MenuDefinition &definition : definitions) {
        auto *menu = new QMenu(definition.title, owner);
        menu->setObjectName(definition.objectName);
        addMenuItems(menu, definition.items, run, true);
        menus.append(menu);
    }
    return menus;
}
