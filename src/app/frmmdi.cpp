#include "frmmdi.h"

#include "appcontext.h"
#include "buildtemplatepage.h"
#include "commandactions.h"
#include "commandtable.h"
#include "diskchanges.h"
#include "fixedtexts.h"
#include "frametoolbar.h"
#include "frmexit.h"
#include "frmmain.h"
#include "frmnew.h"
#include "frmopen.h"
#include "frmoptions.h"
#include "frmwindows.h"
#include "insertmenu.h"
#include "livepreviewcommand.h"
#include "menubars.h"
#include "openfromdialog.h"
#include "previewcommands.h"
#include "statusarea.h"
#include "statustexts.h"
#include "twips.h"
#include "windowarrangement.h"

#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

frmMDI::frmMDI(AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , FrameInterface(context)
    , m_context(context)
    , m_commands(context, *this)
    , m_documentCommands(context)
    , m_find(
          context,
          [this]() -> RichTextBox * {
              frmMain *window = activeDocumentWindow();
              return window ? window->editor() : nullptr;
          },
          this)
    , m_mdiArea(new QMdiArea(this))
    , m_toolbar(new QToolBar(tr("Toolbar"), this))
    , m_actions(new CommandActions(*this, m_toolbar, this))
    , m_picStatus(new StatusArea(this))
    , m_timer(new QTimer(this))
    , m_fileWatcher(new QFileSystemWatcher(this))
    , m_frameMenuBar(menuBarDefinition(MenuBarOf::Frame))
    , m_documentMenuBar(menuBarDefinition(MenuBarOf::DocumentWindow))
    , m_previewFace(commandAction(FrameCommand::Preview)->icon())
    , m_editFace(toolbarIcon(EditFaceKey, EditFaceThemeIcon))
{
    m_context.loadedWindows.load(this);
    setObjectName(QStringLiteral("frmMDI"));
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->setAccessibleName(tr("Documents"));
    // Closing a window activates the one used before it.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);

    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(twipsToPixelsX(this, 300), twipsToPixelsY(this, 300)));
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setSizeGripEnabled(false);
    statusBar->addWidget(m_picStatus, 1);
    setStatusBar(statusBar);

    m_preview = new PreviewCommands(context, m_documentCommands,
        { [this] { return activeDocumentWindow(); }, [this] { return m_previewButtonMode; },
            [this](PreviewButtonMode mode) { setPreviewButtonMode(mode); },
            { m_picStatus->txtStatus(), m_picStatus->pStatus(), statusBar } },
        this);
    m_livePreview = new LivePreviewCommand(*this, programPictureFolder(), this);

    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &frmMDI::Timer_Timer);

    const auto actionOf = [this](FrameCommand command) { return commandAction(command); };
    m_frameMenus = buildMenus(this, m_frameMenuBar, actionOf);
    m_documentMenus = buildMenus(this, m_documentMenuBar, actionOf);
    // The popups' items read the same in every menu bar; their own Paste is seen nowhere else.
    applyCaptions(popupItems(), actionOf);
    showMenusFor(false);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        showMenusFor(activeDocumentWindow() != nullptr);
        m_preview->followWindow(activeDocumentWindow());
        m_livePreview->followWindow(activeDocumentWindow());
        UpdateView();
        checkActiveFileLater();
    });
    // Back from another program, the page in front may have been changed there.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkActiveFileLater();
    });
    connect(m_fileWatcher, &QFileSystemWatcher::fileChanged, this, [this] { checkActiveFileLater(); });

    // Find Next again, from any of the program's windows, the Find dialog's included.
    auto *findNext = new QShortcut(QKeySequence::FindNext, this);
    findNext->setContext(Qt::ApplicationShortcut);
    connect(findNext, &QShortcut::activated, this, [this] { m_find.findNextAgain(); });

    // Dragging the frame smaller than this snaps back.
    setMinimumSize(twipsToPixels(this, 7000, 5000));
    MDIForm_Load();
}

frmMDI::~frmMDI()
{
    // The document windows go first, while the frame is still whole.
    m_tearingDown = true;
    delete m_mdiArea;
}

