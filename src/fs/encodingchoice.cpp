#include "encodingchoice.h"

#include "charsetdeclaration.h"
#include "icuconverter.h"
#include "standins.h"

namespace {

bool isUnicode(TextEncoding encoding)
{
    return encoding != TextEncoding::Windows1252 && encoding != TextEncoding::Declared;
}

// How a character goes out when the encoding cannot hold it.
QByteArray referenceTo(char32_t codePoint)
{
    return "&#" + QByteArray::number(uint(codePoint)) + ';';
}

// Equal for every name of one encoding; ASCII and Latin-1 are read as Windows-1252, as browsers do.
QByteArray canonical(const QByteArray &label)
{
    const IcuConverter converter(label);
    if (!converter.isValid())
        return label.toLower();
    const QByteArray name = converter.canonicalName();
    if (name == "ISO-8859-1" || name == "US-ASCII")
        return IcuConverter("windows-1252").canonicalName();
    return name;
}

} // namespace

QList<EncodingChoice> encodingChoices()
{
    QList<EncodingChoice> choices {
        { QStringLiteral("UTF-8"), TextEncoding::Utf8, {}, false },
        { QStringLiteral("UTF-8 with BOM"), TextEncoding::Utf8, {}, true },
        { QStringLiteral("UTF-16LE with BOM"), TextEncoding::Utf16Le, {}, true },
        { QStringLiteral("UTF-16BE with BOM"), TextEncoding::Utf16Be, {}, true },
        { QStringLiteral("UTF-32LE with BOM"), TextEncoding::Utf32Le, {}, true },
        { QStringLiteral("UTF-32BE with BOM"), TextEncoding::Utf32Be, {}, true },
        { QStringLiteral("Windows-1252"), TextEncoding::Windows1252, {}, false },
    };
    QList<QByteArray> others;
    for (const int page : { 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258 })
        others << "windows-" + QByteArray::number(page);
    for (int part = 1; part <= 16; ++part) {
        if (part != 12)
            others << "ISO-8859-" + QByteArray::number(part);
    }
    others << "KOI8-R"
           << "KOI8-U"
           << "Shift_JIS"
           << "EUC-JP"
           << "ISO-2022-JP"
           << "EUC-KR"
           << "GB18030"
           << "GBK"
           << "Big5";
    for (const QByteArray &label : std::as_const(others)) {
        if (IcuConverter(label).isValid())
            choices.append({ QString::fromLatin1(label), TextEncoding::Declared, label, false });
    }
    return choices;
}

QList<UnencodableCharacter> unencodableCharacters(QStringView editorText, const EncodedForm &form, int most)
{
    QList<UnencodableCharacter> found;
    if (isUnicode(form.encoding) || most <= 0)
        return found;
    // A whole line at a time, and a character at a time only in the lines that came out with more
    // references than the text has: most pages hold nothing the encoding lacks.
    EncodedForm plain = form;
    plain.hasBom = false;
    int line = 1;
    for (qsizetype lineStart = 0; lineStart <= editorText.size();) {
        qsizetype lineEnd = editorText.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = editorText.size();
        // The characters the user sees: reserved ones in place of their stand-ins, one for one.
        const QString text
            = StandIns::restoreReserved(editorText.sliced(lineStart, lineEnd - lineStart).toString());
        if (encodeText(text, plain).count("&#") > text.count(u"&#")) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const bool pair
                    = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
                const QStringView character = QStringView(text).sliced(i, pair ? 2 : 1);
                if (pair)
                    ++i;
                if (StandIns::byteAt(character, 0) >= 0)
                    continue;
                if (encodeText(character, plain) == referenceTo(character.toUcs4().value(0))) {
                    found.append({ line, character.toString() });
                    if (found.size() == most)
                        return found;
                }
            }
        }
        lineStart = lineEnd + 1;
        ++line;
    }
    return found;
}

QByteArray disagreeingDeclaration(QStringView editorText, const EncodedForm &form)
{
    // The declaration is ASCII, in the first 1024 bytes, whatever the encoding.
    const QByteArray head = StandIns::restoreReserved(editorText.left(1024).toString()).toLatin1();
    const QByteArray declared = declaredCharset(head);
    if (declared.isEmpty() || canonical(declared) == canonical(encodingLabel(form)))
        return {};
    return declared;
}
