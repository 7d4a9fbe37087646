#pragma once

#include "pendingformats.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class ColorOnlyLayout;
class SoftBreaks;
class SourceEdit;

// Formats given to text set whole wait until the text is shown: the lines in view get them at
// once, the rest a stretch at a time while the program is idle, and the lines an edit touches before
// it; the rest follow their text through edits. Positions are the text's unless called the document's.
class DeferredFormats final : public QObject {
    Q_OBJECT

public:
    // The formats go to the editor's document; colours through recolor, the control's colour-only change.
    DeferredFormats(SourceEdit *edit, ColorOnlyLayout *layout, const SoftBreaks &breaks,
        std::function<void(const QList<ColorSpan> &)> recolor);

    // A text set whole with its formats, which the document takes later; what was pending for the old
    // content is of no use now. Returns the text as the document is to hold it.
    const QString &start(const RichText &content);
    // The content as given, while the document's text and formats are still it; else null.
    const PendingFormats *content() const
    {
        return m_pending && m_pending->holdsContent() ? m_pending.get() : nullptr;
    }
    // Set while the document takes pending formats, whose change was reported when they were given.
    bool applying() const { return m_applyingPending; }

    // Formats given before any reached the document wait with the others: whether these did.
    bool deferColors(const QList<ColorSpan> &spans);
    // The stretches of [from, to) whose formats the document has, in order: the rest take the font
    // with their pending formats, where theirs differs.
    QList<ColoringWindow> fontWhereLacking(int from, int to, const QString &name, qint16 size);

    // The text's [from, to) takes its pending formats now; with the spans, the stretches they cover.
    void applyPending(int from, int to);
    void applyPendingUnder(const QList<ColorSpan> &spans);
    // Before an edit of the document's [from, to).
    void applyPendingAround(int from, int to);
    // All of a text this long takes its pending formats now.
    void flushPending(int length);
    // [position, position + removed) of the text became added characters.
    void edited(int position, int removed, int added);
    // The document's formats were changed directly.
    void formatsChanged();

signals:
    // Formats given to the text's [from, to) wait: they count as given all the same.
    void deferred(int from, int to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool defersFormats() const;
    void noteDeferred(int from, int to);
    void applyPendingPart(int from, int to, bool unseen);
    void applyShownPending();
    // The document's stretch of the lines that get their formats first; of those that may be in view.
    ColoringWindow shownStretch() const;
    ColoringWindow viewStretch() const;
    int linesInView() const;
    ColoringWindow linesFromFirstShown(int lines) const;
    void applyPendingSlice();

    SourceEdit *m_edit;
    ColorOnlyLayout *m_layout;
    const SoftBreaks &m_breaks;
    std::function<void(const QList<ColorSpan> &)> m_recolor;
    std::unique_ptr<PendingFormats> m_pending;
    QTimer m_pendingTimer;
    bool m_shownPendingQueued = false;
    bool m_applyingPending = false;
};
