#pragma once

#include <QString>

// What the insertion texts are assembled from: attribute values in double quotes, lines joined by CR LF.
namespace QuotedText {

inline const QString CrLf = QStringLiteral("\r\n");

inline QString quoted(const QString &value)
{
    return u'"' + value + u'"';
}

} // namespace QuotedText
