#pragma once

#include "findcommand.h"
#include "frmreplace.h"

#include <QPointer>

class frmMain;

// The frame's Replace and the keys that repeat a search (F3, and Shift+F3 backwards): they repeat the last
// search of either dialog, the Find dialog's or the Replace dialog's.
class SearchCommands {
public:
    SearchCommands(AppContext &context, FindCommand &find, std::function<frmMain *()> activeWindow,
        std::function<void(const QString &)> showStatus, QWidget *frame);
    ~SearchCommands();

    SearchCommands(const SearchCommands &) = delete;
    SearchCommands &operator=(const SearchCommands &) = delete;

    // Shows the Replace dialog, only while a document window is open.
    void Replace();
    // The Find dialog was opened: the keys now repeat its search.
    void findUsed() { m_replaceLast = false; }
    void findAgain(bool backwards);
    // The frame was minimized: the dialog hides.
    void hide();
    void unload();

    frmReplace *dialog() const { return m_dialog; }

private:
    void findBackwardsWithFind();

    AppContext &m_context;
    FindCommand &m_find;
    std::function<frmMain *()> m_activeWindow;
    std::function<void(const QString &)> m_showStatus;
    QWidget *m_frame;
    QPointer<frmReplace> m_dialog;
    bool m_replaceLast = false;
};
