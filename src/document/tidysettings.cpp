/*
 * Reads and writes the page check and tidy-up choices as single values in the preferences. The
 * setters store what they are given, and the getters bring numbers into range, so a bad stored
 * number is corrected at reading and not in the file.
 */
#include "tidysettings.h"

#include "preferences.h"

namespace TidySettings {

namespace {

    // A changed key makes a choice saved under the old one read as its default.
    const QString IndentKey = QStringLiteral("Tidy/indent");
    const QString WrapKey = QStringLiteral("Tidy/wrap");
    const QString UpperCaseKey = QStringLiteral("Tidy/upperCaseNames");
    const QString XhtmlKey = QStringLiteral("Tidy/xhtml");
    constexpr int LongestWrap = 10000;

} // namespace

AccessibilityLevel accessibility(const Preferences &preferences)
{
    // A value edited by hand out of range is the nearest level.
    const int level = preferences.value(AccessibilityKey, 0).toInt();
    // A stored 7 gives level 3 and -2 gives level 0, as does text that is not a number.
    return AccessibilityLevel(qBound(0, level, 3));
}

void setAccessibility(Preferences &preferences, AccessibilityLevel level)
{
    preferences.setValue(AccessibilityKey, int(level));
}

TidyUpOptions tidyUpOptions(const Preferences &preferences)
{
    // Supplies the value for a key that is not stored, so the defaults are defined only in
    // TidyUpOptions.
    const TidyUpOptions defaults;
    TidyUpOptions options;
    options.indent = preferences.value(IndentKey, defaults.indent).toBool();
    // A stored 25000 is read as 10000; text that is not a number gives 0, not the default.
    options.wrap = qBound(0, preferences.value(WrapKey, defaults.wrap).toInt(), LongestWrap);
    options.upperCaseNames = preferences.value(UpperCaseKey, defaults.upperCaseNames).toBool();
    options.xhtml = preferences.value(XhtmlKey, defaults.xhtml).toBool();
    return options;
}

void setTidyUpOptions(Preferences &preferences, const TidyUpOptions &options)
{
    preferences.setValue(IndentKey, options.indent);
    preferences.setValue(WrapKey, options.wrap);
    preferences.setValue(UpperCaseKey, options.upperCaseNames);
    preferences.setValue(XhtmlKey, options.xhtml);
}

} // namespace TidySettings
