#pragma once

class QString;
class QUrl;

// Where a link clicked in the live preview leads. The pane always shows the page being edited, as it
// stands: a place in that page is scrolled to there, the page itself is already shown, and every other
// page or address goes to the user's own programs (their browser, their mail program).
enum class LinkRoute { UsersBrowser, Pane, Stay };

// The route of the link at url, clicked in the page that will be the file at shownPath once saved.
LinkRoute routeOfLink(const QUrl &url, const QString &shownPath);
