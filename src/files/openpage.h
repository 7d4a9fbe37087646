#pragma once

#include "pagereadahead.h"

#include <QString>

#include <optional>

class frmMain;
struct AppContext;

// What opening a page does to the recent-documents list.
enum class RecentListUpdate {
    None,
    // Added at the top unless the list holds its name; the list is made first when it is missing.
    AddUnlessListed,
    // Added at the top as it is: the caller checked the list the user sees.
    Add,
};

struct OpenedPage {
    frmMain *window = nullptr; // null when the page could not be read
    bool tooLarge = false;
    QString error; // why not, in the user's words
    // Why the recent list could not be written, when it could not; the page opens all the same.
    QString recentError;
};

// Reads the page at path, unless it was read ahead, and opens it in a new document window, with its name
// as caption and the encoding and line ends to write it back with. The one way a page on disk becomes a
// window.
OpenedPage openPage(AppContext &context, const QString &path, RecentListUpdate recent,
    std::optional<PageRead> readAhead = {});
