#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>

class QString;
class QWidget;

// Waits for a browser's drawing surface to be painted, which the engine does with each frame it draws.
// Installed on the application, it sees every paint.
class PaintWatch final : public QObject {
public:
    bool waitForPaint(QWidget *browser, int timeout);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_browser;
    QEventLoop m_loop;
};

// Prints the resident memory of this process and of the engine's helper processes, and whether the
// engine is loaded.
void printEngineMemory(const QString &when);
