/*
 * Turns the command table into actions that run their command through the frame, and puts those
 * with a toolbar key on the toolbar. The constructor fills both lookup tables in one pass, and
 * they stay unchanged afterwards.
 */
#include "commandactions.h"

#include "commandtable.h"
#include "frametoolbar.h"

#include <QAction>
#include <QToolBar>

CommandActions::CommandActions(FrameInterface &frame, QToolBar *toolbar, QObject *parent)
    : QObject(parent)
{
    for (const CommandInfo &info : commandTable()) {
        const bool onToolbar = !info.toolbarKey.isEmpty();
        auto *action = new QAction(onToolbar ? static_cast<QObject *>(toolbar) : this);
        action->setShortcuts(info.shortcuts);
        if (!info.imageKey.isEmpty())
            action->setIcon(toolbarIcon(info.imageKey, info.themeIcon));
        if (onToolbar) {
            action->setObjectName(info.toolbarKey);
            // The button keeps its key as its face and tip whatever caption a menu gives the action.
            action->setIconText(info.toolbarKey);
            action->setToolTip(info.toolbarKey);
            toolbar->addAction(action);
            // The button exists only once addAction has run, so the order matters.
            toolbar->widgetForAction(action)->setObjectName(info.toolbarKey);
            m_toolbarKeys.insert(info.toolbarKey, info.command);
        }
        // The frame is held by reference and has to outlive these actions; the command is copied.
        connect(action, &QAction::triggered, this,
            [&frame, command = info.command] { frame.runCommand(command); });
        m_actions.insert(info.command, action);
    }
}

// An unknown key gives nullopt, and case counts.
std::optional<FrameCommand> CommandActions::commandOfKey(const QString &key) const
{
    const auto found = m_toolbarKeys.constFind(key);
    if (found == m_toolbarKeys.constEnd())
        return std::nullopt;
    return *found;
}
