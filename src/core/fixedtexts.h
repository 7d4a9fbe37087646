#pragma once

#include <QString>

// The program's own fixed texts and values, one source for every layer that shows or writes them.
namespace FixedTexts {

inline const QString ApplicationTitle = QStringLiteral("Tagwright");
// The filter of every dialog that saves or opens pages, as "Description|*.a;*.b".
inline const QString PageFileFilter = QStringLiteral("Internet Documents (HTML)|*.htm;*.html");

} // namespace FixedTexts

// The attributes the program's bookkeeping files are given: hidden and system.
constexpr int HiddenAndSystemAttributes = 6;
