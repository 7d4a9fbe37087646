#pragma once

#include "documentcommands.h"
#include "framecommands.h"
#include "frameinterface.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class PreviewCommands;
class StatusArea;
class frmMain;
struct AppContext;

// The frame: holds the document windows, the toolbar, the status area and the menu bar.
class frmMDI final : public QMainWindow, public FrameInterface
{
    Q_OBJECT

public:
    explicit frmMDI(AppContext &context, QWidget *parent = nullptr);
    ~frmMDI() override;

    QMdiArea *documentArea() const override { return m_mdiArea; }
    void UpdateView() override;
    void setPreviewButtonMode(PreviewButtonMode mode) override;
    void mnuclose_Click() override;
    void runCommand(FrameCommand command) override;

    PreviewButtonMode previewButtonMode() const { return m_previewButtonMode; }
    frmMain *activeDocumentWindow() const override;
    StatusArea *statusArea() const { return m_picStatus; }
    QToolBar *toolbar() const { return m_toolbar; }

    void Toolbar_ButtonClick(const QString &key);
    // Closes every document window without a question, then the frame: the program ends. Also what
    // the end of the desktop session does.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load();
    void showMenusOf(frmMain *window);
    void showActiveWindowMenusLater();
    void Timer_Timer();
    void Exit();

    AppContext &m_context;
    FrameCommands m_commands;
    DocumentCommands m_documentCommands;
    QMdiArea *m_mdiArea;
    QToolBar *m_toolbar;
    StatusArea *m_picStatus;
    PreviewCommands *m_preview;
    QTimer *m_timer;
    QList<QMenu *> m_frameMenus;
    PreviewButtonMode m_previewButtonMode = PreviewButtonMode::Preview;
    bool m_exiting = false;
};
