#pragma once

#include "pagemap.h"
#include "textcodec.h"

#include <QUrl>
#include <QWidget>

#include <memory>

class InPlaceRefresh;
class QLabel;
class QTimer;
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
    // the reason shown, when no browser can start. Given the text the bytes hold, the page of that file
    // shown whole is refreshed in place when it can be (see InPlaceRefresh), and loaded anew otherwise;
    // either way, a load.
    bool showPage(const QString &path, const QByteArray &bytes, const EncodedForm &encoding,
        const QString &text = QString());
    // From a page given or a link followed until its load ends, however it ends.
    bool isLoading() const { return m_loading; }
    // The browser's widget; null before the first page.
    QWidget *browserWidget() const;
    // What went wrong last, shown above the page; empty while all is well.
    QString failure() const;
    // How long a load may go without a word from the engine before the pane stops waiting for it; each
    // time it does, the next load may take twice as long.
    static constexpr int LoadLimitMs = 10000;
    void setLoadLimit(int ms);
    // Outlines the element at the path of the page's tree, when the names and child counts along it are
    // the page's; otherwise, and with clearOutline, none.
    // Scrolled into view when asked and out of view.
    void outline(const QList<int> &path, const PageMap::Check &check, bool scroll);
    void clearOutline();

signals:
    // The pane's load has ended: shown when the page loaded whole, not when it failed or was stopped.
    void loadEnded(bool shown);
    // The pane stopped waiting for a load that told nothing for too long; loadEnded(false) follows.
    void loadGaveUp();
    // The user Ctrl+clicked this element of the page: its path, and the names and child counts along it.
    void elementClicked(const QList<int> &path, const QStringList &names, const QList<int> &counts);

private:
    bool createBrowser();
    void showFailure(const QString &text);
    void startLoading();
    void endLoading();
    void giveUpLoad();
    void WebBrowser_LoadStarted(const QUrl &url);
    void WebBrowser_LoadEnded(const QUrl &url);
    void WebBrowser_LoadStopped();
    void WebBrowser_LoadFailed(const QUrl &url, const QString &error);
    bool WebBrowser_LinkClicked(const QUrl &url);
    void WebBrowser_MessageFromPage(const QString &text);
    void InPlaceRefresh_Answered(bool applied);

    QLabel *m_lblFailure;
    std::unique_ptr<WebBrowser> m_webBrowser;
    InPlaceRefresh *m_inPlace = nullptr;
    QTimer *m_loadLimit;
    int m_loadLimitMs = LoadLimitMs;
    // The file the page shown stands for: its links are taken against it.
    QString m_shownPath;
    // The file whose page, given by showPage, the browser shows whole now; empty while it shows another.
    QString m_wholePath;
    // The last link handed to the user's programs, whose load the engine may still begin to tell of.
    QUrl m_declined;
    // What is loaded should the refresh in place under way fail.
    QString m_patchedPath;
    QByteArray m_patchedBytes;
    EncodedForm m_patchedEncoding;
    bool m_loading = false;
};