void frmMDI::MDIForm_Load()
{
    m_picStatus->pStatus()->hide();
    m_picStatus->txtStatus()->setText(StatusTexts::done());
    setWindowTitle(FixedTexts::ApplicationTitle);
}

QAction *frmMDI::commandAction(FrameCommand command) const
{
    return m_actions->action(command);
}

void frmMDI::addDocumentWindow(frmMain *window)
{
    // The window that was active before this one decides whether the new one opens maximized.
    const QMdiSubWindow *previous = m_mdiArea->currentSubWindow();
    const bool previousMaximized = previous && previous->isMaximized();

    fillInsertMenu(*window, m_context);
    QMdiSubWindow *subWindow = m_mdiArea->addSubWindow(window);
    subWindow->setObjectName(QStringLiteral("frmMainSubWindow"));
    // Restored for the first time, a window takes the size a cascade gives it, not its tiny least size.
    subWindow->resize(m_mdiArea->size() * 2 / 3);
    if (previousMaximized || m_documents.count() == 0)
        subWindow->showMaximized();
    else
        subWindow->showNormal();
    m_mdiArea->setActiveSubWindow(subWindow);
    // When the window goes, the menus of the window active then come back.
    connect(window, &QObject::destroyed, this, &frmMDI::showActiveWindowMenusLater);
}

frmMain *frmMDI::activeDocumentWindow() const
{
    // The current window, unlike the active one, stays known while the frame itself is inactive.
    const QMdiSubWindow *subWindow = m_mdiArea->currentSubWindow();
    return subWindow ? qobject_cast<frmMain *>(subWindow->widget()) : nullptr;
}

void frmMDI::showMenusFor(bool documentWindow)
{
    QMenuBar *bar = menuBar();
    bar->clear();
    for (QMenu *menu : documentWindow ? m_documentMenus : m_frameMenus)
        bar->addMenu(menu);
    applyCaptions(documentWindow ? m_documentMenuBar : m_frameMenuBar,
        [this](FrameCommand command) { return commandAction(command); });
}

void frmMDI::checkActiveFileLater()
{
    // After the event that brought the window forward: a question must not come in the middle of it.
    QTimer::singleShot(0, this, [this] {
        if (m_checkingFiles || m_exiting)
            return;
        m_checkingFiles = true;
        // Guarded: a question may outlast the window, which a session's end closes.
        const QPointer<frmMain> window = activeDocumentWindow();
        noticeChangesOnDisk(m_context, window, this);
        // Only the page in front is watched; the others are checked when they come forward.
        if (!m_fileWatcher->files().isEmpty())
            m_fileWatcher->removePaths(m_fileWatcher->files());
        if (window && window->SavedBefore())
            m_fileWatcher->addPath(window->SavedBeforePath());
        m_checkingFiles = false;
    });
}

void frmMDI::showActiveWindowMenusLater()
{
    QTimer::singleShot(0, this, [this] { showMenusFor(activeDocumentWindow() != nullptr); });
}

void frmMDI::UpdateView()
{
    if (m_tearingDown)
        return;
    const frmMain *window = activeDocumentWindow();
    const bool previewShown = window && !window->previewPane()->isHidden();
    setPreviewButtonMode(previewShown ? PreviewButtonMode::Edit : PreviewButtonMode::Preview);
    m_picStatus->pStatus()->hide();
    // Every key release asks for the text; the box repaints itself for any text set, even its own.
    if (m_picStatus->txtStatus()->text() != StatusTexts::done())
        m_picStatus->txtStatus()->setText(StatusTexts::done());
}

void frmMDI::setPreviewButtonMode(PreviewButtonMode mode)
{
    // Every key release asks for the face; only a change of face is drawn.
    if (mode == m_previewButtonMode)
        return;
    m_previewButtonMode = mode;
    const bool edit = mode == PreviewButtonMode::Edit;
    QAction *button = commandAction(FrameCommand::Preview);
    button->setToolTip(edit ? EditFaceKey : button->objectName());
    button->setIcon(edit ? m_editFace : m_previewFace);
}

