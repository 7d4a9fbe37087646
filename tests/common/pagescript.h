#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>

#include <memory>

// Runs a script in the page and waits up to timeoutMs for its answer; none gives an invalid value, which
// fails the comparison it feeds. An answer that comes after the wait has given up writes only into state
// it shares with the callback, never into the frame of a function that has returned.
inline QVariant evaluateInPage(QWebEnginePage *page, const QString &script, int timeoutMs)
{
    struct Wait {
        QVariant result;
        QEventLoop *loop = nullptr;
    };
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    page->runJavaScript(script, [wait](const QVariant &value) {
        wait->result = value;
        if (wait->loop)
            wait->loop->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    wait->loop = nullptr;
    return wait->result;
}
