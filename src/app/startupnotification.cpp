/*
 * Reads the launch time out of a startup id and builds the message that ends the launch's
 * feedback.
 */
#include "startupnotification.h"

#include <QRegularExpression>

namespace StartupNotification {

std::optional<quint32> launchTime(const QString &startupId)
{
    static const QRegularExpression time(QStringLiteral("_TIME([0-9]+)"));
    const QRegularExpressionMatch match = time.match(startupId);
    bool isTime = false;
    // A number above 4294967295 fails to convert and counts as no time.
    const quint32 value = match.hasMatch() ? match.captured(1).toUInt(&isTime) : 0;
    if (!isTime)
        return std::nullopt;
    return value;
}

QByteArrayList removePieces(const QString &startupId)
{
    // A value with a space, a quote or a backslash goes in quotes, those two escaped by a backslash.
    QString value = startupId;
    if (value.contains(QRegularExpression(QStringLiteral("[ \"\\\\]")))) {
        // Backslashes come first, or those added before quotes would be doubled.
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        value = u'"' + value + u'"';
    }
    QByteArray message = QStringLiteral("remove: ID=%1").arg(value).toUtf8();
    message.append('\0');
    QByteArrayList pieces;
    // For the id "abc" the message takes 15 bytes with its NUL, so one piece results, padded with
    // five more.
    for (qsizetype start = 0; start < message.size(); start += PieceSize)
        pieces << message.mid(start, PieceSize).leftJustified(PieceSize, '\0');
    return pieces;
}

} // namespace StartupNotification