void frmMDI::Toolbar_ButtonClick(const QString &key)
{
    if (const auto command = m_actions->commandOfKey(key))
        runCommand(*command);
}

void frmMDI::runCommand(FrameCommand command)
{
    switch (command) {
    case FrameCommand::NewPage:
        m_commands.newBlankPage();
        break;
    case FrameCommand::Cut:
        m_commands.cut();
        break;
    case FrameCommand::Copy:
        m_commands.copy();
        break;
    case FrameCommand::Paste:
        m_commands.paste();
        break;
    case FrameCommand::WindowCut:
        m_commands.windowCut();
        break;
    case FrameCommand::WindowCopy:
        m_commands.windowCopy();
        break;
    case FrameCommand::WindowPaste:
        m_commands.windowPaste();
        break;
    case FrameCommand::SelectAll:
        m_commands.selectAll();
        break;
    case FrameCommand::Undo:
        m_commands.undo();
        break;
    case FrameCommand::Redo:
        m_commands.redo();
        break;
    case FrameCommand::Close:
        mnuclose_Click();
        break;
    case FrameCommand::Exit:
        Exit();
        break;
    case FrameCommand::Save:
        m_documentCommands.Save(activeDocumentWindow());
        break;
    case FrameCommand::OpenFromDialog:
        OpenFromDialog(m_context, true);
        break;
    case FrameCommand::NewDialog:
        frmNew(m_context, this).exec();
        break;
    case FrameCommand::OpenDialog:
        frmOpen(m_context, this).exec();
        break;
    case FrameCommand::SaveAs:
        m_documentCommands.SaveAs(activeDocumentWindow());
        break;
    case FrameCommand::Find:
        m_find.Find();
        break;
    case FrameCommand::Cascade:
        arrangeSubWindows(m_mdiArea, WindowArrangement::Cascade);
        break;
    case FrameCommand::TileHorizontally:
        arrangeSubWindows(m_mdiArea, WindowArrangement::TileHorizontally);
        break;
    case FrameCommand::TileVertically:
        arrangeSubWindows(m_mdiArea, WindowArrangement::TileVertically);
        break;
    case FrameCommand::GoToWindow:
        frmWindows::run(m_context, this);
        break;
    case FrameCommand::Options:
        frmOptions::run(m_context, this);
        break;
    case FrameCommand::Preview:
        m_preview->TogglePreview();
        break;
    case FrameCommand::Back:
        m_preview->Back();
        break;
    case FrameCommand::Forward:
        m_preview->Forward();
        break;
    case FrameCommand::Stop:
        m_preview->Stop();
        break;
    case FrameCommand::Refresh:
        m_preview->Refresh();
        break;
    case FrameCommand::LivePreview:
        m_livePreview->toggle();
        break;
    // About is a command of the toolbar and the Help menus that does nothing.
    case FrameCommand::About:
        break;
    }
}

void frmMDI::mnuclose_Click()
{
    m_documentCommands.Close(activeDocumentWindow());
}

void frmMDI::Exit()
{
    if (m_documents.count() == 0) {
        endProgram();
        return;
    }
    QList<frmMain *> windows;
    for (Document *document : m_documents.documents())
        windows.append(qobject_cast<frmMain *>(document->parent()));
    if (frmExit::run(m_context, m_documentCommands, windows, this) == frmExit::Outcome::EndProgram)
        endProgram();
}

void frmMDI::endProgram()
{
    m_find.unload();
    // Each window leaves the list as it closes.
    const QList<Document *> documents = m_documents.documents();
    for (Document *document : documents) {
        if (auto *window = qobject_cast<frmMain *>(document->parent()))
            window->unload();
    }
    m_exiting = true;
    close();
}

void frmMDI::closeEvent(QCloseEvent *event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    // The close box goes through Exit a moment later, which deals with unsaved pages.
    event->ignore();
    m_timer->start();
}

void frmMDI::changeEvent(QEvent *event)
{
    // Minimized, the frame takes the Find dialog out of sight; only the next Find shows it again.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_find.hide();
    QMainWindow::changeEvent(event);
}

void frmMDI::Timer_Timer()
{
    Exit();
}
