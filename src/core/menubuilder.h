#pragma once

#include "frameinterface.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

struct MenuItem {
    QString caption; // empty with no command: a separator line
    std::optional<FrameCommand> command;
};

struct MenuDefinition {
    QString title;
    QString objectName;
    QList<MenuItem> items;
};

MenuItem separator();

using CommandActionLookup = std::function<QAction *(FrameCommand)>;

// Adds the commands' shared actions to the menu, in order.
void addMenuItems(QMenu *menu, const QList<MenuItem> &items, const CommandActionLookup &actionOf);

// Builds the menus, owned by owner, from the commands' shared actions.
QList<QMenu *> buildMenus(
    QWidget *owner, const QList<MenuDefinition> &definitions, const CommandActionLookup &actionOf);

// Gives the shared actions the captions these menus show them with: a command may read differently in
// another menu bar.
void applyCaptions(const QList<MenuDefinition> &definitions, const CommandActionLookup &actionOf);
void applyCaptions(const QList<MenuItem> &items, const CommandActionLookup &actionOf);
