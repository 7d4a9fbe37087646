#pragma once

#include "pagemap.h"
#include "textcodec.h"

#include <QWidget>

#include <memory>

class QLabel;
class QUrl;
class WebBrowser;

// The browser beside a document's editor, showing the editor's text as it stands. Its engine starts with
// the first page. It tells of its own failures in itself, never in the frame's status area.
class LivePane final : public QWidget {
    Q_OBJECT

public:
    explicit LivePane(QWidget *parent = nullptr);
    ~LivePane() override;

    // Shows the page's bytes as the file at path will show them once saved: its relative addresses
    // resolve against that file's folder. A page still loading is cut short: see isLoading. False, with
    // the reason shown, when no browser can start.
    bool showPage(const QString &path, const QByteArray &bytes, const EncodedForm &encoding);
    // From a page given or a link followed until its load ends, however it ends.
    bool isLoading() const { return m_loading; }
    // The browser's widget; null before the first page.
    QWidget *browserWidget() const;
    // What went wrong last, shown above the page; empty while all is well.
    QString failure() const;
    // Outlines the element at the path of the page's tree, when the names and child counts along it are
    // the page's; otherwise, and with clearOutline, none.
    // Scrolled into view when asked and out of view.
    void outline(const QList<int> &path, const PageMap::Check &check, bool scroll);
    void clearOutline();

signals:
    // The pane's load has ended: shown when the page loaded whole, not when it failed or was stopped.
    void loadEnded(bool shown);
    // The user Ctrl+clicked this element of the page: its path, and the names and child counts along it.
    void elementClicked(const QList<int> &path, const QStringList &names, const QList<int> &counts);

private:
    bool createBrowser();
    void showFailure(const QString &text);
    void WebBrowser_LoadStarted(const QUrl &url);
    void WebBrowser_LoadEnded(const QUrl &url);
    void WebBrowser_LoadStopped();
    void WebBrowser_LoadFailed(const QUrl &url, const QString &error);
    bool WebBrowser_LinkClicked(const QUrl &url);
    void WebBrowser_MessageFromPage(const QString &text);

    QLabel *m_lblFailure;
    std::unique_ptr<WebBrowser> m_webBrowser;
    bool m_loading = false;
};
