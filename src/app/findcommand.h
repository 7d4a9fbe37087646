#pragma once

#include "frmfind.h"

#include <QPointer>

// The frame's Find: loads the Find dialog on first use and keeps it, state and all, while it is hidden,
// until its Cancel unloads it.
class FindCommand {
public:
    FindCommand(AppContext &context, std::function<RichTextBox *()> activeEditor, QWidget *frame);
    ~FindCommand();

    FindCommand(const FindCommand &) = delete;
    FindCommand &operator=(const FindCommand &) = delete;

    // Shows the dialog, only while a document window is open.
    void Find();
    // Find Next again from the frame (F3); with no dialog loaded, the Find command.
    void findNextAgain();
    // The frame was minimized: the dialog hides until the next Find.
    void hide();
    // The program ends: the dialog goes before the frame.
    void unload();

    // The loaded dialog, or null.
    frmFind *dialog() const { return m_dialog; }

private:
    AppContext &m_context;
    std::function<RichTextBox *()> m_activeEditor;
    QWidget *m_frame;
    QPointer<frmFind> m_dialog;
};
