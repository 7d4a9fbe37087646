// The browser module: Qt WebEngine behind the WebBrowser interface. Only this module links the engine,
// so a process pays for it (its loading, its memory) at its first preview, not at start-up.
#include "webbrowser.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>
#include <QPointer>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSGRendererInterface>
#include <QTimer>
#include <QVariant>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pages are shown through a scheme of our own rather than as file: addresses, so that the engine can be
// told each document's encoding as a server would tell it: Chromium guesses the encoding of a local
// file that declares none, and short texts it guesses wrong. A page's relative addresses resolve to
// the same scheme, so its pictures and style sheets come from its own folder.
const QByteArray PageScheme = QByteArrayLiteral("tagwright-page");

// Paths travel percent-encoded: a file name's bytes need not be UTF-8, and QUrl's decoded forms of a path
// (toLocalFile, path) put U+FFFD for each byte that is not.
QUrl withPathOf(const QString &scheme, const QUrl &url)
{
    QUrl moved;
    moved.setScheme(scheme);
    moved.setPath(url.path(QUrl::FullyEncoded), QUrl::TolerantMode);
    return moved;
}

// The path's bytes, as the system names the file, however the address escapes them.
QByteArray pathBytes(const QUrl &url)
{
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

QUrl pageUrl(const QUrl &fileUrl)
{
    return withPathOf(QString::fromLatin1(PageScheme), fileUrl);
}

// What the pane is told: a page of ours by its file's address, with the place in it a link names.
QUrl shownUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String(PageScheme))
        return url;
    QUrl shown = withPathOf(QStringLiteral("file"), url);
    shown.setFragment(url.fragment());
    return shown;
}

