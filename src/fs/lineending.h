#pragma once

#include <QString>

// How a file ends its lines; the editor itself holds every line break as one "\n".
enum class LineEnding { CrLf, Lf };

// The convention of the first line break; a text without one is CR LF, as generated pages are.
LineEnding detectLineEnding(const QString &fileText);
QString toFileText(const QString &editorText, LineEnding ending);
