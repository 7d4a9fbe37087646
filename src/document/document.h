#pragma once

#include "documentfile.h"
#include "edithistory.h"
#include "wholetextcoloring.h"

#include <QObject>

#include <functional>
#include <optional>

class EditorText;
struct SettingsStore;

// One page being edited, apart from any widget: its save state, the format its file is written in,
// its edit history and its colouring. The editor that shows it tells it of every change.
class Document final : public QObject {
    Q_OBJECT

public:
    Document(EditorText &editor, const SettingsStore &settings, QObject *parent = nullptr);

    bool Saved = false;
    bool SavedBefore = false;
    QString SavedBeforePath;
    bool FirstLoad = false;
    // How the document's file is written: its encoding and line ends (UTF-8 and CR LF for a new page).
    FileFormat format;

    // Every change of the editor's text or formats, in positions before the change; textChanged is
    // false when only formats changed.
    void noteChange(int position, int charsRemoved, int charsAdded, bool textChanged = true);
    // The handling of a change of the editor's text: a snapshot, unsaved, then the colouring pass.
    void RichTextBox_Change();
    void Undo();
    void Redo();
    // Runs replace, which replaces the editor's selection, so that the colouring pass of its change handling
    // covers all the new text, however long: the pass around the caret alone reaches back only so far.
    void replaceSelection(const std::function<void()> &replace);
    // Runs replace, whose change handling colours by the whole-text pass: replacements anywhere in the
    // page may change the colours of all that follows them.
    void replaceWithWholeTextPass(const std::function<void()> &replace);

    // While held, the change handling leaves its colouring pass for later, and release runs it once.
    void holdColoring();
    void releaseColoring();

    const EditHistory &history() const { return m_EditHistory; }

signals:
    // After the handling of every change of the text (typing, pasting, inserting, undo, redo, a load).
    void changed();
    // Each change of the text itself, in positions before the change; formats alone are not told.
    void textChanged(int position, int charsRemoved, int charsAdded);
    // Saved went from one value to the other.
    void savedChanged(bool saved);
    // The file the document is written to, or how it is written (encoding, line ends), changed.
    void fileChanged();

private:
    void recordSnapshot();
    void colorAroundCaret();
    void showSnapshot(const EditHistory::Step &step);

    EditorText &m_editor;
    const SettingsStore &m_settings;
    EditHistory m_EditHistory;
    WholeTextColoring m_wholeText;
    bool SuppressHistory = false;
    // Set while the whole-text pass gives the text its colours, which are then known to be the pass's.
    bool m_wholeTextPassRunning = false;
    bool m_coloringHeld = false;
    bool m_coloringPending = false;
    // Where the text that replaceSelection puts in begins, while it does.
    std::optional<int> m_insertionStart;
    bool m_wholeTextPassAsked = false;
};
