#pragma once

#include <QString>

// Where the preview of a document comes from.
enum class PreviewSource {
    OwnFile, // its file holds its text
    SaveFirst, // it has a file, but the text has changed since
    TemporaryFile, // it has no file: its text goes to the temporary preview file
};

// A document counts as having a file only when it was saved or opened: Saved alone names no path.
PreviewSource choosePreviewSource(bool saved, bool savedBefore);

// The temporary preview file of a window: its caption + "qltmp.html" in the given folder, with the
// caption's characters that a file name cannot hold replaced.
QString temporaryPreviewPath(const QString &temporaryFolder, const QString &caption);
