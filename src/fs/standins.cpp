/*
 * Swaps the characters a QTextDocument keeps for itself with lone low surrogates, and back. Both
 * directions replace one UTF-16 unit by one other, so lengths and positions in the text stay the
 * same.
 */
#include "standins.h"

namespace StandIns {

namespace {

    constexpr char16_t FirstNonCharacter = 0xFDD0;
    constexpr char16_t LastNonCharacter = 0xFDEF;
    constexpr char16_t LineSeparator = 0x2028;
    constexpr char16_t ParagraphSeparator = 0x2029;
    constexpr char16_t ObjectReplacement = 0xFFFC;

    constexpr char16_t AfterNonCharacters = FirstReserved + (LastNonCharacter - FirstNonCharacter + 1);

    bool isStandInPosition(QStringView text, qsizetype i, char16_t first, char16_t last)
    {
        const char16_t c = text[i].unicode();
        return c >= first && c <= last && (i == 0 || !text[i - 1].isHighSurrogate());
    }

    // Expects a reserved character: U+FDD5, five past the first, becomes U+DD05.
    char16_t standInFor(char16_t reserved)
    {
        switch (reserved) {
        case LineSeparator:
            return AfterNonCharacters;
        case ParagraphSeparator:
            return AfterNonCharacters + 1;
        case ObjectReplacement:
            return AfterNonCharacters + 2;
        default:
            return FirstReserved + (reserved - FirstNonCharacter);
        }
    }

    // The argument must lie in FirstReserved..LastReserved, or the index runs past the array:
    // U+DD21 gives index 1, the paragraph separator.
    char16_t reservedFor(char16_t standIn)
    {
        if (standIn < AfterNonCharacters)
            return FirstNonCharacter + (standIn - FirstReserved);
        constexpr char16_t others[] = { LineSeparator, ParagraphSeparator, ObjectReplacement };
        return others[standIn - AfterNonCharacters];
    }

} // namespace

static_assert(AfterNonCharacters + 2 == LastReserved);

bool isReservedByEditor(char16_t c)
{
    return (c >= FirstNonCharacter && c <= LastNonCharacter) || c == LineSeparator || c == ParagraphSeparator
        || c == ObjectReplacement;
}

QString hideReserved(QString text)
{
    for (QChar &c : text) {
        // Nearly every character of a page lies below the first reserved one.
        if (c.unicode() >= LineSeparator && isReservedByEditor(c.unicode()))
            c = QChar(standInFor(c.unicode()));
    }
    return text;
}

QString restoreReserved(QString text)
{
    // Characters already restored are never high surrogates, so the look at the preceding one
    // stays right while the text changes.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= FirstReserved && isStandInPosition(text, i, FirstReserved, LastReserved))
            text[i] = QChar(reservedFor(text[i].unicode()));
    }
    return text;
}

} // namespace StandIns
