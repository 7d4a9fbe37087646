#include "icuconverter.h"

#include "standins.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace {

// Reaches the callback through ICU's context pointer and counts bytes, not sequences.
struct DecodeCount {
    qsizetype undecodable = 0;
};

// Bytes that do not decode go into the text as their stand-ins, one for each byte.
void writeStandIns(const void *context, UConverterToUnicodeArgs *args, const char *codeUnits, int32_t length,
    UConverterCallbackReason reason, UErrorCode *error)
{
    // The higher reasons announce a reset, close or clone of the converter and bring no bytes to
    // replace.
    if (reason > UCNV_IRREGULAR)
        return;
    static_cast<DecodeCount *>(const_cast<void *>(context))->undecodable += length;
    *error = U_ZERO_ERROR;
    for (int32_t i = 0; i < length && U_SUCCESS(*error); ++i) {
        const UChar standIn = StandIns::forByte(uchar(codeUnits[i])).unicode();
        ucnv_cbToUWriteUChars(args, &standIn, 1, 0, error);
    }
}

const UChar *utf16(QStringView text)
{
    return reinterpret_cast<const UChar *>(text.utf16());
}

} // namespace

IcuConverter::IcuConverter(const QByteArray &name)
{
    // An empty name would open ICU's default converter.
    if (name.isEmpty())
        return;
    UErrorCode error = U_ZERO_ERROR;
    m_converter = ucnv_open(name.constData(), &error);
    if (U_FAILURE(error)) {
        m_converter = nullptr;
        return;
    }
    // A character the encoding lacks is written as a decimal reference, such as "&#8364;" for the
    // euro sign.
    ucnv_setFromUCallBack(
        m_converter, UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr, &error);
}

IcuConverter::~IcuConverter()
{
    if (m_converter)
        ucnv_close(m_converter);
}

QByteArray IcuConverter::canonicalName() const
{
    UErrorCode error = U_ZERO_ERROR;
    return QByteArray(ucnv_getName(m_converter, &error));
}

bool IcuConverter::hasShiftStates() const
{
    // Named here are the types whose bytes mean the same without an earlier escape or shift. Any
    // other, such as ISO-2022 or UTF-7, counts as having states.
    switch (ucnv_getType(m_converter)) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
    case UCNV_UTF8:
    case UCNV_CESU8:
    case UCNV_UTF16_BigEndian:
    case UCNV_UTF16_LittleEndian:
    case UCNV_UTF32_BigEndian:
    case UCNV_UTF32_LittleEndian:
        return false;
    default:
        return true;
    }
}

QString IcuConverter::decode(QByteArrayView bytes, qsizetype *undecodable)
{
    DecodeCount count;
    UErrorCode error = U_ZERO_ERROR;
    ucnv_resetToUnicode(m_converter);
    // Installed at each call, because decodeExactly sets another callback and count lives only as
    // long as this call.
    ucnv_setToUCallBack(m_converter, writeStandIns, &count, nullptr, nullptr, &error);

    // The extra 16 keep the size above zero for empty input, so that doubling can always enlarge
    // it.
    QString text(bytes.size() + 16, Qt::Uninitialized);
    const char *source = bytes.data();
    const char *sourceEnd = source + bytes.size();
    qsizetype written = 0;
    for (;;) {
        // Worked out anew in each pass, as resize may move the buffer.
        UChar *target = reinterpret_cast<UChar *>(text.data()) + written;
        UChar *const targetStart = target;
        error = U_ZERO_ERROR;
        // The true marks the end of the input, so a sequence cut off there is reported to the
        // callback and not held back.
        ucnv_toUnicode(m_converter, &target, reinterpret_cast<UChar *>(text.data()) + text.size(), &source,
            sourceEnd, nullptr, true, &error);
        written += target - targetStart;
        if (error != U_BUFFER_OVERFLOW_ERROR)
            break;
        // source has advanced and ICU keeps any output that did not fit, so the next pass
        // continues without loss.
        text.resize(text.size() * 2);
    }
    text.resize(written);
    if (undecodable)
        *undecodable = count.undecodable;
    return text;
}

QString IcuConverter::decodeExactly(QByteArrayView bytes)
{
    UErrorCode error = U_ZERO_ERROR;
    // Stops at a bad sequence with an error instead of replacing it, so the loop below can deal
    // with its bytes.
    ucnv_setToUCallBack(m_converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_resetToUnicode(m_converter);

    QString text;
    text.reserve(bytes.size());
    const char *source = bytes.data();
    const char *const sourceEnd = source + bytes.size();
    while (source < sourceEnd) {
        const char *const start = source;
        error = U_ZERO_ERROR;
        const UChar32 codePoint = ucnv_getNextUChar(m_converter, &source, sourceEnd, &error);
        // Guarantees progress when ICU consumed nothing: one byte is then treated as undecodable.
        if (source == start)
            ++source;
        const QByteArrayView own(start, source - start);
        char16_t units[2];
        // Above U+FFFF a character takes two units: U+1F600 becomes D83D DE00.
        const qsizetype length = QChar::requiresSurrogates(char32_t(codePoint)) ? 2 : 1;
        if (length == 2) {
            units[0] = QChar::highSurrogate(char32_t(codePoint));
            units[1] = QChar::lowSurrogate(char32_t(codePoint));
        } else {
            units[0] = char16_t(codePoint);
        }
        const QStringView character(units, length);
        if (U_SUCCESS(error) && !QChar::isSurrogate(char32_t(codePoint)) && encodesBackTo(character, own)) {
            text += character;
            continue;
        }
        // Clears what the failed sequence left behind, so that the next character starts afresh.
        if (U_FAILURE(error))
            ucnv_resetToUnicode(m_converter);
        for (char byte : own)
            text += StandIns::forByte(uchar(byte));
    }
    return text;
}

bool IcuConverter::encodesBackTo(QStringView character, QByteArrayView bytes)
{
    QByteArray encoded;
    encode(character, encoded);
    return encoded == bytes;
}

// Appends to out; what it already holds stays.
void IcuConverter::encode(QStringView text, QByteArray &out)
{
    ucnv_resetFromUnicode(m_converter);
    const UChar *source = utf16(text);
    const UChar *const sourceEnd = source + text.size();
    qsizetype written = out.size();
    // Room for the longest encoding of each unit: 10 units at 3 bytes add 46. References can need
    // more, and the loop then doubles the buffer.
    out.resize(written + text.size() * ucnv_getMaxCharSize(m_converter) + 16);
    for (;;) {
        char *target = out.data() + written;
        char *const targetStart = target;
        UErrorCode error = U_ZERO_ERROR;
        ucnv_fromUnicode(
            m_converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &error);
        written += target - targetStart;
        if (error != U_BUFFER_OVERFLOW_ERROR)
            break;
        out.resize(out.size() * 2);
    }
    out.resize(written);
}
