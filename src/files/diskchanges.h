#pragma once

#include <QString>

class QWidget;
class frmMain;
struct AppContext;

// Another program's changes to a document's file: nothing it wrote is overwritten unasked, and a window
// coming back into use learns of them.

// Before the window's text replaces its own file: true when the file is as the window last read or wrote
// it, or gone, or the user says to replace another program's change.
bool mayReplaceOwnFile(AppContext &context, frmMain *window, const QString &path, QWidget *parent);

// When the window becomes active again: a file changed elsewhere is offered for reloading (the window's
// own edits would be lost) or kept as this window's text; a file deleted elsewhere leaves the text in the
// window, unsaved, and the user is told.
void noticeChangesOnDisk(AppContext &context, frmMain *window, QWidget *parent);
