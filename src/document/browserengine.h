#pragma once

#include "webbrowser.h"

#include <memory>

class QString;
class QWidget;

// Starts a browser inside parent. The engine is loaded with the first one, from the browser module,
// so that a process that never previews neither loads nor starts it. Null, with the reason in error,
// when the engine cannot be loaded.
std::unique_ptr<WebBrowser> startWebBrowser(QWidget *parent, WebBrowserEvents events, QString *error);
