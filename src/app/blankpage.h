#pragma once

#include <QString>

// The blank page of the toolbar's New button, its lines joined by CR LF.
// Its title is the page's caption.
QString blankPageText(const QString &title);
