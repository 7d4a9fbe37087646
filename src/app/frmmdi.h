#pragma once

#include "documentcommands.h"
#include "documentregistry.h"
#include "encodingcommands.h"
#include "findcommand.h"
#include "framecommands.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "menubuilder.h"
#include "searchcommands.h"
#include "tidyupcommand.h"

#include <QIcon>
#include <QMainWindow>

class CheckPageCommand;
class CommandActions;
class HtmlEditing;
class QFileSystemWatcher;
class LineNumbersCommand;
class LivePreviewCommand;
class QMdiArea;
class QMenu;
class QTimer;
class QToolBar;
class PreviewCommands;
class StatusArea;
class StatusPanels;

struct AppContext;

// The frame: holds the document windows, the toolbar, the status area and the menu bar.
class frmMDI final : public QMainWindow, public FrameInterface {
    Q_OBJECT

public:
    explicit frmMDI(AppContext &context, QWidget *parent = nullptr);
    ~frmMDI() override;

    DocumentRegistry &documents() override { return m_documents; }
    QWidget *dialogParent() override { return this; }
    void addDocumentWindow(frmMain *window) override;
    frmMain *activeDocumentWindow() const override;
    QAction *commandAction(FrameCommand command) const override;
    void UpdateView() override;
    void setPreviewButtonMode(PreviewButtonMode mode) override;
    void mnuclose_Click() override;
    void runCommand(FrameCommand command) override;

    PreviewButtonMode previewButtonMode() const { return m_previewButtonMode; }
    QMdiArea *documentArea() const { return m_mdiArea; }
    StatusArea *statusArea() const { return m_picStatus; }
    StatusPanels *statusPanels() const { return m_panels; }
    QToolBar *toolbar() const { return m_toolbar; }

    void Toolbar_ButtonClick(const QString &key);
    // Closes every document window without a question, then the frame: the program ends. Also what
    // the end of the desktop session does.
    void endProgram();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void MDIForm_Load();
    // The document window's menu bar while one is active, the frame's own otherwise.
    void showMenusFor(bool documentWindow);
    void showActiveWindowMenusLater();
    // Asks about another program's change to the active window's file, and watches that file.
    void checkActiveFileLater();
    void Timer_Timer();
    void Exit();
    void goToLine();
    // The HTML features of the active window's editor, or none.
    HtmlEditing *htmlEditing() const;

    AppContext &m_context;
    // Outlives the document windows, which leave it as they go.
    DocumentRegistry m_documents;
    FrameCommands m_commands;
    DocumentCommands m_documentCommands;
    TidyUpCommand m_tidyUp;
    FindCommand m_find;
    SearchCommands m_search;
    EncodingCommands m_encodings;
    QMdiArea *m_mdiArea;
    QToolBar *m_toolbar;
    CommandActions *m_actions;
    StatusArea *m_picStatus;
    PreviewCommands *m_preview;
    LivePreviewCommand *m_livePreview;
    LineNumbersCommand *m_lineNumbers;
    StatusPanels *m_panels;
    CheckPageCommand *m_checkPage;
    QTimer *m_timer;
    QFileSystemWatcher *m_fileWatcher;
    QList<MenuDefinition> m_frameMenuBar;
    QList<MenuDefinition> m_documentMenuBar;
    QList<QMenu *> m_frameMenus;
    QList<QMenu *> m_documentMenus;
    QIcon m_previewFace;
    QIcon m_editFace;
    PreviewButtonMode m_previewButtonMode = PreviewButtonMode::Preview;
    bool m_exiting = false;
    bool m_checkingFiles = false;
    // While the frame is destroyed, its windows lose focus with no frame to tell.
    bool m_tearingDown = false;
};
