#include "pagecheck.h"

#include "tidyrun.h"
#include "tidytext.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<CheckMessage::Kind> kindOf(TidyReportLevel level)
{
    switch (level) {
    case TidyWarning:
        return CheckMessage::Kind::Warning;
    case TidyAccess:
        return CheckMessage::Kind::Access;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        return CheckMessage::Kind::Error;
    default:
        // Information, configuration and Tidy's summary lines are no findings about the page.
        return std::nullopt;
    }
}

} // namespace

CheckResult checkPage(const QString &text, AccessibilityLevel accessibility)
{
    CheckResult result;
    const TidyText tidyText(text);
    if (tidyText.utf8().size() >= LargestCheckedPage) {
        result.tooLarge = true;
        return result;
    }
    TidyRun tidy;
    tidy.setInt(TidyAccessibilityCheckLevel, qulonglong(accessibility));
    tidy.run(tidyText.utf8(), true);
    for (const TidyRun::Report &report : tidy.reports()) {
        const std::optional<CheckMessage::Kind> kind = kindOf(report.level);
        if (!kind)
            continue;
        result.messages.append({ *kind, qMax(0, report.line), qMax(0, report.column), report.key, report.text,
            tidyText.positionOf(report.line, report.column) });
    }
    // Tidy tells some messages after it has read further; the list reads from the top of the page.
    std::stable_sort(result.messages.begin(), result.messages.end(),
        [](const CheckMessage &a, const CheckMessage &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    return result;
}
