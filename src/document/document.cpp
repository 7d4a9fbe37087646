#include "document.h"

#include "editortext.h"
#include "settingsstore.h"
#include "textsource.h"

#include <QScopedValueRollback>

Document::Document(EditorText &editor, const SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_settings(settings)
{
    // Text already in the editor counts as one insertion at 0, so the first whole-text pass covers
    // it.
    if (editor.textLength() > 0)
        m_wholeText.textChanged(*editor.textSource(), 0, 0, editor.textLength());
}

void Document::noteChange(int position, int charsRemoved, int charsAdded, bool textChanged)
{
    m_EditHistory.noteChange(position, charsRemoved, charsAdded);
    if (!m_wholeTextPassRunning) {
        if (textChanged)
            m_wholeText.textChanged(*m_editor.textSource(), position, charsRemoved, charsAdded);
        else
            m_wholeText.colorsChanged(position, position + charsAdded);
    }
    if (textChanged)
        emit this->textChanged(position, charsRemoved, charsAdded);
}

void Document::RichTextBox_Change()
{
    if (!SuppressHistory)
        recordSnapshot();
    setSaved(false);
    if (!m_settings.DisableSyntaxHighlighting) {
        if (m_coloringHeld)
            m_coloringPending = true;
        else
            colorAroundCaret();
    }
    emit changed();
}

void Document::load(const LoadedPage &page, int caret)
{
    // The font of the whole text is set between its first two change handlings: done before the
    // colours split the text into runs, that costs one format change instead of thousands.
    // A new document's history starts with the text as first put in; into a document that has one, a
    // page comes as one step, which Undo takes back whole.
    const bool oneStep = m_EditHistory.HistoryIndex() > 0;
    holdColoring();
    m_editor.setBaseFont(m_settings.DefaultFontName, m_settings.DefaultFontSize);
    {
        QScopedValueRollback suppress(SuppressHistory, oneStep || SuppressHistory);
        m_editor.setText(page.text);
    }
    m_editor.setFontOfAll(m_settings.DefaultFontName, m_settings.DefaultFontSize);
    releaseColoring();
    // The first colouring pass is the whole text's; it also records a snapshot.
    {
        QScopedValueRollback firstLoad(m_firstLoad, true);
        RichTextBox_Change();
    }
    m_editor.setSelStart(caret);
    setFile(page.path, page.format);
    setSaved(page.saved);
}

void Document::savedAs(const QString &path, QStringView writtenText, const FileStamp &written)
{
    noteWritten(m_format, writtenText, written);
    m_path = path;
    emit fileChanged();
    setSaved(true);
}

DiskState Document::diskState()
{
    if (!SavedBefore() || !m_format.stamp)
        return DiskState::Unchanged;
    // A file touched without a change brings the stamp up to date.
    return diskStateOf(m_path, *m_format.stamp);
}

void Document::fileVanished()
{
    m_format.stamp.reset();
    emit fileChanged();
    setSaved(false);
}

void Document::keepTextOverFile(const std::optional<FileStamp> &onDisk)
{
    m_format.stamp = onDisk;
    emit fileChanged();
    setSaved(false);
}

void Document::setEncoding(const EncodedForm &encoding)
{
    if (encoding == m_format.encoding)
        return;
    m_format.encoding = encoding;
    setSaved(false);
    emit fileChanged();
}

void Document::setSaved(bool saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    emit savedChanged(saved);
}

void Document::setFile(const QString &path, const FileFormat &format)
{
    m_path = path;
    m_format = format;
    emit fileChanged();
}

void Document::holdColoring()
{
    m_coloringHeld = true;
}

void Document::releaseColoring()
{
    m_coloringHeld = false;
    if (m_coloringPending) {
        m_coloringPending = false;
        colorAroundCaret();
    }
}

void Document::recordSnapshot()
{
    const int length = m_editor.textLength();
    m_EditHistory.record([this](int from, int to) { return m_editor.richTextRange(from, to); }, length,
        m_editor.heldContent());
}

void Document::colorAroundCaret()
{
    // Colours change in place; the selection is never moved, so it stays as the user left it. Undo and
    // Redo put back a whole snapshot, whose pass is the whole text's, as is a new window's.
    const int start = m_firstLoad || SuppressHistory || m_wholeTextPassAsked ? 0 : m_editor.SelStart();
    const TagColors colors { m_settings.TagsColor, m_settings.CommentsColor };
    if (start == 0) {
        // Only where the text may differ from the pass's colours: everywhere else it has them already.
        const QList<ColorSpan> spans = m_wholeText.pass(colors);
        QScopedValueRollback running(m_wholeTextPassRunning, true);
        m_editor.applyColorSpans(spans);
    } else {
        const std::unique_ptr<TextSource> text = m_editor.textSource();
        const ColoringWindow window = m_insertionStart ? insertionWindow(*text, *m_insertionStart, start)
                                                       : coloringWindow(*text, start);
        m_editor.applyColorSpans(colorTags(*text, window, colors));
    }
    m_editor.SetFocus();
}

void Document::showSnapshot(const EditHistory::Step &step)
{
    // Keeps the handling below from recording the restored text as a new step, and makes its
    // colouring cover the whole text.
    SuppressHistory = true;
    m_editor.replaceRange(step.from, step.to, step.content);
    // Must follow the replacement, whose own change is reported to the history through noteChange.
    m_EditHistory.markClean();
    m_editor.setSelStart(step.caret);
    RichTextBox_Change();
    SuppressHistory = false;
}

void Document::Undo()
{
    const quint64 undone = m_EditHistory.currentSerial();
    const int caret = m_editor.SelStart();
    if (const auto step = m_EditHistory.undo(m_editor.textLength())) {
        showSnapshot(*step);
        if (const auto endings = m_endingSteps.constFind(undone); endings != m_endingSteps.cend()) {
            // The text did not change: the caret stays where it was.
            m_editor.setSelStart(caret);
            m_format.lineEndings = endings->before;
            m_format.lines = endings->linesBefore;
            emit fileChanged();
        }
    }
}

void Document::Redo()
{
    const int caret = m_editor.SelStart();
    if (const auto step = m_EditHistory.redo(m_editor.textLength())) {
        showSnapshot(*step);
        if (const auto endings = m_endingSteps.constFind(m_EditHistory.currentSerial());
            endings != m_endingSteps.cend()) {
            m_editor.setSelStart(caret);
            m_format.lineEndings = endings->after;
            m_format.lines.clear();
            emit fileChanged();
        }
    }
}

void Document::convertLineEndings(LineEnding ending)
{
    const EndingsStep step { m_format.lineEndings, m_format.lines, LineEndings::uniform(ending) };
    // A step of its own, where the text is what it was.
    recordSnapshot();
    m_endingSteps.insert(m_EditHistory.currentSerial(), step);
    m_format.lineEndings = step.after;
    m_format.lines.clear();
    emit fileChanged();
    setSaved(false);
    emit changed();
}

void Document::replaceSelection(const std::function<void()> &replace)
{
    // The start is read before replace runs, because the caret moves with the new text. The former
    // value returns when the function ends.
    QScopedValueRollback<std::optional<int>> insertion(m_insertionStart, m_editor.SelStart());
    replace();
}

void Document::replaceWithWholeTextPass(const std::function<void()> &replace)
{
    QScopedValueRollback asked(m_wholeTextPassAsked, true);
    replace();
}
