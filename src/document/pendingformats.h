#pragma once

#include "rangeset.h"
#include "richtextformat.h"
#include "tagcoloring.h"

// Formats given to text the control was given whole, kept in order and applied to its document
// later, a stretch at a time: the content they describe is known at once, without the document.
class PendingFormats {
public:
    explicit PendingFormats(RichText base);

    const QString &text() const { return m_base.text; }
    bool hasSteps() const { return !m_steps.isEmpty(); }
    // Whether some stretch of the document already has the formats.
    bool partlyApplied() const { return m_partlyApplied; }

    // The stretches (in order and apart) take the font; a size of 0 leaves sizes as they are.
    void addFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size);
    void addColors(const QList<ColorSpan> &spans);

    // [from, to) of the content, with every format given so far.
    RichText range(int from, int to) const;

    // The formats still to give [from, to) of the document, in the order they were given, split by kind.
    struct Step {
        bool font = false;
        QString fontName;
        qint16 fontSize = 0;
        QList<ColoringWindow> fontRanges;
        QList<ColorSpan> colors;
    };
    // Takes the steps for the part of [from, to) the document lacks; that part then counts as applied.
    QList<Step> take(int from, int to);
    bool allApplied() const { return m_unapplied.isEmpty(); }
    // The first position the document still lacks formats at, or -1.
    int firstUnapplied() const { return allApplied() ? -1 : m_unapplied.ranges().first().begin; }

private:
    struct Given {
        bool font = false;
        QList<ColoringWindow> stretches;
        QString fontName;
        qint16 fontSize = 0;
        QList<ColorSpan> colors;
    };

    RichText m_base;
    QList<Given> m_steps;
    RangeSet m_unapplied;
    bool m_partlyApplied = false;
};
