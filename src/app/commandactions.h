#pragma once

#include "frameinterface.h"

#include <QHash>
#include <QObject>

#include <optional>

class QAction;
class QToolBar;

// The one action of every command, made once and shared by the toolbar, both menu bars and the
// popups; each runs its command through the frame.
class CommandActions final : public QObject {
    Q_OBJECT

public:
    // The toolbar's commands get their buttons, in order, and their actions belong to the toolbar.
    CommandActions(FrameInterface &frame, QToolBar *toolbar, QObject *parent);

    QAction *action(FrameCommand command) const { return m_actions.value(command); }
    // The command of a toolbar key, by exact comparison.
    std::optional<FrameCommand> commandOfKey(const QString &key) const;

private:
    QHash<FrameCommand, QAction *> m_actions;
    QHash<QString, FrameCommand> m_toolbarKeys;
};
