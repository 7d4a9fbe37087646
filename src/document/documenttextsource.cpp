#include "documenttextsource.h"

#include <QTextDocument>

DocumentTextSource::DocumentTextSource(const QTextDocument *document)
    : m_document(document)
{
}

int DocumentTextSource::length() const
{
    return m_document->characterCount() - 1;
}

QChar DocumentTextSource::at(int position) const
{
    const QChar c = m_document->characterAt(position);
    return c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
}

const QString &DocumentTextSource::textOf(const QTextBlock &block) const
{
    if (block.blockNumber() != m_cachedBlock) {
        m_cachedBlock = block.blockNumber();
        m_cachedText = block.text();
    }
    return m_cachedText;
}

int DocumentTextSource::indexOf(QChar c, int from) const
{
    for (QTextBlock block = m_document->findBlock(qMax(0, from)); block.isValid(); block = block.next()) {
        const int offset = qMax(0, from - block.position());
        const qsizetype found = textOf(block).indexOf(c, offset);
        if (found >= 0)
            return block.position() + int(found);
    }
    return -1;
}

int DocumentTextSource::lastIndexOf(QChar c, int from) const
{
    if (from < 0)
        return -1;
    for (QTextBlock block = m_document->findBlock(from); block.isValid(); block = block.previous()) {
        const QString &text = textOf(block);
        const int offset = qMin(from - block.position(), int(text.size()) - 1);
        if (offset < 0)
            continue;
        const qsizetype found = text.lastIndexOf(c, offset);
        if (found >= 0)
            return block.position() + int(found);
    }
    return -1;
}
