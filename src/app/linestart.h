#pragma once

#include <QString>

// Where a line of the text begins: line counts from 1; a line past the last gives the last line's start.
int lineStart(const QString &text, int line);
