#pragma once

#include <QString>

// The folder that holds the bookkeeping files Settings and Recent. A copy run from a build tree (a
// folder holding CMakeCache.txt, the executable's own folder or one above it) keeps them beside the
// executable; any other copy, an installed one above all, keeps them in the per-user data folder,
// whoever runs it.
QString resolveProgramFolder();
QString resolveProgramFolder(const QString &executableFolder);
