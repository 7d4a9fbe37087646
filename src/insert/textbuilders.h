#pragma once

#include <QString>

// The tags a text may be wrapped in, innermost first: bold, italic, underline, strike.
struct TextStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

// The text wrapped in the ticked tags, bold innermost and strike outermost; an untouched empty text stays
// empty.
QString styledText(const QString &text, TextStyles styles);

// "<hr size=…[ noshade] width=…%>", the size and width copied as typed.
QString horizontalRuleText(const QString &size, const QString &width, bool noshade);

// A multi-line box's raw text, its lines apart by U+2029, with CR LF between the lines, as generated page
// text has them; every other character stays as typed.
QString withCrLf(const QString &rawText);
