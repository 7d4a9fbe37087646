/*
 * Answers accessibility clients about the editor in offsets of the box's text, and carries out
 * their edits. A factory registered with Qt makes the interface for an edit that sits in a
 * RichTextBox. Incoming offsets are mostly clamped by bounded(), then turned into document
 * positions by the box before a cursor is set; positions read from a cursor go back through
 * textPosition(). Edits all end in replace(), which works through the box's selection.
 */
#include "editoraccessible.h"

#include "richtextbox.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

namespace {

QAccessibleInterface *editorFactory(const QString &className, QObject *object)
{
    // Null leaves the object to Qt's other factories, so edits outside a RichTextBox keep their
    // usual interface.
    if (className != QLatin1String("SourceEdit") || !object->isWidgetType())
        return nullptr;
    auto *edit = qobject_cast<QPlainTextEdit *>(object);
    auto *box = edit ? qobject_cast<RichTextBox *>(edit->parentWidget()) : nullptr;
    return box ? new EditorAccessible(edit, box) : nullptr;
}

} // namespace

EditorAccessible::EditorAccessible(QPlainTextEdit *edit, RichTextBox *box)
    : QAccessibleWidget(edit, QAccessible::EditableText)
    , m_box(box)
{
}

void EditorAccessible::install(QPlainTextEdit *edit)
{
    // The static's initialiser runs once, so the factory is registered a single time however many
    // editors call this.
    static const bool installed = [] {
        QAccessible::installFactory(editorFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // With a screen reader listening, the editor was told of as it was made, before it had its box:
    // the interface Qt made then goes, and the next question makes this one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(edit);
    if (made && !dynamic_cast<EditorAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QPlainTextEdit *EditorAccessible::edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

int EditorAccessible::bounded(int offset) const
{
    // The end counts as valid, since a caret can stand after the last character: with 5
    // characters, -3 gives 0, 9 gives 5 and 5 stays.
    return qBound(0, offset, characterCount());
}

void *EditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base has its own address within the object, so the void pointer must come from a cast
    // to exactly the interface asked for.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString EditorAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return m_box->Text();
    return QAccessibleWidget::text(type);
}

void EditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->textCursor().hasSelection())
        return;
    *startOffset = m_box->SelStart();
    *endOffset = *startOffset + m_box->SelLength();
}

int EditorAccessible::selectionCount() const
{
    return edit()->textCursor().hasSelection() ? 1 : 0;
}

void EditorAccessible::addSelection(int startOffset, int endOffset)
{
    // The editor has one selection at most, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    // textCursor() returns a copy: the change shows only once it is set back. The caret stays
    // where it was.
    QTextCursor cursor = edit()->textCursor();
    cursor.clearSelection();
    edit()->setTextCursor(cursor);
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    startOffset = bounded(startOffset);
    endOffset = bounded(endOffset);
    QTextCursor cursor = edit()->textCursor();
    // The anchor goes to the start and the caret to the end, so offsets 8 and 3 select backwards.
    // Equal offsets both go through documentPosition, which keeps the selection empty even at a
    // break that is no character of the text.
    cursor.setPosition(m_box->documentPosition(startOffset));
    cursor.setPosition(
        endOffset > startOffset ? m_box->documentEnd(endOffset) : m_box->documentPosition(endOffset),
        QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
}

int EditorAccessible::cursorPosition() const
{
    return m_box->textPosition(edit()->textCursor().position());
}

void EditorAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(m_box->documentPosition(bounded(position)));
    edit()->setTextCursor(cursor);
}

QString EditorAccessible::text(int startOffset, int endOffset) const
{
    startOffset = bounded(startOffset);
    endOffset = bounded(endOffset);
    // An empty or reversed range gives no text; one that runs past the end is cut, so 3 to 99 in 5
    // characters gives the last two.
    if (endOffset <= startOffset)
        return {};
    return m_box->Text().mid(startOffset, endOffset - startOffset);
}

int EditorAccessible::characterCount() const
{
    return m_box->textLength();
}

QRect EditorAccessible::characterRect(int offset) const
{
    // Not clamped as elsewhere: the offset after the last character has no character to measure.
    if (offset < 0 || offset >= characterCount())
        return {};
    QTextCursor cursor(edit()->document());
    cursor.setPosition(m_box->documentPosition(offset));
    QRect rect = edit()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    // cursorRect() gives the caret's rectangle, so the width is taken from the character instead;
    // a line break gets one pixel.
    rect.setWidth(character == QLatin1String("\n") ? 1 : edit()->fontMetrics().horizontalAdvance(character));
    return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int EditorAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = edit()->viewport()->mapFromGlobal(point);
    // cursorForPosition() would give the nearest position even for a point outside, hence the
    // check first.
    if (!edit()->viewport()->rect().contains(local))
        return -1;
    return m_box->textPosition(edit()->cursorForPosition(local).position());
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Shown the way the caret is shown, from the end back to the start, so the start is in sight.
    const QTextCursor kept = edit()->textCursor();
    // ensureCursorVisible() follows the editor's own caret, so that caret is moved; the kept
    // cursor holds the anchor too and brings back the user's selection.
    setCursorPosition(endIndex);
    edit()->ensureCursorVisible();
    setCursorPosition(startIndex);
    edit()->ensureCursorVisible();
    edit()->setTextCursor(kept);
}

QString EditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // Colours tell tags from text at a glance only: the interface tells no attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // The whole text is reported as one run, whatever the offset.
    return {};
}

void EditorAccessible::replace(int startOffset, int endOffset, const QString &text)
{
    startOffset = bounded(startOffset);
    // A reversed range becomes an insertion at its start: 7 to 3 removes nothing and inserts at 7.
    endOffset = qMax(startOffset, bounded(endOffset));
    // setSelText() replaces what is selected, so start and length must be set before it.
    m_box->setSelStart(startOffset);
    m_box->setSelLength(endOffset - startOffset);
    m_box->setSelText(text);
}

void EditorAccessible::deleteText(int startOffset, int endOffset)
{
    replace(startOffset, endOffset, QString());
}

void EditorAccessible::insertText(int offset, const QString &text)
{
    replace(offset, offset, text);
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    replace(startOffset, endOffset, text);
}
