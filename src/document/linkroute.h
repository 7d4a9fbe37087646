#pragma once

class QUrl;

// Where a link clicked in the live preview leads: web and mail addresses to the user's own programs, a
// page beside the document into the pane.
enum class LinkRoute { UsersBrowser, Pane };

LinkRoute routeOfLink(const QUrl &url);
