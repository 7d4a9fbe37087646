#pragma once

#include "documentfile.h"
#include "edithistory.h"
#include "wholetextcoloring.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class EditorText;
struct SettingsStore;

// What a page brings into a document, whichever way it arrives: opened, reloaded, restored, new.
struct LoadedPage {
    QString text;
    // The file the page is written to; empty for a page that has none.
    QString path;
    FileFormat format;
    // The text is what the file holds.
    bool saved = false;
};

// One page being edited, apart from any widget: its save state, the format its file is written in,
// its edit history and its colouring. The editor that shows it tells it of every change. It is the one
// owner of its save state: others read it here and change it only through its operations.
class Document final : public QObject {
    Q_OBJECT

public:
    Document(EditorText &editor, const SettingsStore &settings, QObject *parent = nullptr);

    // True: the editor holds no change since the page was read from its file or last written to it.
    bool Saved() const { return m_saved; }
    // True: the document has a file, at SavedBeforePath.
    bool SavedBefore() const { return !m_path.isEmpty(); }
    QString SavedBeforePath() const { return m_path; }
    // How the document's file is written: its encoding and line ends (UTF-8 and CR LF for a new page),
    // and the stamp of the file as last read or written.
    const FileFormat &format() const { return m_format; }
    bool FirstLoad() const { return m_firstLoad; }

    // The one way in: the editor shows the page's text in the default font, coloured whole, with the
    // caret at caret; the page's file, format and save state become the document's. The text's change
    // is one step of the edit history, as any edit is.
    void load(const LoadedPage &page, int caret = 0);
    // The next saves write the page in this encoding; until one does, the file is not what it will be.
    void setEncoding(const EncodedForm &encoding);
    // The one way out: the text was written to path, which is now the document's file, as stamped.
    void savedAs(const QString &path, QStringView writtenText, const FileStamp &written);
    // How the document's own file stands now against its stamp: Unchanged also when it has none.
    DiskState diskState();
    // Another program deleted the file: the editor's text is all there is of the page.
    void fileVanished();
    // Another program changed the file and the editor keeps its own text: the file now stands as
    // onDisk (nothing when it could not be read), and the text differs from it.
    void keepTextOverFile(const std::optional<FileStamp> &onDisk);

    // Every change of the editor's text or formats, in positions before the change; textChanged is
    // false when only formats changed.
    void noteChange(int position, int charsRemoved, int charsAdded, bool textChanged = true);
    // The handling of a change of the editor's text: a snapshot, unsaved, then the colouring pass.
    void RichTextBox_Change();
    void Undo();
    void Redo();
    // Every line of the page is written with this ending from now on: one step of the edit history, the
    // text unchanged, which Undo takes back to the endings before it.
    void convertLineEndings(LineEnding ending);
    // Runs replace, which replaces the editor's selection, so that the colouring pass of its change handling
    // covers all the new text, however long: the pass around the caret alone reaches back only so far.
    void replaceSelection(const std::function<void()> &replace);
    // Runs replace, whose change handling colours by the whole-text pass: replacements anywhere in the
    // page may change the colours of all that follows them.
    void replaceWithWholeTextPass(const std::function<void()> &replace);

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
    // While held, the change handling leaves its colouring pass for later, and release runs it once.
    void holdColoring();
    void releaseColoring();
    void setSaved(bool saved);
    void setFile(const QString &path, const FileFormat &format);
    void recordSnapshot();
    void colorAroundCaret();
    void showSnapshot(const EditHistory::Step &step);

    EditorText &m_editor;
    const SettingsStore &m_settings;
    EditHistory m_EditHistory;
    WholeTextColoring m_wholeText;
    // The line endings a step of the history changed: put back when it is undone, again when redone.
    struct EndingsStep {
        LineEndings before;
        QList<size_t> linesBefore;
        LineEndings after;
    };
    QHash<quint64, EndingsStep> m_endingSteps;
    bool m_saved = false;
    QString m_path;
    FileFormat m_format;
    bool m_firstLoad = false;
    bool SuppressHistory = false;
    // Set while the whole-text pass gives the text its colours, which are then known to be the pass's.
    bool m_wholeTextPassRunning = false;
    bool m_coloringHeld = false;
    bool m_coloringPending = false;
    // Where the text that replaceSelection puts in begins, while it does.
    std::optional<int> m_insertionStart;
    bool m_wholeTextPassAsked = false;
};
