// The browser module: Qt WebEngine behind the WebBrowser interface. Only this module links the engine,
// so a process pays for it (its loading, its memory) at its first preview, not at start-up.
#include "webbrowser.h"

#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

// Pages are shown through a scheme of our own rather than as file: addresses, so that the engine can be
// told each document's encoding as a server would tell it: Chromium guesses the encoding of a local
// file that declares none, and short texts it guesses wrong. A page's relative addresses resolve to
// the same scheme, so its pictures and style sheets come from its own folder.
const QByteArray PageScheme = QByteArrayLiteral("tagwright-page");

QUrl pageUrl(const QUrl &fileUrl)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(PageScheme));
    url.setPath(fileUrl.toLocalFile());
    return url;
}

// What the pane is told: a page of ours by its file's address.
QUrl shownUrl(const QUrl &url)
{
    return url.scheme() == QLatin1String(PageScheme) ? QUrl::fromLocalFile(url.path()) : url;
}

// Serves the files of the page scheme from disk; the documents being previewed with their encoding.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setEncoding(const QString &path, const QString &encoding) { m_encodings.insert(path, encoding); }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString path = job->requestUrl().path();
        auto *file = new QFile(path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(file->exists() ? QWebEngineUrlRequestJob::RequestDenied
                                     : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QByteArray contentType = m_mimeTypes.mimeTypeForFile(path).name().toLatin1();
        const auto encoding = m_encodings.constFind(path);
        if (encoding != m_encodings.constEnd())
            contentType += "; charset=" + encoding->toLatin1();
        job->reply(contentType, file);
    }

private:
    QHash<QString, QString> m_encodings;
    QMimeDatabase m_mimeTypes;
};

PageSchemeHandler *pageSchemeHandler()
{
    static PageSchemeHandler *handler = [] {
        // Before the engine starts, which the first view does.
        QWebEngineUrlScheme scheme(PageScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed
            | QWebEngineUrlScheme::CorsEnabled);
        QWebEngineUrlScheme::registerScheme(scheme);
        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        auto *schemeHandler = new PageSchemeHandler(profile);
        profile->installUrlSchemeHandler(PageScheme, schemeHandler);
        return schemeHandler;
    }();
    return handler;
}

class WebEngineBrowser final : public WebBrowser
{
public:
    WebEngineBrowser(QWidget *parent, WebBrowserEvents events)
        : m_pages(pageSchemeHandler())
        , m_view(new QWebEngineView(parent))
        , m_events(std::move(events))
        , m_receiver(std::make_unique<QObject>())
    {
        m_view->setObjectName(QStringLiteral("WebBrowser"));
        QWebEnginePage *page = m_view->page();
        QObject::connect(page, &QWebEnginePage::loadingChanged, m_receiver.get(),
            [this](const QWebEngineLoadingInfo &info) {
                const QUrl url = shownUrl(info.url());
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    m_events.loadStarted(url);
                    break;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    m_events.loadEnded(url);
                    break;
                case QWebEngineLoadingInfo::LoadFailedStatus:
                    m_events.loadFailed(url, info.errorString());
                    break;
                }
            });
        QObject::connect(page, &QWebEnginePage::loadProgress, m_receiver.get(),
            [this](int progress) { m_events.loadProgress(progress); });
        QObject::connect(page, &QWebEnginePage::linkHovered, m_receiver.get(), [this](const QString &url) {
            m_events.linkHovered(url.isEmpty() ? url : shownUrl(QUrl(url)).toString());
        });
    }

    ~WebEngineBrowser() override
    {
        // Nothing hears of the events the view's end raises.
        m_receiver.reset();
        delete m_view;
    }

    QWidget *widget() const override { return m_view; }

    void navigate(const QUrl &url, const QString &encoding) override
    {
        m_pages->setEncoding(url.toLocalFile(), encoding);
        m_view->load(pageUrl(url));
    }

    void goBack() override { m_view->back(); }
    void goForward() override { m_view->forward(); }
    void stop() override { m_view->stop(); }
    void reload() override { m_view->reload(); }

private:
    PageSchemeHandler *m_pages;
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
