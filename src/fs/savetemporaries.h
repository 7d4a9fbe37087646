#pragma once

#include <QString>

// The temporary file a save by rename writes beside a page is ".<page name>.tagwright-<pid>-<random>.tmp":
// hidden, named after the page (cut short to fit a file name) and the process writing it, so that what a
// killed save left can be told from a save still running, and removed.

// A fresh name for a temporary file beside the page of this file name.
QString temporaryNameFor(const QString &pageName);

// Removes from the folder the temporary files of saves of this page whose process no longer runs: only
// regular files of our own whose names have exactly the form above, never through a link.
void removeLeftoverTemporaries(const QString &folder, const QString &pageName);
