#pragma once

#include <QString>

class QWidget;
struct AppContext;

// The warnings given once a run for each reason: a fault that stays must not interrupt the user at
// every step.

// Shows the warning unless this run has shown the same text before.
void warnOnce(AppContext &context, QWidget *parent, const QString &text);

// The recent list could not be written; the page opens, or is saved, all the same.
void reportRecentListFailure(AppContext &context, QWidget *parent, const QString &reason);

// The program's own choices (Settings.ini) could not be written.
void reportPreferencesFailure(AppContext &context, QWidget *parent, const QString &filePath);

// A copy of a page with unsaved changes could not be kept against a crash.
void reportRecoveryCopyFailure(AppContext &context, QWidget *parent, const QString &reason);
