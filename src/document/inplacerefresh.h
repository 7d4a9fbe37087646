#pragma once

#include "textcodec.h"

#include <QFutureWatcher>
#include <QObject>

class WebBrowser;

// Refreshes the page a browser shows in place, when only its body changed: the page parses the new text
// and applies the differences to the document it shows (data/livepane/patch.js), so that its place, the
// fields the user typed in and its scripts' state stay. Nothing is written anywhere but into the
// document shown.
class InPlaceRefresh final : public QObject {
    Q_OBJECT

public:
    // How long a page may take to answer before the patch is taken for one it could not apply.
    static constexpr int AnswerMs = 5000;

    // Whether the page of the text in that encoding shows the text as it stands: in a Unicode encoding,
    // with no stand-ins for bytes or characters the editor cannot hold. Otherwise its bytes differ from
    // the text (character references, bytes that do not decode) and only a load shows what they show.
    static bool showsAsItsText(const QString &text, const EncodedForm &encoding);

    // Makes every page the browser shows from now on ready for patching.
    InPlaceRefresh(WebBrowser *browser, QObject *parent);

    // Patches the page shown now with the text; answered once, unless cancelled first.
    void patch(const QString &text);
    // The patch under way, if any, is never answered.
    void cancel();

signals:
    // Whether the page shows the text now; when not, nothing of it was applied and the page must be
    // loaded anew.
    void answered(bool applied);

private:
    void askPage();
    void answer(int ask, bool applied);

    WebBrowser *m_browser;
    // The script that hands the text to the page, made away from the typing thread: a matter of tens of
    // milliseconds for a large page.
    QFutureWatcher<QString> *m_script;
    // The patch under way, by the number of its ask; 0 for none.
    int m_ask = 0;
    int m_asks = 0;
};
