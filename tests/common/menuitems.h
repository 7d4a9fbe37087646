#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The item of a menu bar's menu, by their captions, or null.
inline QAction *menuItem(QMenuBar *bar, const QString &menu, const QString &item)
{
    for (QAction *top : bar->actions()) {
        if (top->text() != menu || !top->menu())
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}
