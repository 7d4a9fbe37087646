#pragma once

#include <QString>

class frmMain;
struct AppContext;

// Opens a document window for the file: its text, its name as caption, its path, and the encoding and
// line ends to write it back with. Returns nothing when the file cannot be read; error says why.
frmMain *openDocumentFile(AppContext &context, const QString &path, QString *error = nullptr);
