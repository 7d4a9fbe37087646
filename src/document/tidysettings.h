#pragma once

#include "pagecheck.h"
#include "tidyup.h"

#include <QString>

class Preferences;

// The choices of Check Page and Tidy Up, kept in the second settings file in the group "Tidy".
namespace TidySettings {

inline const QString Group = QStringLiteral("Tidy");
inline const QString AccessibilityKey = QStringLiteral("Tidy/accessibility");

AccessibilityLevel accessibility(const Preferences &preferences);
void setAccessibility(Preferences &preferences, AccessibilityLevel level);
TidyUpOptions tidyUpOptions(const Preferences &preferences);
void setTidyUpOptions(Preferences &preferences, const TidyUpOptions &options);

} // namespace TidySettings
