#pragma once

#include "textsource.h"

#include <QTextBlock>

class QTextDocument;

// The editor's text, read a line at a time for the colouring pass.
class DocumentTextSource final : public TextSource
{
public:
    explicit DocumentTextSource(const QTextDocument *document);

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

    const QTextDocument *m_document;
    // The document does not change while a pass reads it.
    const int m_length;
    mutable QTextBlock m_block;
    mutable int m_blockStart = 0;
    mutable QString m_blockText;
};
