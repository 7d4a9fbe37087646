/*
 * Writes a RichText as one string and reads it back. The text goes last and unescaped, so it may
 * hold line feeds of its own. The reader gives up the structured form at the first part that does
 * not fit, and hands back the whole input as plain text.
 */
#include "richtextformat.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

namespace {

const QString Header = QStringLiteral("TWRTF1 ");

bool parseRun(QStringView line, FormatRun &run)
{
    const QList<QStringView> fields = line.split(u' ');
    // Percent-encoding keeps spaces out of the font name, and an empty name still leaves an empty
    // fourth field.
    if (fields.size() != 4)
        return false;
    bool lengthOk = false, colorOk = false, sizeOk = false;
    run.length = fields[0].toInt(&lengthOk);
    run.color = fields[1].toUInt(&colorOk);
    run.fontSize = fields[2].toShort(&sizeOk);
    run.fontName = QUrl::fromPercentEncoding(fields[3].toLatin1());
    return lengthOk && colorOk && sizeOk && run.length >= 0;
}

} // namespace

QString serializeRichText(const RichText &richText)
{
    QString out = Header + QString::number(richText.runs.size()) + u'\n';
    for (const FormatRun &run : richText.runs) {
        out += QString::number(run.length) + u' ' + QString::number(run.color) + u' '
            + QString::number(run.fontSize) + u' '
            + QString::fromLatin1(QUrl::toPercentEncoding(run.fontName)) + u'\n';
    }
    return out + richText.text;
}

RichText parseRichText(const QString &serialized)
{
    const RichText plain { serialized, {} };
    if (!serialized.startsWith(Header))
        return plain;
    qsizetype lineEnd = serialized.indexOf(u'\n');
    bool countOk = false;
    const int count = QStringView(serialized).mid(Header.size(), lineEnd - Header.size()).toInt(&countOk);
    if (lineEnd < 0 || !countOk || count < 0)
        return plain;

    RichText result;
    // A 64-bit sum, since many large run lengths together could overflow an int before the check
    // against the text.
    qint64 covered = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype start = lineEnd + 1;
        lineEnd = serialized.indexOf(u'\n', start);
        FormatRun run;
        if (lineEnd < 0 || !parseRun(QStringView(serialized).mid(start, lineEnd - start), run))
            return plain;
        covered += run.length;
        result.runs.append(run);
    }
    result.text = serialized.mid(lineEnd + 1);
    // Runs may cover less than the text, never more.
    if (covered > result.text.size())
        return plain;
    return result;
}
