#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF", 3);

// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined,
// which decode to the C1 control of the same value, as Windows itself does.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t decodeCp1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && Cp1252High[byte - 0x80] != 0)
        return Cp1252High[byte - 0x80];
    return byte;
}

// Returns the byte for a code point, or -1 when Windows-1252 cannot hold it.
int encodeCp1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    for (size_t i = 0; i < Cp1252High.size(); ++i) {
        const char16_t mapped = Cp1252High[i];
        if ((mapped != 0 && mapped == codePoint) || (mapped == 0 && codePoint == 0x80 + i))
            return int(0x80 + i);
    }
    return -1;
}

void appendCharacterReference(QByteArray &out, char32_t codePoint)
{
    out += "&#";
    out += QByteArray::number(uint(codePoint));
    out += ';';
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        return { decoder(QByteArrayView(bytes).sliced(Utf8Bom.size())), { TextEncoding::Utf8, true } };
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return { text, { TextEncoding::Utf8, false } };

    text.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(decodeCp1252(static_cast<unsigned char>(bytes[i])));
    return { text, { TextEncoding::Windows1252, false } };
}

QByteArray encodeText(const QString &text, const EncodedForm &form)
{
    QByteArray out;
    if (form.encoding == TextEncoding::Utf8) {
        if (form.hasBom)
            out = Utf8Bom;
        // A lone surrogate cannot be written as UTF-8; it becomes a reference like any unwritable character.
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isSurrogate())
                continue;
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            out += QStringView(text).mid(runStart, i - runStart).toUtf8();
            appendCharacterReference(out, c.unicode());
            runStart = i + 1;
        }
        out += QStringView(text).mid(runStart).toUtf8();
        return out;
    }

    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const int byte = encodeCp1252(codePoint);
        if (byte >= 0)
            out += char(byte);
        else
            appendCharacterReference(out, codePoint);
    }
    return out;
}
