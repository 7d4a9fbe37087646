#include "editormarks.h"

#include "softbreaks.h"

#include <QPlainTextEdit>

EditorMarks::EditorMarks(QPlainTextEdit *edit, const SoftBreaks &breaks)
    : m_edit(edit)
    , m_breaks(breaks)
{
}

void EditorMarks::setMarks(MarkLayer layer, const QList<TextMark> &marks)
{
    if (marks.isEmpty() && !m_layers.contains(layer))
        return;
    if (marks.isEmpty())
        m_layers.remove(layer);
    else
        m_layers.insert(layer, marks);
    show();
}

QString EditorMarks::toolTipAt(int position) const
{
    QString tip;
    // Later layers are drawn on top: their tip is the one seen.
    for (const QList<TextMark> &marks : std::as_const(m_layers)) {
        for (const TextMark &mark : marks) {
            if (position >= mark.from && position < mark.to && !mark.toolTip.isEmpty())
                tip = mark.toolTip;
        }
    }
    return tip;
}

void EditorMarks::show()
{
    // The document holds long lines broken in several: its positions are not the text's.
    QList<QTextEdit::ExtraSelection> selections;
    const int end = m_edit->document()->characterCount() - 1;
    for (const QList<TextMark> &marks : std::as_const(m_layers)) {
        for (const TextMark &mark : marks) {
            QTextCursor cursor(m_edit->document());
            cursor.setPosition(qBound(0, m_breaks.toDocument(mark.from), end));
            cursor.setPosition(qBound(0, m_breaks.toDocumentEnd(mark.to), end), QTextCursor::KeepAnchor);
            selections.append({ cursor, mark.format });
        }
    }
    m_edit->setExtraSelections(selections);
}