// Opened by its bytes, since QFile would take the name as UTF-8 text: 0, or the system's reason.
int openByBytes(QFile *file, const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat status { };
    int reason = ::fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (reason == 0 && !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        reason = EIO;
    if (reason != 0)
        ::close(fd);
    return reason;
}

// A page held in memory: its address is the file it stands for, with a query that names it.
struct HeldPage {
    QByteArray path;
    QByteArray content;
    QByteArray contentType;
};

// Serves the files of the page scheme from disk, the documents being previewed with their encoding, and
// the pages held in memory.
class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setEncoding(const QByteArray &path, const QString &encoding) { m_encodings.insert(path, encoding); }

    void hold(const QString &name, HeldPage page) { m_held.insert(name, std::move(page)); }
    void release(const QString &name) { m_held.remove(name); }

    // A page's own type, as its file name tells it, with its encoding; a name that tells none (a new
    // page's) is taken for a page.
    QByteArray contentType(const QByteArray &path, const QString &encoding) const
    {
        const QMimeType type
            = m_mimeTypes.mimeTypeForFile(QString::fromUtf8(path), QMimeDatabase::MatchExtension);
        return (type.isDefault() ? QByteArrayLiteral("text/html") : type.name().toLatin1())
            + "; charset=" + encoding.toLatin1();
    }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QUrl url = job->requestUrl();
        const QByteArray path = pathBytes(url);
        const auto held = m_held.constFind(url.query());
        if (held != m_held.constEnd() && held->path == path) {
            auto *buffer = new QBuffer(job);
            buffer->setData(held->content);
            buffer->open(QIODevice::ReadOnly);
            job->reply(held->contentType, buffer);
            return;
        }
        auto *file = new QFile(job);
        if (const int reason = openByBytes(file, path)) {
            job->fail(reason == ENOENT || reason == ENOTDIR ? QWebEngineUrlRequestJob::UrlNotFound
                                                            : QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // By the name and the first bytes, as for any file.
        QByteArray contentType
            = m_mimeTypes.mimeTypeForFileNameAndData(QString::fromUtf8(path), file).name().toLatin1();
        file->seek(0);
        const auto encoding = m_encodings.constFind(path);
        if (encoding != m_encodings.constEnd())
            contentType += "; charset=" + encoding->toLatin1();
        job->reply(contentType, file);
    }

private:
    // By the path's bytes.
    QHash<QByteArray, QString> m_encodings;
    // By the query that names each.
    QHash<QString, HeldPage> m_held;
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

// A page whose console carries the messages of our own scripts, known by a secret of the browser's.
class MessagingPage final : public QWebEnginePage {
public:
    MessagingPage(const QString &secret, std::function<void(const QString &)> *receiver, QObject *parent)
        : QWebEnginePage(parent)
        , m_secret(secret)
        , m_receiver(receiver)
    {
    }

protected:
    void javaScriptConsoleMessage(
        JavaScriptConsoleMessageLevel level, const QString &message, int line, const QString &source) override
    {
        if (message.startsWith(m_secret)) {
            if (*m_receiver)
                (*m_receiver)(message.mid(m_secret.size()));
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    const QString m_secret;
    std::function<void(const QString &)> *m_receiver;
};

QString newSecret()
{
    return QString::number(QRandomGenerator::system()->generate64(), 36)
        + QString::number(QRandomGenerator::system()->generate64(), 36) + u':';
}

class WebEngineBrowser final : public WebBrowser {
public:
    WebEngineBrowser(QWidget *parent, WebBrowserEvents events)
        : m_pages(pageSchemeHandler())
        , m_heldName(nextHeldName())
        , m_view(new QWebEngineView(parent))
        , m_events(std::move(events))
        , m_receiver(std::make_unique<QObject>())
    {
        m_view->setObjectName(QStringLiteral("WebBrowser"));
        m_view->setPage(new MessagingPage(m_secret, &m_events.messageFromPage, m_view));
        QWebEnginePage *page = m_view->page();
        QObject::connect(page, &QWebEnginePage::loadingChanged, m_receiver.get(),
            [this](const QWebEngineLoadingInfo &info) {
                const QUrl url = shownUrl(info.url());
                switch (info.status()) {
                case QWebEngineLoadingInfo::LoadStartedStatus:
                    m_events.loadStarted(url);
                    break;
                case QWebEngineLoadingInfo::LoadSucceededStatus:
                    if (info.url().query() == m_heldName)
                        restoreScroll();
                    m_events.loadEnded(url);
                    break;
                case QWebEngineLoadingInfo::LoadStoppedStatus:
                    (m_events.loadStopped ? m_events.loadStopped : m_events.loadEnded)(url);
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
        QObject::connect(page, &QWebEnginePage::navigationRequested, m_receiver.get(),
            [this](QWebEngineNavigationRequest &request) {
                if (request.navigationType() == QWebEngineNavigationRequest::LinkClickedNavigation
                    && m_events.linkClicked && m_events.linkClicked(shownUrl(request.url())))
                    request.reject();
            });
    }

    ~WebEngineBrowser() override
    {
        // Nothing hears of the events the view's end raises.
        m_receiver.reset();
        delete m_view;
        m_pages->release(m_heldName);
    }

    QWidget *widget() const override { return m_view; }

    void navigate(const QUrl &url, const QString &encoding) override
    {
        m_pages->setEncoding(pathBytes(url), encoding);
        m_view->load(pageUrl(url));
    }

    void showContent(const QUrl &url, const QByteArray &content, const QString &encoding) override
    {
        if (m_shownNext.isEmpty())
            watchTouches();
        m_shownNext = pageUrl(url);
        m_shownNext.setQuery(m_heldName);
        const QByteArray path = pathBytes(m_shownNext);
        m_pages->hold(m_heldName, { path, content, m_pages->contentType(path, encoding) });
        // The answer about the place, or the wait for it, loads the latest page held.
        if (m_scrollAsked)
            return;
        // Away from the held page (at a link's page, or before the first showing), the place kept is the
        // one to come back to.
        if (m_view->url().query() != m_heldName) {
            loadHeld();
            return;
        }
        askScroll();
    }

    void addPageScript(const QString &name, const QString &source) override
    {
        QWebEngineScript script;
        script.setName(name);
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        // In a block of its own, so that each script's names are its own.
        script.setSourceCode(
            QStringLiteral("{\nconst tagwrightPost = text => console.log('%1' + text);\n").arg(m_secret)
            + source + QStringLiteral("\n}"));
        m_view->page()->scripts().insert(script);
    }

    void runInPage(const QString &script) override
    {
        m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    }

    void askPage(const QString &script, std::function<void(const QVariant &answer)> answered) override
    {
        const QPointer<QObject> receiver = m_receiver.get();
        m_view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
            [receiver, answered = std::move(answered)](const QVariant &answer) {
                // Scripts still unanswered as the view goes are answered with nothing.
                if (receiver)
                    answered(answer);
            });
    }

    void goBack() override { m_view->back(); }
    void goForward() override { m_view->forward(); }
    void stop() override { m_view->stop(); }
    void reload() override { m_view->reload(); }

private:
    static QString nextHeldName()
    {
        static int browsers = 0;
        return QStringLiteral("tagwright-held=%1").arg(++browsers);
    }

    // Whether the user has scrolled a page, or may have, is what tells their place from the one a showing
    // starts at or the engine restores: each page notes, in a world of our own out of reach of its
    // scripts, any input that can scroll it.
    void watchTouches()
    {
        QWebEngineScript script;
        script.setName(QStringLiteral("tagwright-touched"));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(false);
        script.setSourceCode(QStringLiteral(
            "for (const type of ['wheel', 'keydown', 'mousedown', 'touchstart'])"
            "  addEventListener(type, event => { if (event.isTrusted) window.tagwrightTouched = true; },"
            "    { capture: true, passive: true });"));
        m_view->page()->scripts().insert(script);
    }

    // The page itself knows where it is scrolled to; the view hears of it only through the frames its
    // compositor draws, which may not have come yet. A page whose scripts keep it busy is not waited for
    // long: the view's last word on the place will do.
    void askScroll()
    {
        m_scrollAsked = true;
        const int ask = ++m_scrollAsks;
        const QPointer<QObject> receiver = m_receiver.get();
        m_view->page()->runJavaScript(
            QStringLiteral("[window.scrollX, window.scrollY, window.tagwrightTouched === true]"),
            QWebEngineScript::ApplicationWorld, [this, receiver, ask](const QVariant &answer) {
                // Scripts still unanswered as the view goes are answered with nothing.
                if (receiver)
                    takeScroll(ask, answer);
            });
        QTimer::singleShot(ScrollAnswerMs, m_receiver.get(), [this, ask] { takeScroll(ask, QVariant()); });
    }

    // The first word on an ask, the page's or the wait's end, loads the page held; any later one is late.
    void takeScroll(int ask, const QVariant &answer)
    {
        if (ask != m_scrollAsks || !m_scrollAsked)
            return;
        const QVariantList place = answer.toList();
        const bool answered = place.size() == 3;
        // A showing that never loaded whole (stopped, failed or cut short) was never scrolled back to the
        // place from before it: that place stands, unless the user has moved the page since.
        if (!m_scrollPending || (answered && place[2].toBool()))
            m_scroll = answered ? QPointF(place[0].toDouble(), place[1].toDouble()) : viewScroll();
        loadHeld();
    }

    // The view tells the place in zoomed pixels, the page's scripts take it in the page's own.
    QPointF viewScroll() const { return m_view->page()->scrollPosition() / m_view->zoomFactor(); }

    void loadHeld()
    {
        m_scrollAsked = false;
        m_scrollPending = true;
        m_view->load(m_shownNext);
    }

    void restoreScroll()
    {
        if (!m_scrollPending)
            return;
        m_scrollPending = false;
        // Unless the user has moved the page while it loaded: then it stays where they took it. The
        // engine's own restoring of the place may be a few pixels off, on a zoomed page, and may keep what
        // was in view there even at the top, hiding what was typed above it. In a world of our own, out of
        // reach of the page's scripts.
        m_view->page()->runJavaScript(QStringLiteral("if (!window.tagwrightTouched) window.scrollTo(%1, %2)")
                                          .arg(m_scroll.x())
                                          .arg(m_scroll.y()),
            QWebEngineScript::ApplicationWorld);
    }

    static constexpr int ScrollAnswerMs = 250;

    PageSchemeHandler *m_pages;
    // What starts the console messages of our own scripts.
    const QString m_secret = newSecret();
    // The query that names this browser's page in memory.
    QString m_heldName;
    // Where the held page was scrolled to, in its own pixels; restored once it is shown again.
    QPointF m_scroll;
    // A showing of the held page has started and has not yet been scrolled back to m_scroll.
    bool m_scrollPending = false;
    // The page has been asked where it is scrolled to, and its next showing waits for the answer.
    bool m_scrollAsked = false;
    int m_scrollAsks = 0;
    QUrl m_shownNext;
    // Guarded, should the view's parent go first.
    QPointer<QWebEngineView> m_view;
    WebBrowserEvents m_events;
    // The context of every connection to the view, so that they all end together.
    std::unique_ptr<QObject> m_receiver;
};

// The view draws through Qt Quick. Drawn on the GPU, it makes Qt compose the whole window it is in, the
// editor too, through OpenGL on every repaint, for as long as the window lives: a swap on each typed key,
// and on a machine without a GPU (a virtual machine, a remote desktop) all of it done by the CPU, four to
// five times the cost of a key. Drawn by Qt Quick's software renderer, the view paints as any other
// widget, and the window keeps its plain path. Set once, before the first view.
void drawWithoutGpu()
{
    static const bool set = [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(set);
}

} // namespace

extern "C" Q_DECL_EXPORT WebBrowser *createWebBrowser(QWidget *parent, WebBrowserEvents events)
{
    drawWithoutGpu();
    return new WebEngineBrowser(parent, std::move(events));
}
