#include "inplacerefresh.h"

#include "webbrowser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>

#include <memory>

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

bool InPlaceRefresh::showsAsItsText(const QString &text, const EncodedForm &encoding)
{
    if (encoding.encoding == TextEncoding::Windows1252 || encoding.encoding == TextEncoding::Declared)
        return false;
    // Stand-ins are lone low surrogates; a real character's low half follows its high one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

InPlaceRefresh::InPlaceRefresh(WebBrowser *browser, QObject *parent)
    : QObject(parent)
    , m_browser(browser)
    , m_script(new QFutureWatcher<QString>(this))
{
    connect(m_script, &QFutureWatcherBase::finished, this, &InPlaceRefresh::askPage);
    // morphdom first: the patch calls it by that name, in the same world.
    m_browser->addPageScript(QStringLiteral("tagwright-patch"),
        resourceText(QStringLiteral(":/livepane/morphdom.min.js")) + u'\n'
            + resourceText(QStringLiteral(":/livepane/patch.js")));
}

void InPlaceRefresh::patch(const QString &text)
{
    m_ask = ++m_asks;
    auto promise = std::make_shared<QPromise<QString>>();
    promise->start();
    m_script->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, text] {
        // The text reaches the page as JSON data, never as script of its own.
        const QString data
            = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
        promise->addResult(
            QStringLiteral("window.tagwrightPatch ? window.tagwrightPatch(...%1) : false").arg(data));
        promise->finish();
    });
}

void InPlaceRefresh::askPage()
{
    const int ask = m_ask;
    if (ask == 0 || m_script->future().resultCount() != 1)
        return;
    m_browser->askPage(m_script->result(), [this, ask](const QVariant &applied) {
        answer(ask, applied.typeId() == QMetaType::Bool && applied.toBool());
    });
    // A page too busy to answer is loaded anew.
    QTimer::singleShot(AnswerMs, this, [this, ask] { answer(ask, false); });
}

void InPlaceRefresh::cancel()
{
    m_ask = 0;
}

void InPlaceRefresh::answer(int ask, bool applied)
{
    if (ask != m_ask)
        return;
    m_ask = 0;
    emit answered(applied);
}
