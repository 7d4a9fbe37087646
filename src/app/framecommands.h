#pragma once

class frmMain;
struct AppContext;

// The frame's own operations on the active document window; each does nothing when there is none.
class FrameCommands
{
public:
    explicit FrameCommands(AppContext &context);

    void newBlankPage();
    void copy();
    void cut();
    void paste();
    void selectAll();
    void undo();
    void redo();

private:
    frmMain *activeWindow() const;

    AppContext &m_context;
};
