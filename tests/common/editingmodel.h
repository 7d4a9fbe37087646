#pragma once

#include "referencemodel.h"

#include <QList>
#include <QObject>

class frmMain;
class QPlainTextEdit;
class RichTextBox;

// A document window's editing loop written plainly beside a real window: every edit made through
// the window is applied to a reference text too, with the snapshots, Undo and Redo of the history.
// The colour a typed character first takes is the platform editor's; the model reads it as the edit
// happens and decides everything after.
class EditingModel {
public:
    EditingModel(frmMain *window, ReferenceColors colors);
    ~EditingModel();

    // Replaces [start, start + length) with text, through the editor's selection or its keys.
    void replace(int start, int length, const QString &text);
    void typeAt(int position, QChar c);
    void backspaceAt(int position);
    void undo();
    void redo();

    ReferenceText current() const { return m_current; }
    ReferenceText editorState() const;
    int historyIndex() const { return m_index; }

private:
    ReferenceText stateOf(int from, int to) const;
    void edited(int position, int removed, int added);
    void changeHandling();

    frmMain *m_window;
    RichTextBox *m_editor;
    QPlainTextEdit *m_edit;
    ReferenceColors m_colors;
    ReferenceText m_current;
    QList<ReferenceText> m_slots;
    int m_index = 0;
    bool m_expectingEdit = false;
    QMetaObject::Connection m_connection;
};
