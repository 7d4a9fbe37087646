#include "editingmodel.h"

#include "frmmain.h"
#include "richtextbox.h"
#include "richtextformat.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

constexpr int LastSlot = 1000;

} // namespace

EditingModel::EditingModel(frmMain *window, ReferenceColors colors)
    : m_window(window)
    , m_editor(window->editor())
    , m_edit(window->editor()->findChild<QPlainTextEdit *>())
    , m_colors(colors)
    , m_current(editorState())
{
    // The window was opened with two change handlings: the text as put in, then the first pass.
    m_slots = { ReferenceText(), ReferenceText { m_current.text, QList<quint32>(m_current.text.size(), 0) } };
    ReferenceText afterFirst = m_slots[1];
    referenceColorTags(afterFirst, 0, colors);
    m_slots.append(afterFirst);
    m_index = 2;
    m_connection = QObject::connect(
        m_editor, &RichTextBox::rangeChanged, m_editor, [this](int position, int removed, int added) {
            if (m_expectingEdit)
                edited(position, removed, added);
        });
}

EditingModel::~EditingModel()
{
    QObject::disconnect(m_connection);
}

ReferenceText EditingModel::editorState() const
{
    return stateOf(0, m_editor->textLength());
}

ReferenceText EditingModel::stateOf(int from, int to) const
{
    const RichText content = m_editor->richTextRange(from, to);
    ReferenceText state { content.text, {} };
    state.colors.reserve(state.text.size());
    for (const FormatRun &run : content.runs)
        state.colors.append(QList<quint32>(run.length, run.color));
    state.colors.resize(state.text.size());
    return state;
}

void EditingModel::edited(int position, int removed, int added)
{
    // The first change of an edit is its text; the pass's colour changes follow it.
    m_expectingEdit = false;
    // The document may count the final line break in both numbers.
    removed = qMin(removed, int(m_current.text.size()) - position);
    const int insertedLength = m_editor->textLength() - int(m_current.text.size()) + removed;
    const ReferenceText inserted = stateOf(position, position + insertedLength);
    m_current.text.replace(position, removed, inserted.text);
    m_current.colors.remove(position, removed);
    m_current.colors.insert(position, insertedLength, 0);
    std::copy(inserted.colors.begin(), inserted.colors.end(), m_current.colors.begin() + position);
    Q_UNUSED(added);
    changeHandling();
}

void EditingModel::changeHandling()
{
    // Recording: the text after the edit with the colours of the previous pass; a new edit ends the redo
    // branch.
    m_slots.resize(m_index + 1);
    if (m_index == LastSlot) {
        m_slots.removeAt(1);
        --m_index;
    }
    m_slots.append(m_current);
    ++m_index;
    referenceColorTags(m_current, m_editor->SelStart(), m_colors);
}

void EditingModel::replace(int start, int length, const QString &text)
{
    m_editor->setSelStart(start);
    m_editor->setSelLength(length);
    m_expectingEdit = true;
    m_editor->setSelText(text);
    m_expectingEdit = false;
}

void EditingModel::typeAt(int position, QChar c)
{
    m_editor->setSelStart(position);
    m_expectingEdit = true;
    if (c == u'\n')
        QTest::keyClick(m_edit, Qt::Key_Return);
    else
        QTest::keyClicks(m_edit, QString(c));
    m_expectingEdit = false;
}

void EditingModel::backspaceAt(int position)
{
    m_editor->setSelStart(position);
    m_expectingEdit = position > 0;
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    m_expectingEdit = false;
}

void EditingModel::undo()
{
    m_window->Undo();
    if (m_index == 0)
        return;
    --m_index;
    m_current = m_slots[m_index];
    // The whole snapshot is put back, and its pass colours the whole text.
    referenceColorTags(m_current, 0, m_colors);
}

void EditingModel::redo()
{
    m_window->Redo();
    if (m_index + 1 >= m_slots.size())
        return;
    ++m_index;
    m_current = m_slots[m_index];
    // The whole snapshot is put back, and its pass colours the whole text.
    referenceColorTags(m_current, 0, m_colors);
}
