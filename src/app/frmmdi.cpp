#include "frmmdi.h"

#include "appcontext.h"
#include "fixedtexts.h"
#include "frametoolbar.h"
#include "frmexit.h"
#include "frmmain.h"
#include "frmopen.h"
#include "menubars.h"
#include "openfromdialog.h"
#include "previewcommands.h"
#include "statusarea.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

frmMDI::frmMDI(AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_commands(context)
    , m_documentCommands(context)
    , m_mdiArea(new QMdiArea(this))
    , m_toolbar(new QToolBar(tr("Toolbar"), this))
    , m_picStatus(new StatusArea(this))
    , m_timer(new QTimer(this))
{
    m_context.frame = this;
    setObjectName(QStringLiteral("frmMDI"));
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->setAccessibleName(tr("Documents"));
    setCentralWidget(m_mdiArea);

    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(twipsToPixelsX(this, 300), twipsToPixelsY(this, 300)));
    fillToolbar(m_toolbar);
    connect(m_toolbar, &QToolBar::actionTriggered, this,
            [this](QAction *action) { Toolbar_ButtonClick(action->objectName()); });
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
    connect(m_preview, &PreviewCommands::browserCommandStateChanged, this,
            [this](const BrowserCommandState &state) { enableBrowserActions(m_toolbar->actions(), state); });
    enableBrowserActions(m_toolbar->actions(), m_preview->browserCommandState());

    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &frmMDI::Timer_Timer);

    m_frameMenus = buildMenus(this, menuBarDefinition(MenuBarOf::Frame), [this](FrameCommand command) { runCommand(command); });
    showMenusOf(nullptr);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *subWindow) {
        showMenusOf(subWindow ? qobject_cast<frmMain *>(subWindow->widget()) : nullptr);
        m_preview->followWindow(activeDocumentWindow());
        UpdateView();
    });

    // Dragging the frame smaller than this snaps back.
    setMinimumSize(twipsToPixels(this, 7000, 5000));
    MDIForm_Load();
}

frmMDI::~frmMDI()
{
    // The document windows go first, while the frame is still whole, and no longer report to it.
    m_context.frame = nullptr;
    delete m_mdiArea;
}

void frmMDI::MDIForm_Load()
{
    m_picStatus->pStatus()->hide();
    m_picStatus->txtStatus()->setText(tr("Done"));
    setWindowTitle(FixedTexts::ApplicationTitle);
}

frmMain *frmMDI::activeDocumentWindow() const
{
    // The current window, unlike the active one, stays known while the frame itself is inactive.
    const QMdiSubWindow *subWindow = m_mdiArea->currentSubWindow();
    return subWindow ? qobject_cast<frmMain *>(subWindow->widget()) : nullptr;
}

void frmMDI::showMenusOf(frmMain *window)
{
    QMenuBar *bar = menuBar();
    bar->clear();
    const QList<QMenu *> menus = window ? window->menuBarMenus() : m_frameMenus;
    for (QMenu *menu : menus)
        bar->addMenu(menu);
    if (window) {
        // When the window goes, the frame's own menus come back.
        connect(window, &QObject::destroyed, this, &frmMDI::showActiveWindowMenusLater, Qt::UniqueConnection);
    }
}

void frmMDI::showActiveWindowMenusLater()
{
    QTimer::singleShot(0, this, [this] { showMenusOf(activeDocumentWindow()); });
}

void frmMDI::UpdateView()
{
    const frmMain *window = activeDocumentWindow();
    const bool previewShown = window && !window->previewPane()->isHidden();
    setPreviewButtonMode(previewShown ? PreviewButtonMode::Edit : PreviewButtonMode::Preview);
    m_picStatus->pStatus()->hide();
    m_picStatus->txtStatus()->setText(tr("Done"));
}

void frmMDI::setPreviewButtonMode(PreviewButtonMode mode)
{
    m_previewButtonMode = mode;
    const QString face = mode == PreviewButtonMode::Edit ? QStringLiteral("Edit") : QStringLiteral("Preview");
    QAction *button = m_toolbar->findChild<QAction *>(QStringLiteral("Preview"));
    button->setToolTip(face);
    button->setIcon(toolbarIcon(face));
}

void frmMDI::Toolbar_ButtonClick(const QString &key)
{
    static const QHash<QString, FrameCommand> commands {
        { "New", FrameCommand::NewPage },   { "Open", FrameCommand::OpenFromDialog },
        { "Save", FrameCommand::Save },     { "Cut", FrameCommand::Cut },
        { "Copy", FrameCommand::Copy },     { "Paste", FrameCommand::Paste },
        { "Find", FrameCommand::Find },     { "Undo", FrameCommand::Undo },
        { "Redo", FrameCommand::Redo },     { "Back", FrameCommand::Back },
        { "Forward", FrameCommand::Forward }, { "Stop", FrameCommand::Stop },
        { "Refresh", FrameCommand::Refresh }, { "Preview", FrameCommand::Preview },
        { "Options", FrameCommand::Options }, { "About", FrameCommand::About },
    };
    const auto command = commands.constFind(key);
    if (command != commands.constEnd())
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
    case FrameCommand::OpenDialog:
        frmOpen(m_context, this).exec();
        break;
    case FrameCommand::SaveAs:
        m_documentCommands.SaveAs(activeDocumentWindow());
        break;
    case FrameCommand::Cascade:
        m_mdiArea->cascadeSubWindows();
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
    // Commands whose dialogs and panes arrive later, and About, which does nothing.
    case FrameCommand::NewDialog:
    case FrameCommand::Find:
    case FrameCommand::TileHorizontally:
    case FrameCommand::TileVertically:
    case FrameCommand::GoToWindow:
    case FrameCommand::Options:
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
    if (m_context.DocumentWindowCount == 0) {
        endProgram();
        return;
    }
    QList<frmMain *> windows;
    for (QMdiSubWindow *subWindow : m_mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *window = qobject_cast<frmMain *>(subWindow->widget()))
            windows.append(window);
    }
    if (frmExit::run(m_context, m_documentCommands, windows, this) == frmExit::Outcome::EndProgram)
        endProgram();
}

void frmMDI::endProgram()
{
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *subWindow : windows) {
        if (auto *window = qobject_cast<frmMain *>(subWindow->widget()))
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

void frmMDI::Timer_Timer()
{
    Exit();
}
