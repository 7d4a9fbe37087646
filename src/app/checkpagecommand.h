#pragma once

#include <QObject>
#include <QPointer>

class FrameInterface;
class PageCheckView;
class QAction;
class QLabel;
class QStatusBar;
class frmMain;
struct AppContext;

// The frame's Check Page command: switches the active document window's messages pane on or off. Its
// check mark shows whether the active window has it on, and the status bar counts that window's messages.
class CheckPageCommand final : public QObject {
    Q_OBJECT

public:
    CheckPageCommand(AppContext &context, QStatusBar *statusBar, QObject *parent = nullptr);

    void toggle();
    // The frame calls it whenever its active window changes.
    void followWindow(frmMain *window);
    QLabel *lblCheck() const { return m_lblCheck; }

private:
    void showCounts();

    AppContext &m_context;
    QAction *m_action;
    QLabel *m_lblCheck;
    QPointer<PageCheckView> m_followed;
};
