#include "documenttextsource.h"

#include <QTextDocument>

namespace {

// Past this many lines away, finding a line in the document's tree is quicker than walking to it.
constexpr int LinesWalked = 8;

} // namespace

DocumentTextSource::DocumentTextSource(const QTextDocument *document)
    : m_document(document)
    , m_length(document->characterCount() - 1)
{
}

int DocumentTextSource::length() const
{
    return m_length;
}

void DocumentTextSource::moveTo(const QTextBlock &block, int start) const
{
    m_block = block;
    m_blockStart = start;
    m_blockText = block.text();
}

void DocumentTextSource::seek(int position) const
{
    if (m_block.isValid()) {
        QTextBlock block = m_block;
        int start = m_blockStart;
        for (int step = 0; step < LinesWalked && block.isValid(); ++step) {
            if (position < start)
                break;
            if (position < start + block.length()) {
                if (block != m_block)
                    moveTo(block, start);
                return;
            }
            start += block.length();
            block = block.next();
        }
    }
    const QTextBlock block = m_document->findBlock(position);
    moveTo(block, block.position());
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
        if (offset < end) {
            const qsizetype found = QStringView(m_blockText).mid(offset, end - offset).indexOf(c);
            if (found >= 0)
                return from + int(found);
        }
        const int lineBreak = m_blockStart + int(m_blockText.size());
        if (lineBreak >= to)
            return -1;
        if (c == u'\n')
            return qMax(from, lineBreak);
        const QTextBlock next = m_block.next();
        if (!next.isValid())
            return -1;
        moveTo(next, m_blockStart + m_block.length());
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
        moveTo(previous, m_blockStart - previous.length());
        from = m_blockStart + previous.length() - 1;
    }
}
