#include "linkroute.h"

#include "filenames.h"

#include <QDir>
#include <QUrl>

LinkRoute routeOfLink(const QUrl &url, const QString &shownPath)
{
    // Another page in the pane would stand where the edited one is expected, and never follow the edits.
    if (!url.isLocalFile() || url.hasQuery()
        || QDir::cleanPath(localFileOf(url)) != QDir::cleanPath(QDir::fromNativeSeparators(shownPath)))
        return LinkRoute::UsersBrowser;
    return url.hasFragment() && !url.fragment().isEmpty() ? LinkRoute::Pane : LinkRoute::Stay;
}
