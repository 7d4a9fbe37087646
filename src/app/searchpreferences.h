#pragma once

#include <QStringList>

class Preferences;

// The Replace dialog's recent entries, kept among the preferences in the group "Search".
namespace SearchPreferences {

constexpr int RecentCount = 10;

QStringList recentSearches(const Preferences &preferences);
void setRecentSearches(Preferences &preferences, const QStringList &texts);
QStringList recentReplacements(const Preferences &preferences);
void setRecentReplacements(Preferences &preferences, const QStringList &texts);

// The list with text at its front, once, and no longer than RecentCount.
QStringList withRecent(QStringList texts, const QString &text);

} // namespace SearchPreferences
