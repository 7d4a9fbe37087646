// The browser module: Qt WebEngine behind the WebBrowser interface. Only this module links the engine,
// so a process pays for it (its loading, its memory) at its first preview, not at start-up.
#include "webbrowser.h"

#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

class WebEngineBrowser final : public WebBrowser {
public:
    WebEngineBrowser(QWidget *parent, WebBrowserEvents events)
        : m_view(new QWebEngineView(parent))
        , m_events(std::move(events))
        , m_receiver(std::make_unique<QObject>())
    {
        m_view->setObjectName(QStringLiteral("WebBrowser"));
        QWebEnginePage *page = m_view->page();
        QObject::connect(page, &QWebEnginePage::loadingChanged, m_receiver.get(),
            [this](const QWebEngineLoadingInfo &info) {
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    m_events.loadStarted(info.url());
                    break;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    m_events.loadEnded(info.url());
                    break;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    m_events.loadFailed(info.url(), info.errorString());
                    break;
                }
            });
        QObject::connect(page, &QWebEnginePage::loadProgress, m_receiver.get(),
            [this](int progress) { m_events.loadProgress(progress); });
        QObject::connect(page, &QWebEnginePage::linkHovered, m_receiver.get(),
            [this](const QString &url) { m_events.linkHovered(url); });
        // The page's own actions know when its history and loading allow each command.
        for (const auto action :
            { QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Stop, QWebEnginePage::Reload })
            QObject::connect(page->action(action), &QAction::changed, m_receiver.get(),
                [this] { m_events.commandStateChanged(); });
    }

    ~WebEngineBrowser() override
    {
        // Nothing hears of the events the view's end raises.
        m_receiver.reset();
        delete m_view;
    }

    QWidget *widget() const override { return m_view; }

    void navigate(const QUrl &url, const QString &defaultEncoding) override
    {
        m_view->settings()->setDefaultTextEncoding(defaultEncoding);
        m_view->load(url);
    }

    void goBack() override { m_view->back(); }
    void goForward() override { m_view->forward(); }
    void stop() override { m_view->stop(); }
    void reload() override { m_view->reload(); }
    bool canGoBack() const override { return m_view->history()->canGoBack(); }
    bool canGoForward() const override { return m_view->history()->canGoForward(); }

private:
    // Guarded, should the view's parent go first.
    QPointer<QWebEngineView> m_view;
    WebBrowserEvents m_events;
    // The context of every connection to the view, so that they all end together.
    std::unique_ptr<QObject> m_receiver;
};

} // namespace

extern "C" Q_DECL_EXPORT WebBrowser *createWebBrowser(QWidget *parent, WebBrowserEvents events)
{
    return new WebEngineBrowser(parent, std::move(events));
}
