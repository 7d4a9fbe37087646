#include "sourceedit.h"

#include "clipboardtext.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>

#include <optional>

namespace {

// As QKeyEvent::matches, with the platform's bindings of each standard key looked up once instead of at
// every key typed.
bool matches(const QKeyEvent *event, QKeySequence::StandardKey standard)
{
    static QHash<int, QList<QKeySequence>> bindings;
    auto found = bindings.constFind(standard);
    if (found == bindings.cend())
        found = bindings.insert(standard, QKeySequence::keyBindings(standard));
    // The keypad and group switch modifiers make no difference.
    const int pressed
        = int(event->modifiers() | event->key()) & ~int(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return found->contains(QKeySequence(pressed));
}

// Keys that never change the text: the rest may, by the editor or by the owner's handler.
bool leavesTextAlone(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35)
            || matches(event, QKeySequence::SelectAll) || matches(event, QKeySequence::Copy);
    }
}

std::optional<SourceEdit::ClipboardKey> clipboardKeyOf(const QKeyEvent *event)
{
    if (matches(event, QKeySequence::Cut))
        return SourceEdit::ClipboardKey::Cut;
    if (matches(event, QKeySequence::Copy))
        return SourceEdit::ClipboardKey::Copy;
    if (matches(event, QKeySequence::Paste))
        return SourceEdit::ClipboardKey::Paste;
    return std::nullopt;
}

} // namespace

SourceEdit::SourceEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A change of the view's width lays every line of the text out anew, and keeps a layout for each;
    // a scroll bar that came as a page grew past one screen would do that for a whole page just opened.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool SourceEdit::event(QEvent *event)
{
    // Not for keys that only move the caret or select: with all of a big page selected, an edit of it
    // costs more than a key should.
    if ((event->type() == QEvent::KeyPress && !leavesTextAlone(static_cast<QKeyEvent *>(event)))
        || event->type() == QEvent::InputMethod) {
        const QTextCursor cursor = textCursor();
        emit aboutToEdit(cursor.selectionStart(), cursor.selectionEnd());
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (matches(key, QKeySequence::Undo) || matches(key, QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Left unaccepted, the key reaches the menu's Undo or Redo instead of the editor.
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

bool SourceEdit::viewportEvent(QEvent *event)
{
    // A drop, which may also take the selection away, and the middle button's paste on its release.
    if (event->type() == QEvent::Drop) {
        const QTextCursor cursor = textCursor();
        emit aboutToEdit(cursor.selectionStart(), cursor.selectionEnd());
        const int at = cursorForPosition(static_cast<QDropEvent *>(event)->position().toPoint()).position();
        emit aboutToEdit(at, at);
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
        const int at = cursorForPosition(static_cast<QMouseEvent *>(event)->position().toPoint()).position();
        emit aboutToEdit(at, at);
    }
    return QPlainTextEdit::viewportEvent(event);
}

void SourceEdit::keyPressEvent(QKeyEvent *event)
{
    m_keysDown.insert(event->key());
    emit keyPressed(event->key());
    // Qt's own paste reads the clipboard's data objects, which crash when no program owns the clipboard,
    // and its copy turns no-break spaces into spaces: the owner's commands do neither.
    if (const auto clipboardKey = clipboardKeyOf(event)) {
        emit clipboardKeyPressed(*clipboardKey);
        event->accept();
        return;
    }
    if (m_keyHandler && m_keyHandler(event)) {
        ensureCursorVisible();
        event->accept();
        return;
    }
    if ((matches(event, QKeySequence::InsertParagraphSeparator)
            || matches(event, QKeySequence::InsertLineSeparator))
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
    if (!m_keysDown.contains(event->key()))
        return;
    // A held key repeats as releases and presses; it is down until its last release.
    if (!event->isAutoRepeat())
        m_keysDown.remove(event->key());
    emit keyReleased(event->key());
}

void SourceEdit::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->globalPosition().toPoint());
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void SourceEdit::pasteSelectionAt(const QPoint &position)
{
    const QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    const QString text = editorTextFromClipboard(QClipboard::Selection);
    if (text.isEmpty())
        return;
    QTextCursor cursor = cursorForPosition(position);
    cursor.insertText(text);
    setTextCursor(cursor);
}

void SourceEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        // The desktop's middle-click paste of the selection, as plain text.
        pasteSelectionAt(event->position().toPoint());
        event->accept();
        emit mouseReleased(event->button());
        return;
    }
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
    // Keys released elsewhere never come back here.
    m_keysDown.clear();
    emit focusLost();
}

void SourceEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The owner opens its own popup from the mouse press and the menu key.
    event->accept();
}

void SourceEdit::resizeEvent(QResizeEvent *event)
{
    // Lines never wrap and all start at the left edge, so the view's width moves none of them; Qt would
    // lay every line of the text out anew for a new width, and keep a layout for each (a window
    // maximised just after a big page came in).
    const QSize size = event->size();
    if (event->oldSize().width() >= 0 && size.width() != event->oldSize().width()) {
        QResizeEvent sameWidth(size, QSize(size.width(), event->oldSize().height()));
        QPlainTextEdit::resizeEvent(&sameWidth);
        return;
    }
    QPlainTextEdit::resizeEvent(event);
}

QMimeData *SourceEdit::createMimeDataFromSelection() const
{
    // Plain text only, every character as the owner holds it: Qt's own turns no-break spaces into spaces.
    auto *mimeData = new QMimeData;
    mimeData->setText(m_selectionText ? m_selectionText() : textCursor().selectedText());
    return mimeData;
}

bool SourceEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void SourceEdit::insertFromMimeData(const QMimeData *source)
{
    // A drop brings plain text only; the page's own colours come from its colouring pass.
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(editorTextFrom(source->text()));
    setTextCursor(cursor);
}
