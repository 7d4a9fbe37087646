#pragma once

#include "richtextformat.h"
#include "tagcoloring.h"

class QColor;
class QTextDocument;
class SoftBreaks;

// The formats of the editor's document, read and changed by range: one walk over the fragments in
// range, and changes only where a format differs. Positions are those of the text, without the
// document's own breaks of very long lines.
class DocumentFormats {
public:
    DocumentFormats(QTextDocument *document, const SoftBreaks &breaks)
        : m_document(document)
        , m_breaks(breaks)
    {
    }

    static QColor colorOf(quint32 bgr);

    RichText read(int from, int to) const;
    // The stretches under the spans whose colour differs from the span's, in order.
    QList<ColorSpan> colorChanges(const QList<ColorSpan> &spans) const;
    void recolor(const QList<ColorSpan> &changes);
    // The stretches of [from, to) not in the font; a size of 0 means any size.
    QList<ColoringWindow> fontDifferences(int from, int to, const QString &name, qint16 size) const;
    // Gives the stretches the font; a size of 0 leaves sizes as they are.
    void setFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size);
    // Gives the text from position from on the formats of the runs.
    void applyRuns(int from, const QList<FormatRun> &runs);

private:
    // The document's stretch for the text's [from, to).
    ColoringWindow documentRange(int from, int to) const;

    QTextDocument *m_document;
    const SoftBreaks &m_breaks;
};
