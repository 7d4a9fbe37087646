#include "recoveryfile.h"

#include <QUrl>

#include <cstring>

namespace {

const QByteArray Header = QByteArrayLiteral("TWRECOVER1");

} // namespace

// The editor's text exactly, whatever it holds (stand-ins for undecodable bytes among it): UTF-16 in
// this machine's byte order. The file never leaves the machine.
QByteArrayView recoveredPageText(const RecoveredPage &page)
{
    return QByteArrayView(
        reinterpret_cast<const char *>(page.text.utf16()), page.text.size() * qsizetype(sizeof(char16_t)));
}

QByteArray recoveredPageHead(const RecoveredPage &page)
{
    QByteArray bytes = Header + '\n';
    bytes += QUrl::toPercentEncoding(page.caption) + '\n';
    bytes += QUrl::toPercentEncoding(page.path) + '\n';
    bytes += QByteArray::number(recoveredPageText(page).size()) + "\n\n";
    return bytes;
}

QByteArray serializeRecoveredPage(const RecoveredPage &page)
{
    return recoveredPageHead(page).append(recoveredPageText(page));
}

std::optional<RecoveredPage> parseRecoveredPage(const QByteArray &bytes)
{
    // The text's length is written before it: a file whose writing stopped partway is never taken whole.
    QList<QByteArray> head;
    qsizetype position = 0;
    for (int line = 0; line < 5; ++line) {
        const qsizetype end = bytes.indexOf('\n', position);
        if (end < 0)
            return std::nullopt;
        head.append(bytes.mid(position, end - position));
        position = end + 1;
    }
    bool numeric = false;
    const qsizetype length = head[3].toLongLong(&numeric);
    if (head[0] != Header || !head[4].isEmpty() || !numeric || bytes.size() - position != length
        || length % qsizetype(sizeof(char16_t)) != 0)
        return std::nullopt;
    QString text(length / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(text.data(), bytes.constData() + position, size_t(length));
    return RecoveredPage { QUrl::fromPercentEncoding(head[1]), QUrl::fromPercentEncoding(head[2]), text };
}
