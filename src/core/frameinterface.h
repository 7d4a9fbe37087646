#pragma once

class DocumentRegistry;
class QAction;
class QWidget;
class frmMain;
struct AppContext;

// Every command of the toolbar and the menus. Most are the frame's own operations; the Window ones act
// on the window whose menu was used, which is always the active one.
enum class FrameCommand {
    NewPage,
    NewDialog,
    OpenFromDialog,
    OpenDialog,
    Close,
    Save,
    SaveAs,
    Exit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    WindowCut,
    WindowCopy,
    WindowPaste,
    SelectAll,
    Find,
    Cascade,
    TileHorizontally,
    TileVertically,
    GoToWindow,
    Back,
    Forward,
    Stop,
    Refresh,
    Preview,
    LivePreview,
    Options,
    About,
    Replace,
    GoToLine,
    LineNumbers,
    ReopenWithEncoding,
    SaveWithEncoding,
    LineEndingsCrLf,
    LineEndingsLf,
    LineEndingsCr,
    CheckPage,
    TidyUpPage,
    TidyOptions,
    GoToMatchingTag,
    SelectElement,
    EditingOptions,
};

// The face of the toolbar's Preview button: "Preview" offers the preview, "Edit" the way back.
enum class PreviewButtonMode { Preview, Edit };

// What the parts of the program may ask of the frame. While the frame lives, the application context
// leads to it; everything the frame outlives (its document windows, its commands) holds a reference.
class FrameInterface {
public:
    explicit FrameInterface(AppContext &context);
    virtual ~FrameInterface();
    FrameInterface(const FrameInterface &) = delete;
    FrameInterface &operator=(const FrameInterface &) = delete;

    // The open documents, in load order; the frame owns them through their windows.
    virtual DocumentRegistry &documents() = 0;
    // The owner of the dialogs and messages that commands show.
    virtual QWidget *dialogParent() = 0;
    // Places a new document window among the frame's, maximized when the active one is.
    virtual void addDocumentWindow(frmMain *window) = 0;
    // The window commands act on; it stays known while the frame itself is inactive.
    virtual frmMain *activeDocumentWindow() const = 0;
    // The one action of a command, shared by the toolbar, the menu bars and the popups.
    virtual QAction *commandAction(FrameCommand command) const = 0;
    virtual void UpdateView() = 0;
    virtual void setPreviewButtonMode(PreviewButtonMode mode) = 0;
    virtual void mnuclose_Click() = 0;
    virtual void runCommand(FrameCommand command) = 0;

private:
    AppContext &m_context;
};
