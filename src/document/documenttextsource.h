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
    int lastIndexOf(QChar c, int from) const override;

private:
    const QString &textOf(const QTextBlock &block) const;

    const QTextDocument *m_document;
    // The pass looks at the same few lines many times; the last one read is kept.
    mutable int m_cachedBlock = -1;
    mutable QString m_cachedText;
};
