#include "deferredformats.h"

#include "coloronlylayout.h"
#include "documentformats.h"
#include "softbreaks.h"
#include "sourceedit.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// Characters given their pending formats at a time while the program is idle: a key that comes meanwhile
// waits a millisecond or two at most.
constexpr int PendingSlice = 32 * 1024;
// Colour spans closer than this take their pending formats together.
constexpr int PendingJoinedGap = 256;
// Lines past the first shown that count as shown: the viewport's own size may not be known yet.
constexpr int LinesShownAtLeast = 200;

// The text as the document holds it: a line break, a lone carriage return and the paragraph and
// frame marks each become one line break, as they do when the document reads text.
QString heldText(const QString &text)
{
    const auto isBreak = [](char16_t c) { return c == u'\r' || c == 0x2029 || c == 0xfdd0 || c == 0xfdd1; };
    const char16_t *from = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = from + text.size();
    const char16_t *first = std::find_if(from, end, isBreak);
    if (first == end)
        return text;
    QString held(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(held.data());
    out = std::copy(from, first, out);
    for (const char16_t *in = first; in != end; ++in) {
        if (*in == u'\r' && in + 1 != end && in[1] == u'\n')
            continue;
        *out++ = isBreak(*in) ? u'\n' : *in;
    }
    held.truncate(out - reinterpret_cast<char16_t *>(held.data()));
    return held;
}

} // namespace

DeferredFormats::DeferredFormats(SourceEdit *edit, ColorOnlyLayout *layout, const SoftBreaks &breaks,
    std::function<void(const QList<ColorSpan> &)> recolor)
    : m_edit(edit)
    , m_layout(layout)
    , m_breaks(breaks)
    , m_recolor(std::move(recolor))
{
    m_pendingTimer.setSingleShot(true);
    m_pendingTimer.setInterval(0);
    connect(&m_pendingTimer, &QTimer::timeout, this, &DeferredFormats::applyPendingSlice);
    connect(m_edit, &SourceEdit::aboutToEdit, this, &DeferredFormats::applyPendingAround);
    connect(
        m_edit->verticalScrollBar(), &QScrollBar::valueChanged, this, &DeferredFormats::applyShownPending);
    m_edit->viewport()->installEventFilter(this);
}

const QString &DeferredFormats::start(const RichText &content)
{
    m_pendingTimer.stop();
    m_pending = std::make_unique<PendingFormats>(RichText { heldText(content.text), content.runs });
    return m_pending->text();
}

bool DeferredFormats::defersFormats() const
{
    // Formats are kept back only until the first of them reaches the document.
    return m_pending && !m_pending->partlyApplied();
}

void DeferredFormats::noteDeferred(int from, int to)
{
    emit deferred(from, to);
    // Before the next paint, which the event loop sends after this call.
    if (!m_shownPendingQueued) {
        m_shownPendingQueued = true;
        QMetaObject::invokeMethod(this, &DeferredFormats::applyShownPending, Qt::QueuedConnection);
    }
}

bool DeferredFormats::deferColors(const QList<ColorSpan> &spans)
{
    if (!defersFormats())
        return false;
    m_pending->addColors(spans);
    noteDeferred(spans.first().start, spans.last().start + spans.last().length);
    return true;
}

QList<ColoringWindow> DeferredFormats::fontWhereLacking(int from, int to, const QString &name, qint16 size)
{
    QList<ColoringWindow> formatted { { from, to } };
    if (m_pending) {
        const PendingFormats::FontGiven given = m_pending->addFontWhereLacking(from, to, name, size);
        formatted = given.formatted;
        if (given.later)
            noteDeferred(given.later->begin, given.later->end);
    }
    return formatted;
}

void DeferredFormats::applyPendingUnder(const QList<ColorSpan> &spans)
{
    // Each stretch the spans cover takes its pending formats first, which would otherwise cover the new
    // colours later; the text between stretches keeps waiting. The whole-text pass after edits far apart
    // gives spans at each of them, with most of the page between.
    int from = spans.first().start;
    int to = from;
    for (const ColorSpan &span : spans) {
        if (span.start > to + PendingJoinedGap) {
            applyPending(from, to);
            from = span.start;
        }
        to = qMax(to, span.start + span.length);
    }
    applyPending(from, to);
}

