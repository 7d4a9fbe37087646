#pragma once

#include "textcodec.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedLayout;
class QUrl;
class WebBrowser;

// A document window's browser, filling its preview pane. The engine behind it starts with the first
// page it is asked to show, so a window that is never previewed costs nothing. It reports loading in
// the terms the status area wants.
class PreviewPane final : public QWidget {
    Q_OBJECT

public:
    // The pane inside the window's preview pane picPreview, made on the first call.
    static PreviewPane *in(QWidget *picPreview);
    // The pane, or null before the window's first preview.
    static PreviewPane *findIn(const QWidget *picPreview);
    // The pane while picPreview is shown; null while the window shows its editor.
    static PreviewPane *shownIn(const QWidget *picPreview);
    ~PreviewPane() override;

    // The browser's widget; null before the first page.
    QWidget *browserWidget() const;

    // Shows the file, its text read in the document's encoding unless it starts with a BOM. False, with
    // the reason shown, when no browser can start.
    bool Navigate(const QString &path, const EncodedForm &encoding);
    // Shows why there is no page to show, in place of the browser.
    void showReason(const QString &text);
    // The reason shown, or empty while a page is shown.
    QString reason() const;

    // Each does nothing when it cannot, as with an empty history.
    void GoBack();
    void GoForward();
    void Stop();
    void Refresh();

    bool showsPage() const;

signals:
    // The engine's status: the hovered link, or what it is doing.
    void StatusTextChange(const QString &text);
    void ProgressChange(int progress, int maximum);
    // A page has been shown, or its loading stopped.
    void NavigateComplete2(const QString &address);
    // A page could not be shown; the text says which and why.
    void NavigateError(const QString &text);

private:
    explicit PreviewPane(QWidget *picPreview);
    bool createBrowser();
    // In place of the browser: the reason, as reason() tells it, and the page that says it.
    void showReasonPage(const QString &reason, const QString &page, Qt::TextFormat format);
    void WebBrowser_LoadStarted(const QUrl &url);
    void WebBrowser_LoadEnded(const QUrl &url);
    void WebBrowser_LoadFailed(const QUrl &url, const QString &error);
    void WebBrowser_LoadProgress(int progress);
    void WebBrowser_LinkHovered(const QString &url);

    QStackedLayout *m_stack;
    QLabel *m_lblReason;
    QString m_reason;
    std::unique_ptr<WebBrowser> m_webBrowser;
    // What the status shows when no link is hovered: the loading page, "Done" or why it failed.
    QString m_restingText;
    bool m_loading = false;
};
