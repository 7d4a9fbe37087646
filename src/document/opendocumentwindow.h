#pragma once

#include <QString>

class frmMain;
struct AppContext;

// Creates, fills and shows a document window in the frame; the one way every document window is made.
frmMain *OpenDocumentWindow(
    AppContext &context, const QString &text, const QString &caption, bool isNew, const QString &filePath);
