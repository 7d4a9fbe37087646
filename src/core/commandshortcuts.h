#pragma once

#include "frameinterface.h"

#include <QKeySequence>
#include <QList>

// The keys of a command, the same in the frame's menus and in every document window's menus.
QList<QKeySequence> commandShortcuts(FrameCommand command);
