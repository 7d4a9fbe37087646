#include "livepane.h"

#include "browserengine.h"
#include "browsernames.h"
#include "filenames.h"
#include "inplacerefresh.h"
#include "linkroute.h"
#include "webbrowser.h"

#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

LivePane::LivePane(QWidget *parent)
    : QWidget(parent)
    , m_lblFailure(new QLabel(this))
    , m_loadLimit(new QTimer(this))
{
    m_loadLimit->setObjectName(QStringLiteral("tmrLoadLimit"));
    m_loadLimit->setSingleShot(true);
    m_loadLimit->setInterval(m_loadLimitMs);
    connect(m_loadLimit, &QTimer::timeout, this, &LivePane::giveUpLoad);
    setObjectName(QStringLiteral("LivePane"));
    setAccessibleName(tr("Live Preview"));
    m_lblFailure->setObjectName(QStringLiteral("lblFailure"));
    m_lblFailure->setWordWrap(true);
    m_lblFailure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblFailure->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lblFailure);
}

LivePane::~LivePane()
{
    // The browser goes while this pane is whole, and nobody hears of the events its end raises.
    disconnect();
    m_webBrowser.reset();
}

QWidget *LivePane::browserWidget() const
{
    return m_webBrowser ? m_webBrowser->widget() : nullptr;
}

QString LivePane::failure() const
{
    return m_lblFailure->isHidden() ? QString() : m_lblFailure->text();
}

bool LivePane::createBrowser()
{
    WebBrowserEvents events;
    events.loadStarted = [this](const QUrl &url) { WebBrowser_LoadStarted(url); };
    // Loading and hovering are the frame's status area's business, which follows the Preview pane only.
    events.loadProgress = [this](int) {
        // A load that makes progress is not stuck.
        if (m_loading)
            m_loadLimit->start();
    };
    events.linkHovered = [](const QString &) {};
    events.loadEnded = [this](const QUrl &url) { WebBrowser_LoadEnded(url); };
    events.loadStopped = [this](const QUrl &) { WebBrowser_LoadStopped(); };
    events.loadFailed = [this](const QUrl &url, const QString &error) { WebBrowser_LoadFailed(url, error); };
    events.linkClicked = [this](const QUrl &url) { return WebBrowser_LinkClicked(url); };
    events.messageFromPage = [this](const QString &text) { WebBrowser_MessageFromPage(text); };
    QString error;
    m_webBrowser = startWebBrowser(this, std::move(events), &error);
    if (!m_webBrowser) {
        showFailure(tr("The browser could not be started: %1").arg(error));
        return false;
    }
    layout()->addWidget(m_webBrowser->widget());
    QFile follow(QStringLiteral(":/livepane/follow.js"));
    if (follow.open(QIODevice::ReadOnly))
        m_webBrowser->addPageScript(QStringLiteral("tagwright-follow"), QString::fromUtf8(follow.readAll()));
    m_inPlace = new InPlaceRefresh(m_webBrowser.get(), this);
    connect(m_inPlace, &InPlaceRefresh::answered, this, &LivePane::InPlaceRefresh_Answered);
    return true;
}

namespace {

QJsonArray jsonArrayOf(const QList<int> &numbers)
{
    QJsonArray array;
    for (const int number : numbers)
        array.append(number);
    return array;
}

QList<int> numbersOf(const QJsonValue &value)
{
    QList<int> numbers;
    for (const QJsonValue &number : value.toArray())
        numbers.append(number.toInt(-1));
    return numbers;
}

} // namespace

void LivePane::outline(const QList<int> &path, const PageMap::Check &check, bool scroll)
{
    if (!m_webBrowser)
        return;
    const QJsonArray arguments { jsonArrayOf(path), QJsonArray::fromStringList(check.names),
        jsonArrayOf(check.childCounts), scroll };
    // The call is its own JSON: nothing of the page's text reaches the script but as data.
    const QString call = QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    m_webBrowser->runInPage(
        QStringLiteral("window.tagwrightFollow && window.tagwrightFollow.outline(...%1)").arg(call));
}

void LivePane::clearOutline()
{
    if (m_webBrowser)
        m_webBrowser->runInPage(QStringLiteral("window.tagwrightFollow && window.tagwrightFollow.clear()"));
}

