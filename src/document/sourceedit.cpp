#include "sourceedit.h"

#include <QKeyEvent>
#include <QMouseEvent>

SourceEdit::SourceEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // The window keeps its own history; the document's would only duplicate it.
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

bool SourceEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Left unaccepted, the key reaches the menu's Undo or Redo instead of the editor.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void SourceEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed(event->key());
    if ((event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator))
        && !isReadOnly()) {
        // A line break is one plain insertion, of a page's own kind: Qt's handling may first give an empty
        // line a format, as an edit of its own, and Shift+Return would insert a Unicode line separator.
        textCursor().insertText(QStringLiteral("\n"));
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void SourceEdit::keyReleaseEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    emit keyReleased(event->key());
}

void SourceEdit::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->globalPosition().toPoint());
    QPlainTextEdit::mousePressEvent(event);
}

void SourceEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

void SourceEdit::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit focusGained();
}

void SourceEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusLost();
}

void SourceEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The owner opens its own popup from the mouse press and the menu key.
    event->accept();
}
