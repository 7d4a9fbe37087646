/*
 * Answers single-character reads and searches on a QTextDocument from one cached line: its block,
 * start, text and whether a real line break follows. Reads and searches first call seek to load
 * the line holding their position; searches then carry the cache from block to block through
 * moveTo. Positions leave out the document's own breaks, so they are converted only where the
 * document itself is asked.
 */
#include "documenttextsource.h"

#include "softbreaks.h"

#include <QTextDocument>

namespace {

// Past this many lines away, finding a line in the document's tree is quicker than walking to it.
constexpr int LinesWalked = 8;

} // namespace

// characterCount includes the final block's separator, hence the 1 taken off. Blocks "ab" and "cd"
// count 6: the length is 5 with a real break between them, 4 with a soft one.
DocumentTextSource::DocumentTextSource(const QTextDocument *document, const SoftBreaks &breaks)
    : m_document(document)
    , m_breaks(breaks)
    , m_length(document->characterCount() - 1 - breaks.count())
{
}

int DocumentTextSource::length() const
{
    return m_length;
}

bool DocumentTextSource::endsInLineBreak(const QTextBlock &block) const
{
    return m_breaks.isEmpty() || !m_breaks.contains(block.position() + block.length() - 1);
}

int DocumentTextSource::lengthOf(const QTextBlock &block) const
{
    return block.length() - (endsInLineBreak(block) ? 0 : 1);
}

void DocumentTextSource::moveTo(const QTextBlock &block, int start) const
{
    m_block = block;
    m_blockStart = start;
    m_blockText = block.text();
    m_lineBreak = endsInLineBreak(block);
}

void DocumentTextSource::seek(int position) const
{
    if (m_block.isValid()) {
        QTextBlock block = m_block;
        int start = m_blockStart;
        for (int step = 0; step < LinesWalked && block.isValid(); ++step) {
            if (position < start)
                break;
            // The cached line's length comes from the cache, which saves looking its break up
            // again.
            const int length
                = block == m_block ? int(m_blockText.size()) + (m_lineBreak ? 1 : 0) : lengthOf(block);
            if (position < start + length) {
                if (block != m_block)
                    moveTo(block, start);
                return;
            }
            start += length;
            block = block.next();
        }
    }
    // Reached with no cached line, for a position before it, or when the walk ends without a hit.
    const QTextBlock block = m_document->findBlock(m_breaks.toDocument(position));
    moveTo(block, m_breaks.toReal(block.position()));
}

QChar DocumentTextSource::at(int position) const
{
    seek(position);
    const int offset = position - m_blockStart;
    // The character after a line's text is its line break.
    return offset < m_blockText.size() ? m_blockText.at(offset) : QChar(u'\n');
}

int DocumentTextSource::indexOf(QChar c, int from) const
{
    return indexOf(c, from, length());
}

int DocumentTextSource::indexOf(QChar c, int from, int to) const
{
    from = qMax(0, from);
    to = qMin(to, length());
    if (from >= to)
        return -1;
    seek(from);
    while (true) {
        const int offset = from - m_blockStart;
        const int end = qMin(to - m_blockStart, int(m_blockText.size()));
        // When from sits on the line break, offset equals the text's size and only the break is
        // left to test.
        if (offset < end) {
            const qsizetype found = QStringView(m_blockText).mid(offset, end - offset).indexOf(c);
            if (found >= 0)
                return from + int(found);
        }
        const int textEnd = m_blockStart + int(m_blockText.size());
        if (textEnd >= to)
            return -1;
        // Here textEnd is below to, so the break lies within the range.
        if (c == u'\n' && m_lineBreak)
            return qMax(from, textEnd);
        const QTextBlock next = m_block.next();
        if (!next.isValid())
            return -1;
        // After a soft break the next line starts at textEnd itself, with no position in between.
        moveTo(next, textEnd + (m_lineBreak ? 1 : 0));
        from = m_blockStart;
    }
}

int DocumentTextSource::lastIndexOf(QChar c, int from) const
{
    from = qMin(from, length() - 1);
    if (from < 0)
        return -1;
    seek(from);
    while (true) {
        const int offset = from - m_blockStart;
        if (offset >= m_blockText.size() && c == u'\n')
            return from;
        const int last = qMin(offset, int(m_blockText.size()) - 1);
        if (last >= 0) {
            const qsizetype found = QStringView(m_blockText).first(last + 1).lastIndexOf(c);
            if (found >= 0)
                return m_blockStart + int(found);
        }
        const QTextBlock previous = m_block.previous();
        if (!previous.isValid())
            return -1;
        const int previousLength = lengthOf(previous);
        moveTo(previous, m_blockStart - previousLength);
        // This is the previous line's break if real, otherwise its last character. Searching
        // "ab\ncd" back from 4 for a line break, from becomes 2, which the next round returns.
        from = m_blockStart + previousLength - 1;
    }
}
