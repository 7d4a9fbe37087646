#pragma once

#include "checkmessage.h"

#include <QString>

// Tidy's accessibility checks by priority level; None leaves them out.
enum class AccessibilityLevel { None = 0, Priority1 = 1, Priority2 = 2, Priority3 = 3 };

// Pages this large or larger, in UTF-8, are not checked: Tidy would take seconds.
constexpr qsizetype LargestCheckedPage = 20 * 1000 * 1000;

// Tidy's errors, warnings and accessibility messages about the editor's text, sorted by place, each
// at its position in that text.
CheckResult checkPage(const QString &text, AccessibilityLevel accessibility);

// What the status bar says of a result: "2 errors, 5 warnings", or that the page is too large.
QString checkSummary(const CheckResult &result);
// "1 error", "2 errors": the program has no translations, whose plural forms tr would use.
QString countOf(qsizetype count, const QString &one, const QString &many);
