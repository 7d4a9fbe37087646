#include "blankpage.h"

#include <QStringList>

QString blankPageText(const QString &title)
{
    return QStringList {
        QStringLiteral("<html>"),
        QString(),
        QStringLiteral("<head>"),
        QStringLiteral("<title>%1</title>").arg(title),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"Tagwright\">"),
        QStringLiteral("</head>"),
        QString(),
        QStringLiteral("<body>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    }
        .join(QStringLiteral("\r\n"));
}
