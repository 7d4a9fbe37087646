#pragma once

#include "frameinterface.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// What a command is, wherever it is offered: its toolbar key (empty when it has no button), its image (the
// key of our own drawn icon and the desktop theme's icon name, both empty for none), and its keys.
struct CommandInfo {
    FrameCommand command;
    QString toolbarKey;
    QString imageKey;
    QString themeIcon;
    QList<QKeySequence> shortcuts;
};

// Every command once; those with a toolbar button first, in the toolbar's order.
const QList<CommandInfo> &commandTable();

// The image key and theme icon of the Preview button while it offers the way back to the editor.
inline const QString EditFaceKey = QStringLiteral("Edit");
inline const QString EditFaceThemeIcon = QStringLiteral("accessories-text-editor");
