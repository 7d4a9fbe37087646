#pragma once

#include <QString>

class QMdiArea;
class frmMain;

// The commands a document window's menus hand to the frame; each runs the frame's own operation.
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
    Options,
    About,
};

// The face of the toolbar's Preview button: "Preview" offers the preview, "Edit" the way back.
enum class PreviewButtonMode { Preview, Edit };

// What a document window may ask of the frame that holds it.
class FrameInterface
{
public:
    virtual ~FrameInterface() = default;

    virtual QMdiArea *documentArea() const = 0;
    // The window commands act on; it stays known while the frame itself is inactive.
    virtual frmMain *activeDocumentWindow() const = 0;
    virtual void UpdateView() = 0;
    virtual void setPreviewButtonMode(PreviewButtonMode mode) = 0;
    virtual void mnuclose_Click() = 0;
    virtual void runCommand(FrameCommand command) = 0;
};
