/*
 * Lets the base layout process every document change, but blocks its signals while either flag is
 * set and emits narrower ones instead. The unseen flag is tested first and so wins over the
 * colour-only one. Each blocker sits in its own scope, because signals emitted before it is
 * destroyed would be lost too.
 */
#include "coloronlylayout.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Past this many lines one repaint of the viewport is cheaper than one per line.
constexpr int MaxLinesRepaintedOneByOne = 64;

} // namespace

void ColorOnlyLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    if (m_unseen) {
        const QSizeF before = documentSize();
        {
            const QSignalBlocker blocker(this);
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        }
        // Wider lines still widen the scrolled area.
        if (documentSize() != before)
            emit documentSizeChanged(documentSize());
        return;
    }
    if (!m_colorOnly) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    {
        const QSignalBlocker blocker(this);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
    const QTextDocument *doc = document();
    const QTextBlock first = doc->findBlock(from);
    // The last character touched: from 10 with 5 added gives 14. With none added, qMax keeps the
    // position from falling before from.
    const QTextBlock last = doc->findBlock(qMax(from, from + charsAdded - 1));
    if (!first.isValid() || !last.isValid()
        || last.blockNumber() - first.blockNumber() > MaxLinesRepaintedOneByOne) {
        emit update();
        return;
    }
    for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber();
         block = block.next())
        emit updateBlock(block);
}
