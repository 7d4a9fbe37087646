/*
 * Keeps two lists of strings under fixed preference keys and builds the updated list when a text
 * is used again. Readers and withRecent cut to RecentCount, while the setters store the list as
 * given.
 */
#include "searchpreferences.h"

#include "preferences.h"

namespace {

const QString RecentSearchesKey = QStringLiteral("Search/recentSearches");
const QString RecentReplacementsKey = QStringLiteral("Search/recentReplacements");

} // namespace

namespace SearchPreferences {

QStringList recentSearches(const Preferences &preferences)
{
    return preferences.value(RecentSearchesKey).toStringList().mid(0, RecentCount);
}

void setRecentSearches(Preferences &preferences, const QStringList &texts)
{
    preferences.setValue(RecentSearchesKey, texts);
}

QStringList recentReplacements(const Preferences &preferences)
{
    return preferences.value(RecentReplacementsKey).toStringList().mid(0, RecentCount);
}

void setRecentReplacements(Preferences &preferences, const QStringList &texts)
{
    preferences.setValue(RecentReplacementsKey, texts);
}

QStringList withRecent(QStringList texts, const QString &text)
{
    if (text.isEmpty())
        return texts;
    // Removing before prepending moves a repeated text to the front: b added to a, b, c gives b,
    // a, c.
    texts.removeAll(text);
    texts.prepend(text);
    return texts.mid(0, RecentCount);
}

} // namespace SearchPreferences
