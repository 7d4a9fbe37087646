#pragma once

#include <QByteArray>
#include <QString>

struct UConverter;

// One ICU converter between a file's bytes and text. Bytes that do not decode become byte stand-ins
// (standins.h); characters the encoding cannot hold are written as numeric character references.
class IcuConverter {
public:
    explicit IcuConverter(const QByteArray &name);
    ~IcuConverter();

    IcuConverter(const IcuConverter &) = delete;
    IcuConverter &operator=(const IcuConverter &) = delete;

    bool isValid() const { return m_converter != nullptr; }
    // ICU's own name of the encoding, the same for all its aliases.
    QByteArray canonicalName() const;
    // Encodings such as ISO-2022-JP, whose bytes mean different things after a shift sequence.
    bool hasShiftStates() const;

    // undecodable, when given, counts the bytes that became stand-ins.
    QString decode(QByteArrayView bytes, qsizetype *undecodable = nullptr);
    // As decode, and a character that would not encode back to its own bytes (one of a code page's
    // duplicates) is kept as the stand-ins of those bytes too. Not for encodings with shift states.
    QString decodeExactly(QByteArrayView bytes);
    // Appends the text to out, "&#N;" for what the encoding cannot hold; byte stand-ins are the caller's.
    void encode(QStringView text, QByteArray &out);

private:
    bool encodesBackTo(QStringView character, QByteArrayView bytes);

    UConverter *m_converter = nullptr;
};
