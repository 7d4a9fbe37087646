#pragma once

#include "checkmessage.h"
#include "pagecheck.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>

#include <functional>

class QTimer;

// Checks one document's text with Tidy on a worker thread a moment after the user pauses: one check
// at a time, and a result for text that has changed since it was taken is dropped.
class PageChecker final : public QObject {
    Q_OBJECT

public:
    // How long the user pauses before the text is checked again.
    static constexpr int PauseMs = 500;

    // length tells the text's length without taking it; text takes it, on this thread, when a check starts.
    PageChecker(std::function<qsizetype()> length, std::function<QString()> text, QObject *parent = nullptr);

    bool isOn() const { return m_on; }
    // On, the text is checked at once and after each pause; off, no check starts.
    void setOn(bool on);
    void setAccessibility(AccessibilityLevel level);
    // Every change of the text: a check under way is then of old text, and the pause starts again.
    void textChanged();

    bool isChecking() const { return m_checking; }
    // The last result for the text as it was when no change followed.
    const CheckResult &result() const { return m_result; }
    // How long the last check took on its thread, in milliseconds.
    qint64 lastCheckMs() const { return m_lastCheckMs; }

signals:
    // A result for the text as it now is.
    void checked();

private:
    struct Outcome {
        CheckResult result;
        qint64 ms = 0;
    };

    void check();
    void finished();

    std::function<qsizetype()> m_length;
    std::function<QString()> m_text;
    QTimer *m_pause;
    QFutureWatcher<Outcome> *m_watcher;
    AccessibilityLevel m_accessibility = AccessibilityLevel::None;
    CheckResult m_result;
    qint64 m_lastCheckMs = 0;
    // Counts the changes of the text, so a result knows whether its text is still the editor's.
    quint64 m_revision = 0;
    quint64 m_checkedRevision = 0;
    bool m_on = false;
    bool m_checking = false;
    // A check came due while one was under way.
    bool m_due = false;
};
