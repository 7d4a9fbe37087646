/*
 * The scheme alone decides, in either letter case: file addresses and those without a scheme stay
 * in the pane.
 */
#include "linkroute.h"

#include <QStringList>
#include <QUrl>

LinkRoute routeOfLink(const QUrl &url)
{
    static const QStringList outside { QStringLiteral("http"), QStringLiteral("https"),
        QStringLiteral("mailto") };
    return outside.contains(url.scheme(), Qt::CaseInsensitive) ? LinkRoute::UsersBrowser : LinkRoute::Pane;
}
