#pragma once

#include <QString>

class frmMain;
struct AppContext;

struct DocumentFile;

// Opens a document window for a file read before: its text, its name as caption, its path, and the
// encoding and line ends to write it back with.
frmMain *openReadDocument(AppContext &context, const DocumentFile &file, const QString &path);

// Reads the file and opens it; nothing when the file cannot be read, and error says why.
frmMain *openDocumentFile(AppContext &context, const QString &path, QString *error = nullptr);
