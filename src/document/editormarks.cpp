#include "editormarks.h"

#include "softbreaks.h"

#include <QPlainTextEdit>

EditorMarks::EditorMarks(QPlainTextEdit *edit, const SoftBreaks &breaks)
    : m_edit(edit)
    , m_breaks(breaks)
{
    // Told once the view has moved and its lines are laid out, where the scroll bar's own signal comes
    // before.
    m_scrolled = QObject::connect(edit, &QPlainTextEdit::updateRequest, edit, [this](const QRect &, int dy) {
        if (dy == 0 || m_layers.isEmpty())
            return;
        // Within the range handed over, the editor draws what it holds.
        const int first = m_edit->cursorForPosition(QPoint(0, 0)).position();
        const int last = m_edit->cursorForPosition(m_edit->viewport()->rect().bottomRight()).position();
        if (first < m_shownFrom || last > m_shownTo)
            show();
    });
}

EditorMarks::~EditorMarks()
{
    QObject::disconnect(m_scrolled);
    QObject::disconnect(m_changed);
}

void EditorMarks::documentChanged(int position, int removed, int added)
{
    // A change of formats alone tells the same count removed and added: nothing moves.
    if (removed == added)
        return;
    const int removedEnd = position + removed;
    const auto moved = [&](int at) {
        if (at <= position)
            return at;
        if (at >= removedEnd)
            return at + added - removed;
        return qMin(at, position + added);
    };
    for (QList<Placed> &marks : m_layers) {
        for (Placed &mark : marks) {
            mark.from = moved(mark.from);
            mark.to = moved(mark.to);
        }
    }
    m_shownFrom = moved(m_shownFrom);
    m_shownTo = moved(m_shownTo);
}

void EditorMarks::setMarks(MarkLayer layer, const QList<TextMark> &marks)
{
    if (marks.isEmpty() && !m_layers.contains(layer))
        return;
    // The control may give the editor its document after making the marks.
    if (m_edit->document() != m_changedDocument) {
        QObject::disconnect(m_changed);
        m_changedDocument = m_edit->document();
        m_changed = QObject::connect(m_changedDocument, &QTextDocument::contentsChange, m_edit,
            [this](int position, int removed, int added) { documentChanged(position, removed, added); });
    }
    if (marks.isEmpty()) {
        m_layers.remove(layer);
    } else {
        // The document holds long lines broken in several: its positions are not the text's.
        const int end = m_edit->document()->characterCount() - 1;
        QList<Placed> placed;
        placed.reserve(marks.size());
        for (const TextMark &mark : marks) {
            placed.append({ qBound(0, m_breaks.toDocument(mark.from), end),
                qBound(0, m_breaks.toDocumentEnd(mark.to), end), mark.format, mark.toolTip });
        }
        m_layers.insert(layer, placed);
    }
    show();
}

QString EditorMarks::toolTipAt(int position) const
{
    QString tip;
    // Later layers are drawn on top: their tip is the one seen.
    for (const QList<Placed> &marks : std::as_const(m_layers)) {
        for (const Placed &mark : marks) {
            const int from = m_breaks.toReal(mark.from);
            const int to = m_breaks.toReal(mark.to);
            if (position >= from && position < to && !mark.toolTip.isEmpty())
                tip = mark.toolTip;
        }
    }
    return tip;
}

void EditorMarks::show()
{
    // The lines in view and a view's worth of text either side, so that scrolling a little or typing
    // new lines needs no new hand-over.
    const int first = m_edit->cursorForPosition(QPoint(0, 0)).position();
    const int last = m_edit->cursorForPosition(m_edit->viewport()->rect().bottomRight()).position();
    const int margin = qMax(last - first, 1000);
    m_shownFrom = qMax(0, first - margin);
    m_shownTo = last + margin;
    QList<QTextEdit::ExtraSelection> selections;
    for (const QList<Placed> &marks : std::as_const(m_layers)) {
        for (const Placed &mark : marks) {
            if (mark.to >= m_shownFrom && mark.from <= m_shownTo) {
                QTextCursor cursor(m_edit->document());
                cursor.setPosition(mark.from);
                cursor.setPosition(mark.to, QTextCursor::KeepAnchor);
                selections.append({ cursor, mark.format });
            }
        }
    }
    m_shownCount = selections.size();
    m_edit->setExtraSelections(selections);
}
