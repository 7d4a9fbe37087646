#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QUrl;
class QWidget;

// What a browser reports. Plain callbacks, since the browser lives in a module of its own that is
// loaded at the first preview (see browserengine.h).
struct WebBrowserEvents {
    std::function<void(const QUrl &url)> loadStarted;
    std::function<void(int progress)> loadProgress;
    // The page is shown, or its loading was stopped while loadStopped is unset.
    std::function<void(const QUrl &url)> loadEnded;
    // The page's loading was stopped before it was whole.
    std::function<void(const QUrl &url)> loadStopped;
    std::function<void(const QUrl &url, const QString &error)> loadFailed;
    // The link under the mouse; empty when it leaves the link.
    std::function<void(const QString &url)> linkHovered;
    // A link the user clicked: true when the receiver has taken it, and the browser does not follow it.
    // Unset, every link is followed.
    std::function<bool(const QUrl &url)> linkClicked;
    // What a script of ours in the page said through tagwrightPost(text); the page's own scripts cannot
    // speak here.
    std::function<void(const QString &text)> messageFromPage;
};

// The browser engine's view, as the preview pane uses it.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    virtual QWidget *widget() const = 0;
    // Shows the local file at url, its text read in the named encoding unless it starts with a BOM.
    virtual void navigate(const QUrl &url, const QString &encoding) = 0;
    // Shows a page held in memory as though it were the local file at url: its text is never read from
    // disk, but its relative addresses resolve against that file's folder. Showing it again, whatever
    // the file, replaces it in the history, keeps its scroll position (or the place the user scrolled it
    // to while it loaded) and cuts short a load of it still under way.
    virtual void showContent(const QUrl &url, const QByteArray &content, const QString &encoding) = 0;
    // Runs in every page shown from now on, once its document is parsed, in a world of our own out of
    // reach of the page's scripts (which share only its document), with tagwrightPost at hand.
    virtual void addPageScript(const QString &name, const QString &source) = 0;
    // Runs a script in that world of the page shown now.
    virtual void runInPage(const QString &script) = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
};

// The one function the browser module exports, under the name below: a browser inside parent.
using CreateWebBrowser = WebBrowser *(*)(QWidget *parent, WebBrowserEvents events);
inline constexpr char CreateWebBrowserName[] = "createWebBrowser";