void LivePane::WebBrowser_MessageFromPage(const QString &text)
{
    const QJsonObject clicked = QJsonDocument::fromJson(text.toUtf8()).object();
    QStringList names;
    for (const QJsonValue &name : clicked.value(QStringLiteral("names")).toArray())
        names.append(name.toString());
    emit elementClicked(numbersOf(clicked.value(QStringLiteral("path"))), names,
        numbersOf(clicked.value(QStringLiteral("counts"))));
}

bool LivePane::showPage(
    const QString &path, const QByteArray &bytes, const EncodedForm &encoding, const QString &text)
{
    if (!m_webBrowser && !createBrowser())
        return false;
    startLoading();
    m_shownPath = path;
    m_declined.clear();
    if (!text.isNull() && path == m_wholePath && InPlaceRefresh::showsAsItsText(text, encoding)) {
        m_patchedPath = path;
        m_patchedBytes = bytes;
        m_patchedEncoding = encoding;
        m_inPlace->patch(text);
        return true;
    }
    m_webBrowser->showContent(urlOfLocalFile(path), bytes, engineEncodingName(encoding));
    return true;
}

void LivePane::InPlaceRefresh_Answered(bool applied)
{
    const QByteArray bytes = std::exchange(m_patchedBytes, {});
    if (applied) {
        endLoading();
        emit loadEnded(true);
        return;
    }
    m_wholePath.clear();
    m_webBrowser->showContent(urlOfLocalFile(m_patchedPath), bytes, engineEncodingName(m_patchedEncoding));
}

void LivePane::setLoadLimit(int ms)
{
    m_loadLimitMs = ms;
    m_loadLimit->setInterval(ms);
}

void LivePane::startLoading()
{
    m_loading = true;
    m_loadLimit->start();
}

void LivePane::endLoading()
{
    m_loading = false;
    m_loadLimit->stop();
    m_loadLimit->setInterval(m_loadLimitMs);
}

// A load whose end never comes would keep the pane loading, and every later text from it, for good.
// The next load replaces it in the engine; should that one be slow too, it is given longer, up to a
// limit.
void LivePane::giveUpLoad()
{
    m_loading = false;
    // Shown whole or not, the page is loaded anew next time.
    m_wholePath.clear();
    if (m_inPlace)
        m_inPlace->cancel();
    m_loadLimit->setInterval(qMin(2 * m_loadLimit->interval(), 16 * m_loadLimitMs));
    emit loadGaveUp();
    emit loadEnded(false);
}

void LivePane::showFailure(const QString &text)
{
    m_lblFailure->setText(text);
    m_lblFailure->show();
}

void LivePane::WebBrowser_LoadStarted(const QUrl &url)
{
    // A link the pane did not follow starts a load of no page, or of the link's page that never comes,
    // which leaves its failure shown.
    if (url.isEmpty() || url == m_declined)
        return;
    startLoading();
    m_wholePath.clear();
    // Another page is coming: a patch of the one going is no longer awaited.
    if (m_inPlace)
        m_inPlace->cancel();
    m_lblFailure->hide();
}

// The engine may tell of several loads as one, with one end: after any end, the pane is free.
void LivePane::WebBrowser_LoadEnded(const QUrl &url)
{
    endLoading();
    m_wholePath = url.isLocalFile() ? url.toLocalFile() : QString();
    emit loadEnded(!url.isEmpty());
}

void LivePane::WebBrowser_LoadStopped()
{
    endLoading();
    m_wholePath.clear();
    emit loadEnded(false);
}

void LivePane::WebBrowser_LoadFailed(const QUrl &url, const QString &error)
{
    endLoading();
    m_wholePath.clear();
    showFailure(tr("The page %1 could not be shown: %2").arg(userAddress(url), error));
    emit loadEnded(false);
}

bool LivePane::WebBrowser_LinkClicked(const QUrl &url)
{
    switch (routeOfLink(url, m_shownPath)) {
    case LinkRoute::Pane:
        return false;
    case LinkRoute::Stay:
        return true;
    case LinkRoute::UsersBrowser:
        break;
    }
    m_declined = url;
    if (!QDesktopServices::openUrl(url))
        showFailure(tr("The link %1 could not be opened.").arg(url.toDisplayString()));
    return true;
}
