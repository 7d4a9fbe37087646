#pragma once

#include <QString>

// What the editor's text holds in place of what a QTextDocument cannot keep. Reading a page maps to
// these and writing maps back, so every byte of a file survives the editor:
//
//   a byte that does not decode (a stray Windows-1252 byte in UTF-8)   U+DC00 + the byte  (U+DC00..U+DCFF)
//   U+FDD0..U+FDEF (among them the document's frame marks)             U+DD00..U+DD1F
//   U+2028 LINE SEPARATOR (laid out as a line break)                   U+DD20
//   U+2029 PARAGRAPH SEPARATOR (the document's own block break)        U+DD21
//   U+FFFC OBJECT REPLACEMENT CHARACTER                                U+DD22
//
// Stand-ins are lone low surrogates. A decoded file never holds one of its own (the converters take an
// unpaired surrogate for bytes that do not decode), so they are never confused with the file's text;
// a QTextDocument keeps them as they are. A low surrogate right after a high one is half of a real
// character, never a stand-in. Text given to hideReserved must hold no lone high surrogate.
namespace StandIns {

constexpr char16_t FirstByte = 0xDC00;
constexpr char16_t LastByte = 0xDCFF;
constexpr char16_t FirstReserved = 0xDD00;
constexpr char16_t LastReserved = 0xDD22;

inline QChar forByte(uchar byte)
{
    return QChar(char16_t(FirstByte + byte));
}

// The byte that text[i] stands for, or -1 when text[i] is no byte stand-in.
inline int byteAt(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c < FirstByte || c > LastByte || (i > 0 && text[i - 1].isHighSurrogate()))
        return -1;
    return c - FirstByte;
}

// Whether a QTextDocument keeps this character for itself.
bool isReservedByEditor(char16_t c);

// The text with each reserved character in its stand-in; byte stand-ins stay as they are.
QString hideReserved(QString text);
// The text with each reserved character's stand-in back to the character.
QString restoreReserved(QString text);

} // namespace StandIns
