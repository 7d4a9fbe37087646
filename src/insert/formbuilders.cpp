/*
 * Builds the markup of form elements as strings: an input, a select, a text area and the opening
 * of a field set. Attribute values pass through quoted, while option texts, body text and the
 * legend are joined in unchanged, so markup typed there reaches the result as markup. The
 * functions keep no state and can be called in any order.
 */
#include "formbuilders.h"

#include "quotedtext.h"

using QuotedText::CrLf;
using QuotedText::quoted;

// The match is case-sensitive: "checkbox" gives false, and inputText then leaves its text out.
bool inputTypeHasText(const QString &type)
{
    return type == QLatin1String("Checkbox") || type == QLatin1String("Radio");
}

QString inputText(const QString &type, const QString &name, const QString &value, const QString &text)
{
    QString result = QStringLiteral("<input type=") + quoted(type) + QStringLiteral(" name=") + quoted(name)
        + QStringLiteral(" value=") + quoted(value) + u'>';
    if (inputTypeHasText(type))
        result += text + QStringLiteral("</input>");
    return result;
}

QString selectText(SelectKind kind, const QString &name, const QString &size, const QStringList &items)
{
    QString result = QStringLiteral("<select Name=") + quoted(name);
    result += kind == SelectKind::List
        ? QStringLiteral(" size=") + quoted(size) + QStringLiteral(" multiple>")
        : QStringLiteral(">");
    result += CrLf;
    // With no items, the end tag directly follows the line break after the start tag.
    for (const QString &item : items)
        result += QStringLiteral("<option>") + item + CrLf;
    return result + QStringLiteral("</select>");
}

QString textAreaText(const QString &name, const QString &rows, const QString &cols, const QString &text)
{
    return QStringLiteral("<Textarea Name=") + quoted(name) + QStringLiteral(" rows=") + quoted(rows)
        + QStringLiteral(" cols=") + quoted(cols) + u'>' + CrLf + text + CrLf + QStringLiteral("</textarea>");
}

QString fieldSetText(LegendAlign align, const QString &legend)
{
    // A value other than Left comes out as "right".
    const QString side = align == LegendAlign::Left ? QStringLiteral("left") : QStringLiteral("right");
    return QStringLiteral("<Fieldset>") + CrLf + QStringLiteral("<legend Align=") + quoted(side) + u'>'
        + legend + QStringLiteral("</legend>");
}
