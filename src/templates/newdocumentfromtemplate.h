#pragma once

#include <QString>

#include <functional>

class frmMain;
struct AppContext;

// Numbers a new page, builds the template's text, lets the calling dialog close, and opens the page
// in a new unsaved window without a file. An unknown name does nothing and takes no number.
frmMain *NewDocumentFromTemplate(
    AppContext &context, const QString &name, const std::function<void()> &closeCaller);
