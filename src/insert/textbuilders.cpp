/*
 * Wraps typed text in style tags, builds rule markup and converts line separators, all without
 * keeping state.
 */
#include "textbuilders.h"

namespace {

QString enclosed(const QString &text, bool ticked, const QString &tag)
{
    // Both markers are replaced in one pass, so a "%1" typed in the text stays as it is.
    return ticked ? QStringLiteral("<%1>%2</%1>").arg(tag, text) : text;
}

} // namespace

QString styledText(const QString &text, TextStyles styles)
{
    // Each step encloses the previous result, so this order fixes the nesting.
    QString result = enclosed(text, styles.bold, QStringLiteral("b"));
    result = enclosed(result, styles.italic, QStringLiteral("i"));
    result = enclosed(result, styles.underline, QStringLiteral("u"));
    return enclosed(result, styles.strike, QStringLiteral("strike"));
}

QString horizontalRuleText(const QString &size, const QString &width, bool noshade)
{
    return QStringLiteral("<hr size=") + size
        + (noshade ? QStringLiteral(" noshade width=") : QStringLiteral(" width=")) + width
        + QStringLiteral("%>");
}

QString withCrLf(const QString &rawText)
{
    // The copy is needed because replace works in place.
    QString result = rawText;
    return result.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}
