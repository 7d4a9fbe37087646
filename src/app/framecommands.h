#pragma once

class FrameInterface;
class frmMain;
struct AppContext;

// The frame's own operations on the active document window; each does nothing when there is none.
class FrameCommands {
public:
    FrameCommands(AppContext &context, FrameInterface &frame);

    void newBlankPage();
    void copy();
    void cut();
    void paste();
    void selectAll();
    void undo();
    void redo();
    // The window clipboard commands, on the active window: the one whose menu was used.
    void windowCut();
    void windowCopy();
    void windowPaste();

private:
    frmMain *activeWindow() const;

    AppContext &m_context;
    FrameInterface &m_frame;
};
