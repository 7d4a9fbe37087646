#include "inplacerefresh.h"

#include "webbrowser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QVariant>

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
{
    // morphdom first: the patch calls it by that name, in the same world.
    m_browser->addPageScript(QStringLiteral("tagwright-patch"),
        resourceText(QStringLiteral(":/livepane/morphdom.min.js")) + u'\n'
            + resourceText(QStringLiteral(":/livepane/patch.js")));
}

void InPlaceRefresh::patch(const QString &text)
{
    const int ask = m_ask = ++m_asks;
    // The text reaches the page as JSON data, never as script of its own.
    const QString data = QString::fromUtf8(QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact));
    m_browser->askPage(
        QStringLiteral("window.tagwrightPatch ? window.tagwrightPatch(...%1) : false").arg(data),
        [this, ask](const QVariant &applied) {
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
