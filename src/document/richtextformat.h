#pragma once

#include <QList>
#include <QString>

// One stretch of characters that share a colour and a font.
struct FormatRun {
    int length = 0;
    quint32 color = 0; // blue-green-red
    qint16 fontSize = 0; // 0: the control's default
    QString fontName; // empty: the control's default

    bool sameFormat(const FormatRun &other) const
    {
        return color == other.color && fontSize == other.fontSize && fontName == other.fontName;
    }
    bool operator==(const FormatRun &) const = default;
};

struct RichText {
    QString text;
    QList<FormatRun> runs; // cover the text from its start

    bool operator==(const RichText &) const = default;
};

// The control's rich-text form: a header line, one line per run, then the text itself.
//   TWRTF1 <runs>\n<length> <colour> <size> <percent-encoded font name>\n...<text>
QString serializeRichText(const RichText &richText);
// Text without the header, or with a damaged header, is taken as plain text.
RichText parseRichText(const QString &serialized);
