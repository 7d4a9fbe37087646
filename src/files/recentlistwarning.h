#pragma once

#include <QString>

class QWidget;
struct AppContext;

// Tells the user that the recent list could not be written, once a run for each reason: a list that
// stays unwritable must not interrupt every page that opens.
void reportRecentListFailure(AppContext &context, QWidget *parent, const QString &reason);
