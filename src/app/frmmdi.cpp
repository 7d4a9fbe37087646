#include "frmmdi.h"

#include "appcontext.h"
#include "buildtemplatepage.h"
#include "checkpagecommand.h"
#include "commandactions.h"
#include "commandtable.h"
#include "diskchanges.h"
#include "fixedtexts.h"
#include "frametoolbar.h"
#include "frmediting.h"
#include "frmexit.h"
#include "frmgotoline.h"
#include "frmmain.h"
#include "frmnew.h"
#include "frmopen.h"
#include "frmoptions.h"
#include "frmtidyoptions.h"
#include "frmwindows.h"
#include "htmlediting.h"
#include "insertmenu.h"
#include "linenumberscommand.h"
#include "linestart.h"
#include "livepreviewcommand.h"
#include "menubars.h"
#include "menuitemplaces.h"
#include "openfromdialog.h"
#include "previewcommands.h"
#include "richtextbox.h"
#include "statusarea.h"
#include "statuspanels.h"
#include "statustexts.h"
#include "twips.h"
#include "warnings.h"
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
    , m_tidyUp(context)
    , m_find(
          context,
          [this]() -> RichTextBox * {
              frmMain *window = activeDocumentWindow();
              return window ? window->editor() : nullptr;
          },
          this)
    , m_search(
          context, m_find, [this] { return activeDocumentWindow(); },
          [this](const QString &text) { m_picStatus->txtStatus()->setText(text); }, this)
    , m_encodings(
          context, [this](frmMain *window) { return m_documentCommands.Save(window); }, this)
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
    connect(&context.preferences, &Preferences::writeFailed, this,
        [this](const QString &filePath) { reportPreferencesFailure(m_context, this, filePath); });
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
    m_panels = new StatusPanels(statusBar);

    m_preview = new PreviewCommands(context, m_documentCommands,
        { [this] { return activeDocumentWindow(); }, [this] { return m_previewButtonMode; },
            [this](PreviewButtonMode mode) { setPreviewButtonMode(mode); },
            { m_picStatus->txtStatus(), m_picStatus->pStatus(), statusBar } },
        this);
    m_livePreview = new LivePreviewCommand(*this, programPictureFolder(), this);
    m_lineNumbers = new LineNumbersCommand(*this, context.preferences, this);
    m_checkPage = new CheckPageCommand(context, statusBar, this);

    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(1);
    connect(m_timer, &QTimer::timeout, this, &frmMDI::Timer_Timer);

    const auto actionOf = [this](FrameCommand command) { return commandAction(command); };
    m_frameMenus = buildMenus(this, m_frameMenuBar, actionOf);
    m_documentMenus = buildMenus(this, m_documentMenuBar, actionOf);
    // The popups' items read the same in every menu bar; their own Paste is seen nowhere else.
    applyCaptions(popupItems(), actionOf);
    new MenuItemPlaces(this);
    showMenusFor(false);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] {
        showMenusFor(activeDocumentWindow() != nullptr);
        m_preview->followWindow(activeDocumentWindow());
        m_livePreview->followWindow(activeDocumentWindow());
        m_panels->followWindow(activeDocumentWindow());
        m_checkPage->followWindow(activeDocumentWindow());
        UpdateView();
        checkActiveFileLater();
    });
    // Back from another program, the page in front may have been changed there.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            checkActiveFileLater();
    });
    connect(m_fileWatcher, &QFileSystemWatcher::fileChanged, this, [this] { checkActiveFileLater(); });

    // Find Next again, from any of the program's windows, the dialogs' included: the last search of the
    // Find or the Replace dialog, backwards with Shift. F3 alone, not the desktop's Find Next keys, among
    // which some desktops count Ctrl+G, Go to Line's.
    for (const bool backwards : { false, true }) {
        auto *findAgain = new QShortcut(
            backwards ? QKeySequence(Qt::SHIFT | Qt::Key_F3) : QKeySequence(Qt::Key_F3), this);
        findAgain->setContext(Qt::ApplicationShortcut);
        connect(findAgain, &QShortcut::activated, this, [this, backwards] { m_search.findAgain(backwards); });
    }

    // Each document's editor knows its HTML: it closes, matches and completes tags.
    connect(&m_documents, &DocumentRegistry::added, this, [this](Document *document) {
        auto *window = qobject_cast<frmMain *>(document->parent());
        if (window && !window->findChild<HtmlEditing *>(QString(), Qt::FindDirectChildrenOnly))
            new HtmlEditing(*window->editor(), *document, m_context.preferences, window);
    });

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
    // Restored for the first time, a window takes the place and size a cascade gives it, whole in sight.
    placeNewSubWindow(m_mdiArea, subWindow);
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
    for (QMenu *menu : documentWindow ? m_documentMenus : m_frameMenus) {
        bar->addMenu(menu);
        MenuItemPlaces::claim(menu);
    }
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
    m_panels->showFormat();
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
        m_search.findUsed();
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
    case FrameCommand::Replace:
        m_search.Replace();
        break;
    case FrameCommand::GoToLine:
        goToLine();
        break;
    case FrameCommand::LineNumbers:
        m_lineNumbers->toggle();
        break;
    case FrameCommand::ReopenWithEncoding:
        m_encodings.reopenWithEncoding(activeDocumentWindow());
        break;
    case FrameCommand::SaveWithEncoding:
        m_encodings.saveWithEncoding(activeDocumentWindow());
        break;
    case FrameCommand::LineEndingsCrLf:
    case FrameCommand::LineEndingsLf:
    case FrameCommand::LineEndingsCr:
        if (frmMain *window = activeDocumentWindow())
            window->document().convertLineEndings(command == FrameCommand::LineEndingsCrLf ? LineEnding::CrLf
                    : command == FrameCommand::LineEndingsLf                               ? LineEnding::Lf
                                                                                           : LineEnding::Cr);
        break;
    // About is a command of the toolbar and the Help menus that does nothing.
    case FrameCommand::About:
        break;
    case FrameCommand::CheckPage:
        m_checkPage->toggle();
        break;
    case FrameCommand::TidyUpPage:
        m_tidyUp.run(activeDocumentWindow());
        break;
    case FrameCommand::TidyOptions:
        frmTidyOptions::run(m_context.preferences, this);
        break;
    case FrameCommand::GoToMatchingTag:
        if (HtmlEditing *editing = htmlEditing())
            editing->goToMatchingTag();
        break;
    case FrameCommand::SelectElement:
        if (HtmlEditing *editing = htmlEditing())
            editing->selectElement();
        break;
    case FrameCommand::EditingOptions:
        frmEditing::run(m_context.preferences, this);
        break;
    }
}

HtmlEditing *frmMDI::htmlEditing() const
{
    frmMain *window = activeDocumentWindow();
    return window ? window->findChild<HtmlEditing *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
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

void frmMDI::goToLine()
{
    frmMain *window = activeDocumentWindow();
    if (!window)
        return;
    RichTextBox *editor = window->editor();
    if (const auto line = frmGoToLine::ask(editor->lineCount(), editor->caretPlace().line, this))
        ::goToLine(*editor, *line);
    editor->SetFocus();
}

void frmMDI::endProgram()
{
    m_find.unload();
    m_search.unload();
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
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        m_find.hide();
        m_search.hide();
    }
    QMainWindow::changeEvent(event);
}

void frmMDI::Timer_Timer()
{
    Exit();
}
