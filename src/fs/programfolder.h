#pragma once

#include <QString>

// The folder that holds the bookkeeping files: the executable's folder, or the per-user data folder
// when the executable's folder is not writable (an installed copy).
QString resolveProgramFolder();
