/*
 * Builds a bare HTML page from a list of lines; the empty strings become blank lines, and no line
 * break follows the last line.
 */
#include "blankpage.h"

#include "fixedtexts.h"

#include <QStringList>

QString blankPageText(const QString &title)
{
    return QStringList {
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>%1</title>").arg(title),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"%1\">").arg(FixedTexts::ApplicationTitle),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    }
        .join(QStringLiteral("\r\n"));
}
