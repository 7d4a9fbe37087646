#pragma once

#include <QString>

class frmMain;
struct AppContext;
struct LoadedPage;

// Creates, fills and shows a document window in the frame; the one way every document window is made.
frmMain *OpenDocumentWindow(
    AppContext &context, const QString &text, const QString &caption, bool isNew, const QString &filePath);
// The same for a page that brings its own file format and save state (opened, restored).
frmMain *OpenDocumentWindow(AppContext &context, const LoadedPage &page, const QString &caption);
