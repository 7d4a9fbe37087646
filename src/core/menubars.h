#pragma once

#include "menubuilder.h"

// Whose menu bar: the frame's, seen while no document window is open, or a document window's. Both run
// the same commands; some of their captions differ.
enum class MenuBarOf { Frame, DocumentWindow };

QList<MenuDefinition> menuBarDefinition(MenuBarOf owner);

// The clipboard items of a document window's right-click popup, after its Insert submenu.
QList<MenuItem> popupItems();
