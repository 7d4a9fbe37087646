#pragma once

#include <QString>

class QWidget;
struct AppContext;

// The warning that the recent-documents list at recentPath could not be written, for the reason given.
QString recentListFailureText(const QString &recentPath, const QString &reason);

// Tells the user that the recent list could not be written, once a run for each reason: a list that
// stays unwritable must not interrupt every page that opens.
void reportRecentListFailure(AppContext &context, QWidget *parent, const QString &reason);
