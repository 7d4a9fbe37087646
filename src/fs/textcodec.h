#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The encodings a file is read and written in. Declared stands for any other one a page names.
enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, Windows1252, Declared };

struct EncodedForm {
    TextEncoding encoding = TextEncoding::Utf8;
    bool hasBom = false;
    // With Declared: the encoding's name as the page gives it, such as "Shift_JIS".
    QByteArray declaredName;

    bool operator==(const EncodedForm &) const = default;
};

struct DecodedText {
    QString text; // bytes that do not decode are held as stand-ins (standins.h)
    EncodedForm form;
};

// Our own lists: the encoding a BOM names; otherwise UTF-8 when the bytes are valid UTF-8; otherwise
// Windows-1252.
DecodedText decodeText(const QByteArray &bytes);

// A page: the encoding a BOM names; otherwise UTF-16 or UTF-32 without a BOM when its first bytes show
// ASCII text in one and the whole page decodes in it; otherwise the one its first 1024 bytes declare;
// otherwise as decodeText. Whatever the choice, encodeText gives back the same bytes.
DecodedText decodePage(const QByteArray &bytes);

// The bytes read in the given encoding, with its BOM when they start with one, if that gives back the very
// same bytes: every byte that does not decode as a stand-in.
std::optional<DecodedText> decodeAs(
    const QByteArray &bytes, TextEncoding encoding, const QByteArray &name = {});

// The name the converters know the form's encoding by ("windows-1252", "Shift_JIS").
QByteArray encodingLabel(const EncodedForm &form);

// The BOM when the form has one, then the text: byte stand-ins as their bytes, and characters the
// encoding cannot hold as numeric character references ("&#8364;").
QByteArray encodeText(QStringView text, const EncodedForm &form);
