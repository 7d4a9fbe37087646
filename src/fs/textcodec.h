#pragma once

#include <QByteArray>
#include <QString>

// The two encodings pages come in: UTF-8 (with or without BOM) and the Windows code page 1252.
enum class TextEncoding { Utf8, Windows1252 };

struct EncodedForm
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool hasBom = false;

    bool operator==(const EncodedForm &) const = default;
};

struct DecodedText
{
    QString text;
    EncodedForm form;
};

// UTF-8 when the bytes carry a UTF-8 BOM or are valid UTF-8; otherwise Windows-1252.
DecodedText decodeText(const QByteArray &bytes);

// Characters the encoding cannot hold are written as numeric character references ("&#8364;").
QByteArray encodeText(const QString &text, const EncodedForm &form);
