/*
 * Runs Tidy over a page and turns its reports into messages placed in the editor's text. checkPage
 * converts the text to UTF-8 for Tidy, then maps each reported line and column back to a position
 * in the text. checkSummary puts the counts of a result into one line, with countOf choosing
 * singular or plural.
 */
#include "pagecheck.h"

#include "tidyrun.h"
#include "tidytext.h"

#include <QObject>

#include <algorithm>
#include <optional>

namespace {

// An empty result tells checkPage to drop the report.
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

QString countOf(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

CheckResult checkPage(const QString &text, AccessibilityLevel accessibility)
{
    CheckResult result;
    const TidyText tidyText(text);
    // The limit counts bytes, not characters: 7 million characters of three bytes each make
    // 21,000,000 and are refused.
    if (tidyText.utf8().size() >= LargestCheckedPage) {
        result.tooLarge = true;
        return result;
    }
    TidyRun tidy;
    // The enum's numbers go to Tidy as they are, so they must stay equal to its levels; the option
    // has to be set before the run.
    tidy.setInt(TidyAccessibilityCheckLevel, qulonglong(accessibility));
    tidy.run(tidyText.utf8(), true);
    for (const TidyRun::Report &report : tidy.reports()) {
        const std::optional<CheckMessage::Kind> kind = kindOf(report.level);
        if (!kind)
            continue;
        const int position = tidyText.positionOf(report.line, report.column);
        const auto [from, to] = TidyText::markAround(text, position);
        // Clamping turns a negative line or column into 0, the mark of a whole-page message.
        result.messages.append({ *kind, qMax(0, report.line), qMax(0, report.column), report.key, report.text,
            position, from, to });
    }
    // Tidy tells some messages after it has read further; the list reads from the top of the page.
    std::stable_sort(
        result.messages.begin(), result.messages.end(), [](const CheckMessage &a, const CheckMessage &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    return result;
}

QString checkSummary(const CheckResult &result)
{
    if (result.tooLarge)
        return QObject::tr("Page too large to check (%1 MB or more)").arg(LargestCheckedPage / 1000 / 1000);
    QString summary
        = countOf(result.count(CheckMessage::Kind::Error), QObject::tr("error"), QObject::tr("errors"))
        + QStringLiteral(", ")
        + countOf(result.count(CheckMessage::Kind::Warning), QObject::tr("warning"), QObject::tr("warnings"));
    // Named only when there are some, whereas errors and warnings show even at zero: "0 errors, 0
    // warnings".
    if (const qsizetype access = result.count(CheckMessage::Kind::Access))
        summary += QStringLiteral(", ")
            + countOf(access, QObject::tr("accessibility message"), QObject::tr("accessibility messages"));
    return summary;
}
