#pragma once

#include "rangeset.h"
#include "richtextformat.h"
#include "tagcoloring.h"

#include <optional>

// Formats given to text the control was given whole, kept in order and applied to its document
// later, a stretch at a time: the content they describe is known at once, without the document. Edits
// of the text may come before all of them are applied, in stretches that already have theirs: the rest
// then follow the text they belong to. Positions are the document's as it is now, but where named.
class PendingFormats {
public:
    explicit PendingFormats(RichText base);

    // The text as given; the document's as long as it has not been edited.
    const QString &text() const { return m_base.text; }
    // Whether text and formats are still those given: no edit, and no format given to the document
    // directly, since.
    bool holdsContent() const { return m_holdsContent; }
    // The document's formats were changed directly.
    void formatsChanged() { m_holdsContent = false; }
    // [position, position + removed) of the document became added characters. The stretch must have its
    // formats already; those still due elsewhere move with their text.
    void edit(int position, int removed, int added);
    bool hasSteps() const { return !m_steps.isEmpty(); }
    // Whether some stretch of the document already has the formats.
    bool partlyApplied() const { return m_partlyApplied; }

    // The stretches (in order and apart) take the font; a size of 0 leaves sizes as they are.
    void addFont(const QList<ColoringWindow> &stretches, const QString &name, qint16 size);
    void addColors(const QList<ColorSpan> &spans);
    struct FontGiven {
        // The rest of [from, to), which has its formats already, in order.
        QList<ColoringWindow> formatted;
        // The document's stretch from the first part that takes the font to the end of the last.
        std::optional<ColoringWindow> later;
    };
    // The parts of the document's [from, to) that still lack their formats take the font after them,
    // where theirs differs (a size of 0 leaves sizes as they are).
    FontGiven addFontWhereLacking(int from, int to, const QString &name, qint16 size);

    // [from, to) of the content, with every format given so far; while it holds the content only.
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
    int firstUnapplied() const { return allApplied() ? -1 : toDocument(m_unapplied.ranges().first().begin); }
    // Whether some of [from, to) still lacks its formats.
    bool lacks(int from, int to) const;

private:
    // From a position in the text as given on, until the next anchor, the document's positions are those
    // of the given text moved by the same amount. In order of both.
    struct Anchor {
        int given = 0;
        int document = 0;
    };
    int toDocument(int given) const;
    int toGiven(int position) const;
    // The stretches of the given text the document lacks formats for, split where edits moved the text
    // after them, each with the amount it moved by, in order.
    struct Part {
        int begin = 0;
        int end = 0;
        int moved = 0;
    };
    QList<Part> unappliedParts() const;
    // The base's runs over [from, to) of the given text; characters they leave out have the default format.
    QList<FormatRun> baseRuns(int from, int to) const;

    struct Given {
        bool font = false;
        QList<ColoringWindow> stretches;
        QString fontName;
        qint16 fontSize = 0;
        QList<ColorSpan> colors;
    };

    RichText m_base;
    QList<Given> m_steps;
    // In positions of the given text.
    RangeSet m_unapplied;
    QList<Anchor> m_anchors;
    bool m_partlyApplied = false;
    bool m_holdsContent = true;
};