void DeferredFormats::applyPending(int from, int to)
{
    if (!m_pending || !m_pending->lacks(from, to))
        return;
    // Lines out of view take their formats as one change, without a repaint, and are laid out once, when
    // next shown: a slice while idle would otherwise repaint the whole view, and lay out a long line
    // again for each tag in it. Lines in view are repainted each by itself.
    const ColoringWindow inView = viewStretch();
    const int viewFrom = qBound(from, m_breaks.toReal(inView.begin), to);
    const int viewTo = qBound(viewFrom, m_breaks.toReal(inView.end), to);
    applyPendingPart(from, viewFrom, true);
    applyPendingPart(viewFrom, viewTo, false);
    applyPendingPart(viewTo, to, true);
    if (m_pending->allApplied())
        m_pending.reset();
}

void DeferredFormats::applyPendingPart(int from, int to, bool unseen)
{
    if (from >= to || !m_pending->lacks(from, to))
        return;
    const QList<PendingFormats::Step> steps = m_pending->take(from, to);
    // The document now takes formats the control has already reported: no change of the text, also when
    // reported as the edit block ends.
    QScopedValueRollback applying(m_applyingPending, true);
    QTextCursor oneChange(m_edit->document());
    if (unseen) {
        m_layout->setUnseen(true);
        oneChange.beginEditBlock();
    }
    const auto applied = qScopeGuard([&] {
        if (unseen) {
            oneChange.endEditBlock();
            m_layout->setUnseen(false);
        }
    });
    DocumentFormats pieces(m_edit->document(), m_breaks);
    for (const PendingFormats::Step &step : steps) {
        if (step.font) {
            QList<ColoringWindow> differing;
            for (const ColoringWindow &range : step.fontRanges)
                differing.append(
                    pieces.fontDifferences(range.begin, range.end, step.fontName, step.fontSize));
            pieces.setFont(differing, step.fontName, step.fontSize);
        } else {
            m_recolor(pieces.colorChanges(step.colors));
        }
    }
}

void DeferredFormats::applyPendingAround(int from, int to)
{
    if (!m_pending)
        return;
    // The lines an edit of the document's [from, to) may change, and those it may join: the rest of the
    // formats due follow their text.
    const QTextBlock first = m_edit->document()->findBlock(from);
    const QTextBlock before = first.previous().isValid() ? first.previous() : first;
    const QTextBlock last = m_edit->document()->findBlock(to);
    const QTextBlock after = last.next().isValid() ? last.next() : last;
    applyPending(m_breaks.toReal(before.position()), m_breaks.toReal(after.position() + after.length()));
}

void DeferredFormats::applyShownPending()
{
    m_shownPendingQueued = false;
    if (!m_pending || !m_pending->hasSteps())
        return;
    // The lines shown now, and as many again below them; the rest waits for the lines in view to be
    // painted: see eventFilter.
    const ColoringWindow shown = shownStretch();
    applyPending(m_breaks.toReal(shown.begin), m_breaks.toReal(shown.end));
}

ColoringWindow DeferredFormats::shownStretch() const
{
    return linesFromFirstShown(qMax(LinesShownAtLeast, 2 * linesInView()));
}

ColoringWindow DeferredFormats::viewStretch() const
{
    return linesFromFirstShown(2 * linesInView());
}

int DeferredFormats::linesInView() const
{
    // Lines in another font than the editor's own may be smaller: twice as many count.
    return m_edit->viewport()->height() / qMax(1, m_edit->fontMetrics().lineSpacing()) + 1;
}

ColoringWindow DeferredFormats::linesFromFirstShown(int lines) const
{
    const QTextBlock first = m_edit->firstShownBlock();
    QTextBlock last = first;
    for (int line = 0; line < lines && last.next().isValid(); ++line)
        last = last.next();
    return { first.position(), last.position() + last.length() };
}

bool DeferredFormats::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_pending && m_pending->hasSteps()) {
        // The view may have moved without its scroll bar telling, as a jump of the caret does: the lines
        // about to be painted get their formats first.
        applyShownPending();
        if (m_pending && !m_pendingTimer.isActive())
            m_pendingTimer.start();
    }
    return QObject::eventFilter(watched, event);
}

void DeferredFormats::applyPendingSlice()
{
    if (!m_pending)
        return;
    const int from = m_pending->firstUnapplied();
    if (from >= 0)
        applyPending(from, from + PendingSlice);
    if (m_pending && m_pending->allApplied())
        m_pending.reset();
    if (m_pending)
        m_pendingTimer.start();
}

void DeferredFormats::flushPending(int length)
{
    if (!m_pending)
        return;
    m_pendingTimer.stop();
    if (m_pending->hasSteps())
        applyPending(0, length);
    m_pending.reset();
}

void DeferredFormats::edited(int position, int removed, int added)
{
    if (m_pending)
        m_pending->edit(position, removed, added);
}

void DeferredFormats::formatsChanged()
{
    if (m_pending)
        m_pending->formatsChanged();
}
