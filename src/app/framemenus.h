#pragma once

#include "menubuilder.h"

// The frame's own menu bar, seen while no document window is open.
QList<MenuDefinition> frameMenuDefinition();
