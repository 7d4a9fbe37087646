#pragma once

#include <QString>

class frmMain;
struct AppContext;

// The frame's Tidy Up Page command: replaces the active page with HTML Tidy's cleaned copy, as one
// edit that Undo takes back, after saying how much of it changes.
class TidyUpCommand {
public:
    explicit TidyUpCommand(AppContext &context);

    void run(frmMain *window);
    // The window's page replaced whole by the text, as one step of its history.
    static void replacePage(frmMain *window, const QString &text);

private:
    AppContext &m_context;
};
