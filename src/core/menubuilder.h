#pragma once

#include "frameinterface.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

struct MenuItem
{
    QString caption; // empty with no command: a separator line
    std::optional<FrameCommand> command;
};

struct MenuDefinition
{
    QString title;
    QString objectName;
    QList<MenuItem> items;
};

MenuItem separator();

// Adds the items to menu; each runs its command through run, with the command's keys when asked.
void addMenuItems(QMenu *menu, const QList<MenuItem> &items, const std::function<void(FrameCommand)> &run,
                  bool withShortcuts);

// Builds the menus, owned by owner; each item runs its command through run, with the command's keys.
QList<QMenu *> buildMenus(QWidget *owner, const QList<MenuDefinition> &definitions,
                          const std::function<void(FrameCommand)> &run);
