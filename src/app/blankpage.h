#pragma once

#include <QString>

// The blank page of the toolbar's New button, its lines joined by CR LF.
QString blankPageText(const QString &documentName, int number);
