#include "textcodec.h"

#include "charsetdeclaration.h"
#include "icuconverter.h"
#include "standins.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

struct Bom {
    TextEncoding encoding;
    QByteArrayView bytes;
};

// UTF-32 LE first: its mark begins with UTF-16 LE's.
constexpr std::array<Bom, 5> Boms = { {
    { TextEncoding::Utf32Le, QByteArrayView("\xFF\xFE\x00\x00", 4) },
    { TextEncoding::Utf32Be, QByteArrayView("\x00\x00\xFE\xFF", 4) },
    { TextEncoding::Utf8, QByteArrayView("\xEF\xBB\xBF", 3) },
    { TextEncoding::Utf16Le, QByteArrayView("\xFF\xFE", 2) },
    { TextEncoding::Utf16Be, QByteArrayView("\xFE\xFF", 2) },
} };

QByteArrayView bomOf(TextEncoding encoding)
{
    for (const Bom &bom : Boms) {
        if (bom.encoding == encoding)
            return bom.bytes;
    }
    return {};
}

} // namespace

QByteArray encodingLabel(const EncodedForm &form)
{
    switch (form.encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf16Le:
        return "UTF-16LE";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    case TextEncoding::Utf32Le:
        return "UTF-32LE";
    case TextEncoding::Utf32Be:
        return "UTF-32BE";
    case TextEncoding::Windows1252:
        return "windows-1252";
    case TextEncoding::Declared:
        return form.declaredName;
    }
    return {};
}

namespace {

// Byte stand-ins go out as their bytes, everything between them through the converter; without one
// (a form naming an encoding unknown here, never one read here), as UTF-8, so no text is lost.
void encodeWith(IcuConverter *converter, QStringView text, QByteArray &out)
{
    const auto encodeRun = [converter, &out](QStringView run) {
        if (converter)
            converter->encode(run, out);
        else
            out += run.toUtf8();
    };
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = StandIns::byteAt(text, i);
        if (byte < 0)
            continue;
        if (i > runStart)
            encodeRun(text.sliced(runStart, i - runStart));
        out += char(byte);
        runStart = i + 1;
    }
    if (runStart < text.size())
        encodeRun(text.sliced(runStart));
}

bool encodesBack(IcuConverter &converter, QStringView text, QByteArrayView bytes)
{
    QByteArray encoded;
    encoded.reserve(bytes.size());
    encodeWith(&converter, text, encoded);
    return encoded == bytes;
}

enum class Validity { Any, Required };

// The text of the bytes in this encoding, if it gives back the very same bytes; with Validity::Required,
// only if every byte decodes.
std::optional<QString> decodeExact(
    const EncodedForm &form, QByteArrayView bytes, Validity validity = Validity::Any)
{
    // Most pages are valid UTF-8: Qt's own decoder reads them several times faster.
    if (form.encoding == TextEncoding::Utf8) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = decoder(bytes);
        if (!decoder.hasError() && text.toUtf8() == bytes)
            return text;
        if (validity == Validity::Required)
            return std::nullopt;
    }
    IcuConverter converter(encodingLabel(form));
    if (!converter.isValid())
        return std::nullopt;
    qsizetype undecodable = 0;
    QString text = converter.decode(bytes, &undecodable);
    if (validity == Validity::Required && undecodable > 0)
        return std::nullopt;
    if (encodesBack(converter, text, bytes))
        return text;
    if (converter.hasShiftStates())
        return std::nullopt;
    text = converter.decodeExactly(bytes);
    if (encodesBack(converter, text, bytes))
        return text;
    return std::nullopt;
}

std::optional<DecodedText> decodeByBom(const QByteArray &bytes)
{
    for (const Bom &bom : Boms) {
        if (!bytes.startsWith(bom.bytes))
            continue;
        const EncodedForm form { bom.encoding, true, {} };
        if (auto text = decodeExact(form, QByteArrayView(bytes).sliced(bom.bytes.size())))
            return DecodedText { *text, form };
    }
    return std::nullopt;
}

// A page begun in ASCII shows a UTF-16 or UTF-32 form without a BOM in its first bytes, as XML's
// detection of encodings reads them: each code unit one ASCII character, with zero bytes in that form's
// other places. Four units are asked for, so that a UTF-8 page with a NUL byte or two is not taken for one.
struct UnitPattern {
    TextEncoding encoding;
    int unitSize;
    int characterByte; // where in a unit the ASCII byte stands
};

