#pragma once

#include "textcodec.h"

#include <QList>
#include <QString>

// An encoding the user may read or write a page in: its name as offered, and how it is written.
struct EncodingChoice {
    QString name;
    TextEncoding encoding;
    QByteArray label; // with Declared: the converter's name
    bool hasBom = false;

    EncodedForm form() const
    {
        return { encoding, hasBom, encoding == TextEncoding::Declared ? label : QByteArray() };
    }
};

// The encodings the program has converters for: the UTF family (with and without BOM), the Windows code
// pages, ISO-8859, KOI8, and those of Japan, Korea and China.
QList<EncodingChoice> encodingChoices();

// A character of the text that the encoding cannot hold, and its line, from 1.
struct UnencodableCharacter {
    int line = 0;
    QString character;

    bool operator==(const UnencodableCharacter &) const = default;
};

// The first few characters of the editor's text that the form's encoding cannot hold.
QList<UnencodableCharacter> unencodableCharacters(QStringView editorText, const EncodedForm &form, int most);

// The charset the page declares in its <meta> when it is not the form's encoding; empty when the page
// declares none or the same.
QByteArray disagreeingDeclaration(QStringView editorText, const EncodedForm &form);
