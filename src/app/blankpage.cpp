#include "blankpage.h"

#include <QStringList>

QString blankPageText(const QString &documentName, int number)
{
    return QStringList {
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + documentName + u' ' + QString::number(number) + QStringLiteral("</title>"),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"Tagwright\">"),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    }.join(QStringLiteral("\r\n"));
}
