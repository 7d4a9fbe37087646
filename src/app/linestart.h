#pragma once

#include <QString>

class RichTextBox;

// Where a line of the text begins: line counts from 1; a line past the last gives the last line's start.
int lineStart(const QString &text, int line);

// The caret to the start of the line, the line in the middle of the view: Go to Line and --line alike.
void goToLine(RichTextBox &editor, int line);