constexpr std::array<UnitPattern, 4> UnitPatterns = { {
    { TextEncoding::Utf32Le, 4, 0 },
    { TextEncoding::Utf32Be, 4, 3 },
    { TextEncoding::Utf16Le, 2, 0 },
    { TextEncoding::Utf16Be, 2, 1 },
} };

constexpr int PatternUnits = 4;

bool isAsciiText(uchar byte)
{
    return (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r';
}

bool startsInPattern(QByteArrayView bytes, const UnitPattern &pattern)
{
    if (bytes.size() < PatternUnits * pattern.unitSize || bytes.size() % pattern.unitSize != 0)
        return false;
    for (int i = 0; i < PatternUnits * pattern.unitSize; ++i) {
        const uchar byte = uchar(bytes[i]);
        if (i % pattern.unitSize == pattern.characterByte ? !isAsciiText(byte) : byte != 0)
            return false;
    }
    return true;
}

// Only a page that decodes whole in the form its first bytes show is read in it.
std::optional<DecodedText> decodeByUnitPattern(const QByteArray &bytes)
{
    for (const UnitPattern &pattern : UnitPatterns) {
        if (!startsInPattern(bytes, pattern))
            continue;
        const EncodedForm form { pattern.encoding, false, {} };
        if (auto text = decodeExact(form, bytes, Validity::Required))
            return DecodedText { *text, form };
    }
    return std::nullopt;
}

// A label as browsers read it: UTF-16 and UTF-32 declared in readable ASCII are not what the page is
// (they read it as UTF-8), and Latin-1 and ASCII pages are read as Windows-1252.
std::optional<EncodedForm> formOfLabel(const QByteArray &label)
{
    IcuConverter converter(label);
    if (!converter.isValid())
        return std::nullopt;
    const QByteArray name = converter.canonicalName();
    if (name.startsWith("UTF-16") || name.startsWith("UTF-32") || name == "UTF-8")
        return EncodedForm { TextEncoding::Utf8, false, {} };
    if (name == "ISO-8859-1" || name == "US-ASCII" || name == IcuConverter("windows-1252").canonicalName())
        return EncodedForm { TextEncoding::Windows1252, false, {} };
    return EncodedForm { TextEncoding::Declared, false, label };
}

std::optional<DecodedText> decodeByDeclaration(const QByteArray &bytes)
{
    const QByteArray label = declaredCharset(bytes);
    if (label.isEmpty())
        return std::nullopt;
    const auto form = formOfLabel(label);
    if (!form)
        return std::nullopt;
    if (auto text = decodeExact(*form, bytes))
        return DecodedText { *text, *form };
    return std::nullopt;
}

DecodedText decodeByContent(const QByteArray &bytes)
{
    const EncodedForm utf8 { TextEncoding::Utf8, false, {} };
    if (auto text = decodeExact(utf8, bytes, Validity::Required))
        return { *text, utf8 };
    const EncodedForm cp1252 { TextEncoding::Windows1252, false, {} };
    if (auto text = decodeExact(cp1252, bytes))
        return { *text, cp1252 };
    // Nothing is lost even if the code page did not give the bytes back.
    QString standIns(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        standIns[i] = StandIns::forByte(uchar(bytes[i]));
    return { standIns, cp1252 };
}

} // namespace

DecodedText decodeText(const QByteArray &bytes)
{
    if (auto decoded = decodeByBom(bytes))
        return *decoded;
    return decodeByContent(bytes);
}

DecodedText decodePage(const QByteArray &bytes)
{
    if (auto decoded = decodeByBom(bytes))
        return *decoded;
    if (auto decoded = decodeByUnitPattern(bytes))
        return *decoded;
    if (auto decoded = decodeByDeclaration(bytes))
        return *decoded;
    return decodeByContent(bytes);
}

QByteArray encodeText(QStringView text, const EncodedForm &form)
{
    QByteArray out;
    if (form.hasBom)
        out = bomOf(form.encoding).toByteArray();
    IcuConverter converter(encodingLabel(form));
    out.reserve(out.size() + text.size());
    encodeWith(converter.isValid() ? &converter : nullptr, text, out);
    return out;
}

std::optional<DecodedText> decodeAs(const QByteArray &bytes, TextEncoding encoding, const QByteArray &name)
{
    EncodedForm form { encoding, false, encoding == TextEncoding::Declared ? name : QByteArray() };
    QByteArrayView content(bytes);
    const QByteArrayView bom = bomOf(encoding);
    if (!bom.isEmpty() && content.startsWith(bom)) {
        form.hasBom = true;
        content = content.sliced(bom.size());
    }
    if (auto text = decodeExact(form, content))
        return DecodedText { *text, form };
    return std::nullopt;
}
