/*
 * Puts a web browser and a page of text in one stack, so that a preview shows either the page or
 * the reason there is none. Navigate starts the engine when there is none yet and hands it the
 * address; what follows comes back through the callbacks set in createBrowser, which switch the
 * stack and pass the news on as signals. The callbacks share m_loading and m_restingText, so the
 * status text and the progress follow the latest load event.
 */
#include "previewpane.h"

#include "browserengine.h"
#include "browsernames.h"
#include "filenames.h"
#include "statustexts.h"
#include "webbrowser.h"

#include <QLabel>
#include <QStackedLayout>
#include <QUrl>
#include <QVBoxLayout>

PreviewPane *PreviewPane::in(QWidget *picPreview)
{
    if (PreviewPane *pane = findIn(picPreview))
        return pane;
    auto *pane = new PreviewPane(picPreview);
    QLayout *layout = picPreview->layout();
    if (!layout) {
        layout = new QVBoxLayout(picPreview);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(pane);
    return pane;
}

PreviewPane *PreviewPane::findIn(const QWidget *picPreview)
{
    // Direct children only: in() makes the pane a child of picPreview itself, so one nested deeper
    // is not taken for it.
    return picPreview->findChild<PreviewPane *>(QString(), Qt::FindDirectChildrenOnly);
}

PreviewPane *PreviewPane::shownIn(const QWidget *picPreview)
{
    // isHidden() tells whether picPreview itself is hidden, so a pane in a minimized window still
    // counts as shown.
    return picPreview->isHidden() ? nullptr : findIn(picPreview);
}

PreviewPane::PreviewPane(QWidget *picPreview)
    : QWidget(picPreview)
    , m_stack(new QStackedLayout(this))
    , m_lblReason(new QLabel(this))
{
    setObjectName(QStringLiteral("PreviewPane"));
    m_lblReason->setObjectName(QStringLiteral("lblReason"));
    m_lblReason->setWordWrap(true);
    m_lblReason->setAlignment(Qt::AlignCenter);
    m_lblReason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The first widget added becomes the current one, so the label shows until Navigate switches
    // to the browser.
    m_stack->addWidget(m_lblReason);
}

PreviewPane::~PreviewPane()
{
    // The browser goes while this pane is whole, and nobody hears of the events its end raises.
    disconnect();
    // Left to the members' own destruction, the browser would outlive m_restingText, which is
    // declared after it and which its callbacks write to.
    m_webBrowser.reset();
}

QWidget *PreviewPane::browserWidget() const
{
    return m_webBrowser ? m_webBrowser->widget() : nullptr;
}

bool PreviewPane::createBrowser()
{
    WebBrowserEvents events;
    events.loadStarted = [this](const QUrl &url) { WebBrowser_LoadStarted(url); };
    events.loadProgress = [this](int progress) { WebBrowser_LoadProgress(progress); };
    events.loadEnded = [this](const QUrl &url) { WebBrowser_LoadEnded(url); };
    events.loadFailed = [this](const QUrl &url, const QString &error) { WebBrowser_LoadFailed(url, error); };
    events.linkHovered = [this](const QString &url) { WebBrowser_LinkHovered(url); };
    QString error;
    // On failure m_webBrowser stays null, so the next Navigate tries to start the engine again.
    m_webBrowser = startWebBrowser(this, std::move(events), &error);
    if (!m_webBrowser) {
        showReason(tr("The browser could not be started: %1").arg(error));
        return false;
    }
    m_stack->addWidget(m_webBrowser->widget());
    setFocusProxy(m_webBrowser->widget());
    return true;
}

bool PreviewPane::Navigate(const QString &path, const EncodedForm &encoding)
{
    if (!m_webBrowser && !createBrowser())
        return false;
    m_stack->setCurrentWidget(m_webBrowser->widget());
    m_lblReason->clear();
    m_reason.clear();
    // True means only that the load was asked for; a page that fails later is reported through
    // WebBrowser_LoadFailed.
    m_webBrowser->navigate(urlOfLocalFile(path), engineEncodingName(encoding));
    return true;
}

void PreviewPane::showReason(const QString &text)
{
    // Stopped before the reason is set, so that whatever the stop reports at once cannot replace
    // it.
    if (m_webBrowser)
        m_webBrowser->stop();
    showReasonPage(text, text, Qt::PlainText);
}

void PreviewPane::showReasonPage(const QString &reason, const QString &page, Qt::TextFormat format)
{
    m_reason = reason;
    m_lblReason->setTextFormat(format);
    m_lblReason->setText(page);
    m_stack->setCurrentWidget(m_lblReason);
}

QString PreviewPane::reason() const
{
    // m_reason may be left from before, as WebBrowser_LoadStarted brings the browser back without
    // clearing it.
    return showsPage() ? QString() : m_reason;
}

bool PreviewPane::showsPage() const
{
    return m_webBrowser && m_stack->currentWidget() == m_webBrowser->widget();
}

void PreviewPane::GoBack()
{
    if (m_webBrowser)
        m_webBrowser->goBack();
}

void PreviewPane::GoForward()
{
    if (m_webBrowser)
        m_webBrowser->goForward();
}

void PreviewPane::Stop()
{
    if (m_webBrowser)
        m_webBrowser->stop();
}

void PreviewPane::Refresh()
{
    if (m_webBrowser)
        m_webBrowser->reload();
}

void PreviewPane::WebBrowser_LoadStarted(const QUrl &url)
{
    m_loading = true;
    // Going back or forward from a reason shown brings the pages back.
    m_stack->setCurrentWidget(m_webBrowser->widget());
    m_restingText = StatusTexts::openingPage(userAddress(url));
    emit StatusTextChange(m_restingText);
}

void PreviewPane::WebBrowser_LoadEnded(const QUrl &url)
{
    m_loading = false;
    m_restingText = StatusTexts::done();
    emit NavigateComplete2(userAddress(url));
}

void PreviewPane::WebBrowser_LoadFailed(const QUrl &url, const QString &error)
{
    m_loading = false;
    m_restingText = tr("The page %1 could not be shown: %2").arg(userAddress(url), error);
    // The engine's own page about it would name our internal address scheme and blame a block; ours says
    // what is wrong in the user's terms. Back and Forward bring the pages back.
    const bool missing = url.isLocalFile() && !isNameTaken(localFileOf(url));
    const QString cause = missing ? tr("There is no file %1.").arg(userAddress(url)) : m_restingText;
    // The texts go in with a single arg call, so a file named a%2.htm keeps its %2 instead of
    // having it filled in. The cause is escaped because the page is rich text, while reason()
    // gives it unescaped.
    showReasonPage(cause,
        QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
            .arg(missing ? tr("Page not found") : tr("Page not shown"), cause.toHtmlEscaped(),
                tr("Back returns to the page before.")),
        Qt::RichText);
    emit NavigateError(m_restingText);
}

void PreviewPane::WebBrowser_LoadProgress(int progress)
{
    // Progress shows only while a page loads, so a late report cannot bring the bar back after Done.
    if (m_loading)
        emit ProgressChange(progress, 100);
}

void PreviewPane::WebBrowser_LinkHovered(const QString &url)
{
    // An empty address means no link is hovered: leaving a link during a load brings the opening
    // text back, and after it the outcome.
    emit StatusTextChange(url.isEmpty() ? m_restingText : userAddress(QUrl(url)));
}
