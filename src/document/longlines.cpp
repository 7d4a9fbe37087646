/*
 * Holds a long line as several blocks with real newlines between them. The shared SoftBreaks knows
 * the positions of those newlines, and the block after each one carries a user state as its mark.
 * After an edit placeBreaks walks the touched blocks, splitting and joining them, while handleKey
 * answers the keys that would meet a break, finding the ends of the whole line with lineStart and
 * lineEnd.
 */
#include "longlines.h"

#include "softbreaks.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The state of a line of the document that continues the one before it, after a break.
constexpr int ContinuesLine = 1;

} // namespace

LongLines::LongLines(QPlainTextEdit *edit, SoftBreaks &breaks)
    : m_edit(edit)
    , m_breaks(breaks)
{
}

bool LongLines::endsInBreak(const QTextBlock &block) const
{
    // A block's length counts its separator, so this is the newline's position: a block at 100
    // with 50 characters has length 51 and its newline at 150.
    return !m_breaks.isEmpty() && m_breaks.contains(block.position() + block.length() - 1);
}

QTextBlock LongLines::lineStart(QTextBlock block) const
{
    for (QTextBlock previous = block.previous(); previous.isValid() && endsInBreak(previous);
         previous = previous.previous())
        block = previous;
    return block;
}

QTextBlock LongLines::lineEnd(QTextBlock block) const
{
    while (endsInBreak(block) && block.next().isValid())
        block = block.next();
    return block;
}

void LongLines::insertBreak(int position)
{
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(position);
    cursor.insertText(QStringLiteral("\n"));
    // The insertion leaves the cursor after the newline, so its block is the continuing piece, not
    // the one just cut.
    cursor.block().setUserState(ContinuesLine);
    m_breaks.inserted(position);
}

void LongLines::markBreaks(const QList<int> &breaks)
{
    const QTextDocument *document = m_edit->document();
    for (const int position : breaks)
        document->findBlock(position + 1).setUserState(ContinuesLine);
}

QList<int> LongLines::markedBreaks(int from, int to) const
{
    QList<int> marked;
    for (QTextBlock block = m_edit->document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int lineBreak = block.position() - 1;
        // A block's mark speaks of the newline before it. For [10, 20) a block at 20 counts, its
        // break being at 19, while one at 10 does not.
        if (block.userState() == ContinuesLine && lineBreak >= from && lineBreak < to)
            marked.append(lineBreak);
    }
    return marked;
}

void LongLines::removeBreak(int position)
{
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void LongLines::placeBreaks(int from, int to)
{
    QTextBlock block = m_edit->document()->findBlock(from);
    // The edit may have shortened this piece enough to fit with the one before, so the walk begins
    // there.
    if (block.previous().isValid() && endsInBreak(block.previous()))
        block = block.previous();
    for (int end = to; block.isValid();) {
        // Lengths first: most lines are short, and reading a line's text copies it.
        const int length = block.length() - 1;
        if (length > m_longest) {
            const int point = SoftBreaks::breakPoint(block.text(), m_longest);
            insertBreak(block.position() + point);
            // The newline lengthened the text, so the end moves with it. The remainder is now the
            // next block and is measured in its turn.
            ++end;
            block = block.next();
            continue;
        }
        // Joining waits until both fit in half the limit, which leaves the joined piece room to
        // grow before it is split again. With 4096, pieces of 1500 and 500 characters join, while
        // 1500 and 600 stay apart. The joined block is then tried with its new neighbour.
        if (endsInBreak(block) && length + block.next().length() - 1 <= m_longest / 2) {
            removeBreak(block.position() + length);
            --end;
            continue;
        }
        if (block.position() + length >= end)
            break;
        block = block.next();
    }
}

bool LongLines::handleKey(QKeyEvent *event)
{
    if (m_breaks.isEmpty())
        return false;
    QTextCursor cursor = m_edit->textCursor();
    const int position = cursor.position();
    const bool selection = cursor.hasSelection();
    // Both sides of a break are caret positions for one place in the line: with a break at 4000,
    // the caret may stand at 4000 or 4001.
    const bool atBreak = m_breaks.contains(position); // at the end of a piece
    const bool afterBreak = m_breaks.contains(position - 1); // at the start of the next one
    const auto move = [&](int to, QTextCursor::MoveOperation step, QTextCursor::MoveMode mode) {
        cursor.setPosition(to, mode);
        if (step != QTextCursor::NoMove)
            cursor.movePosition(step, mode);
        m_edit->setTextCursor(cursor);
        return true;
    };
    // A break is no character: stepping or deleting over it goes on to the character beyond.
    if (event == QKeySequence::MoveToNextChar && atBreak && !selection)
        return move(position + 1, QTextCursor::NextCharacter, QTextCursor::MoveAnchor);
    if (event == QKeySequence::SelectNextChar && atBreak)
        return move(position + 1, QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    if (event == QKeySequence::MoveToPreviousChar && afterBreak && !selection)
        return move(position - 1, QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor);
    if (event == QKeySequence::SelectPreviousChar && afterBreak)
        return move(position - 1, QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    if (event == QKeySequence::Delete && atBreak && !selection) {
        // Starts past the break, so that the character after it goes and not the break.
        cursor.setPosition(position + 1);
        cursor.deleteChar();
        return true;
    }
    // Shift and the keypad flag still make a plain Backspace; with Control or Alt the key is not
    // handled here.
    const bool backspace = event->key() == Qt::Key_Backspace
        && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (backspace && afterBreak && !selection) {
        cursor.setPosition(position - 1);
        cursor.deletePreviousChar();
        return true;
    }
    // Home and End go to the ends of the whole line.
    const QTextBlock block = cursor.block();
    const QTextBlock first = lineStart(block);
    const QTextBlock last = lineEnd(block);
    if (first == last)
        return false;
    const int lineStartPosition = first.position();
    const int lineEndPosition = last.position() + last.length() - 1;
    if (event == QKeySequence::MoveToStartOfLine)
        return move(lineStartPosition, QTextCursor::NoMove, QTextCursor::MoveAnchor);
    if (event == QKeySequence::SelectStartOfLine)
        return move(lineStartPosition, QTextCursor::NoMove, QTextCursor::KeepAnchor);
    if (event == QKeySequence::MoveToEndOfLine)
        return move(lineEndPosition, QTextCursor::NoMove, QTextCursor::MoveAnchor);
    if (event == QKeySequence::SelectEndOfLine)
        return move(lineEndPosition, QTextCursor::NoMove, QTextCursor::KeepAnchor);
    // The selection runs over the breaks in between, which go with the text. At the line's very
    // end the key is left to the editor.
    if (event == QKeySequence::DeleteEndOfLine && !selection && position < lineEndPosition) {
        cursor.setPosition(lineEndPosition, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return true;
    }
    return false;
}
