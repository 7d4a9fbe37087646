#pragma once

#include "pagereadahead.h"

#include <optional>

class QString;
class QWidget;
class frmMain;
struct AppContext;

// The toolbar's Open: the desktop's Open dialog, then a window for the chosen page. A page that cannot
// be read is reported, never opened half.
frmMain *OpenFromDialog(AppContext &context, bool ShowDialog);

// Opens the page at path (or as it was read ahead) in a new window and adds it to the recent list, as the
// toolbar's Open does; a page that cannot be read (missing, too large, unreadable) is reported over parent
// and nothing is made.
frmMain *openPageOrReport(
    AppContext &context, const QString &path, QWidget *parent, std::optional<PageRead> readAhead = {});
