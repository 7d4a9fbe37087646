#include "pagechecker.h"

#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Checks run on threads of their own, below the typing thread: on a busy machine the kernel gives the
// editor the processor first, and a check only takes longer.
QThreadPool &checkThreads()
{
    static QThreadPool pool;
    return pool;
}

void yieldToTyping()
{
    constexpr int Niceness = 10;
    setpriority(PRIO_PROCESS, id_t(gettid()), Niceness);
}

} // namespace

PageChecker::PageChecker(std::function<qsizetype()> length, std::function<QString()> text, QObject *parent)
    : QObject(parent)
    , m_length(std::move(length))
    , m_text(std::move(text))
    , m_pause(new QTimer(this))
    , m_watcher(new QFutureWatcher<Outcome>(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &PageChecker::check);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &PageChecker::finished);
}

void PageChecker::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_pause->stop();
    m_due = false;
    if (on)
        check();
}

void PageChecker::setAccessibility(AccessibilityLevel level)
{
    if (level == m_accessibility)
        return;
    m_accessibility = level;
    // The messages shown are of the old level: the text counts as changed.
    ++m_revision;
    if (m_on)
        check();
}

void PageChecker::textChanged()
{
    ++m_revision;
    if (m_on)
        m_pause->start();
}

void PageChecker::check()
{
    m_pause->stop();
    if (!m_on)
        return;
    if (m_checking) {
        m_due = true;
        return;
    }
    m_due = false;
    // Every character is at least one byte of UTF-8: a page this long is too large without looking.
    if (m_length() >= LargestCheckedPage) {
        m_result = { {}, true };
        m_lastCheckMs = 0;
        emit checked();
        return;
    }
    m_checking = true;
    m_checkedRevision = m_revision;
    auto promise = std::make_shared<QPromise<Outcome>>();
    promise->start();
    m_watcher->setFuture(promise->future());
    checkThreads().start([promise, text = m_text(), level = m_accessibility] {
        yieldToTyping();
        QElapsedTimer clock;
        clock.start();
        CheckResult result = checkPage(text, level);
        promise->addResult(Outcome { std::move(result), clock.elapsed() });
        promise->finish();
    });
}

void PageChecker::finished()
{
    m_checking = false;
    const bool current = m_checkedRevision == m_revision && m_watcher->future().resultCount() == 1;
    if (current && m_on) {
        const Outcome outcome = m_watcher->result();
        m_result = outcome.result;
        m_lastCheckMs = outcome.ms;
        emit checked();
    }
    // A result of old text waits for the check that its pause or the due one brings.
    if (m_due)
        check();
}
