#pragma once

#include "textsource.h"

#include <QTextBlock>

class QTextDocument;
class SoftBreaks;

// The editor's text, read a line at a time for the colouring pass, in positions of the text: the
// document's own breaks of very long lines are not in it.
class DocumentTextSource final : public TextSource {
public:
    DocumentTextSource(const QTextDocument *document, const SoftBreaks &breaks);

    int length() const override;
    QChar at(int position) const override;
    int indexOf(QChar c, int from) const override;
    int indexOf(QChar c, int from, int to) const override;
    int lastIndexOf(QChar c, int from) const override;

private:
    // Makes the line holding position the current one. Reads go forward and back from the last one:
    // walking to a neighbouring line is cheaper than finding a line from the start.
    void seek(int position) const;
    void moveTo(const QTextBlock &block, int start) const;
    // Whether the block ends in a line break of the text, not one of the document's own.
    bool endsInLineBreak(const QTextBlock &block) const;
    int lengthOf(const QTextBlock &block) const;

    const QTextDocument *m_document;
    const SoftBreaks &m_breaks;
    // The document does not change while a pass reads it.
    const int m_length;
    mutable QTextBlock m_block;
    mutable int m_blockStart = 0;
    mutable QString m_blockText;
    mutable bool m_lineBreak = true;
};
