#pragma once

#include <QString>

// A file name made from a window caption: path separators and characters that file names cannot
// hold (on this system or on the ones pages are shared with) become "_", so the file lands in the
// folder meant.
QString fileNameFromCaption(const QString &caption);

// folder + name, with one separator between them whatever the folder text ends in.
QString joinFolder(const QString &folder, const QString &name);
