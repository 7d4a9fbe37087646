#include "recoveryfile.h"

#include "filenames.h"

#include <QUrl>

#include <cstring>

namespace {

const QByteArray FirstHeader = QByteArrayLiteral("TWRECOVER1");
const QByteArray SecondHeader = QByteArrayLiteral("TWRECOVER2");
const QByteArray Header = QByteArrayLiteral("TWRECOVER3");

// The encoding's number, whether a BOM leads, and a declared name, percent-encoded.
QByteArray encodingLine(const EncodedForm &form)
{
    return QByteArray::number(int(form.encoding)) + ' ' + (form.hasBom ? '1' : '0') + ' '
        + QUrl::toPercentEncoding(QString::fromLatin1(form.declaredName));
}

std::optional<EncodedForm> parseEncodingLine(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    bool numeric = false;
    const int encoding = parts.value(0).toInt(&numeric);
    if (parts.size() != 3 || !numeric || encoding < int(TextEncoding::Utf8)
        || encoding > int(TextEncoding::Declared) || (parts[1] != "0" && parts[1] != "1"))
        return std::nullopt;
    return EncodedForm { TextEncoding(encoding), parts[1] == "1",
        QUrl::fromPercentEncoding(parts[2]).toLatin1() };
}

} // namespace

// The editor's text exactly, whatever it holds (stand-ins for undecodable bytes among it): UTF-16 in
// this machine's byte order. The file never leaves the machine.
QByteArrayView recoveredTextBytes(QStringView text)
{
    return QByteArrayView(
        reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

QByteArray recoveredPageHead(const RecoveredPage &page, qsizetype textLength)
{
    QByteArray bytes = Header + '\n';
    bytes += QUrl::toPercentEncoding(page.caption) + '\n';
    // The path by its bytes, which need not be UTF-8.
    bytes += encodeFileName(page.path).toPercentEncoding() + '\n';
    bytes += encodingLine(page.encoding) + '\n';
    bytes += (page.stamp ? page.stamp->toString().toLatin1() : QByteArray()) + '\n';
    bytes += QByteArray::number(textLength * qsizetype(sizeof(char16_t))) + "\n\n";
    return bytes;
}

QByteArray serializeRecoveredPage(const RecoveredPage &page)
{
    return recoveredPageHead(page, page.text.size()).append(recoveredTextBytes(page.text));
}

std::optional<RecoveredPage> parseRecoveredPage(const QByteArray &bytes)
{
    // The text's length is written before it: a file whose writing stopped partway is never taken whole.
    QList<QByteArray> head;
    qsizetype position = 0;
    const auto readLine = [&] {
        const qsizetype end = bytes.indexOf('\n', position);
        if (end < 0)
            return false;
        head.append(bytes.mid(position, end - position));
        position = end + 1;
        return true;
    };
    if (!readLine())
        return std::nullopt;
    const int form = head[0] == Header ? 3 : head[0] == SecondHeader ? 2 : head[0] == FirstHeader ? 1 : 0;
    if (form == 0)
        return std::nullopt;
    // After the header: caption, path, the encoding (from the second form), the stamp (from the third),
    // the length and the empty line.
    for (int line = 0; line < form + 3; ++line) {
        if (!readLine())
            return std::nullopt;
    }
    std::optional<EncodedForm> encoding = form >= 2 ? parseEncodingLine(head.takeAt(3)) : EncodedForm {};
    std::optional<FileStamp> stamp;
    if (form >= 3) {
        const QByteArray stampLine = head.takeAt(3);
        stamp = FileStamp::fromString(QString::fromLatin1(stampLine));
        if (!stamp && !stampLine.isEmpty())
            return std::nullopt;
    }
    bool numeric = false;
    const qsizetype length = head[3].toLongLong(&numeric);
    if (!encoding || !head[4].isEmpty() || !numeric || bytes.size() - position != length
        || length % qsizetype(sizeof(char16_t)) != 0)
        return std::nullopt;
    QString text(length / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(text.data(), bytes.constData() + position, size_t(length));
    return RecoveredPage { QUrl::fromPercentEncoding(head[1]),
        decodeFileName(QByteArray::fromPercentEncoding(head[2])), text, *encoding, stamp };
}
