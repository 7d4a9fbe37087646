#include "edithistory.h"

EditHistory::EditHistory()
    : m_empty { RichTextSnapshot(std::make_shared<FormatTable>()), 0, 0, 0 }
{
}

void EditHistory::noteChange(int position, int charsRemoved, int charsAdded)
{
    if (!m_dirty) {
        m_dirty = Dirty { position, position + charsAdded };
        return;
    }
    const int from = qMin(m_dirty->from, position);
    const int endBefore = qMax(m_dirty->to, position + charsRemoved);
    m_dirty = Dirty { from, endBefore + charsAdded - charsRemoved };
}

std::optional<EditHistory::Dirty> EditHistory::dirtyIn(int editorLength) const
{
    if (!m_dirty)
        return std::nullopt;
    // The document may count its final line break in a change; such a range is held to the text.
    Dirty dirty { qBound(0, m_dirty->from, editorLength), qBound(0, m_dirty->to, editorLength) };
    dirty.from = qMin(dirty.from, dirty.to);
    const int shownLength = slotAt(m_index).snapshot.length();
    const int lengthChange = editorLength - shownLength;
    // A range that cannot hold the change in length is not trusted: the whole text changed.
    if (dirty.to - lengthChange < dirty.from || dirty.to - lengthChange > shownLength)
        dirty = { 0, editorLength };
    return dirty;
}

EditHistory::Range EditHistory::changedRange(int editorLength) const
{
    const auto dirty = dirtyIn(editorLength);
    return dirty ? Range { dirty->from, dirty->to } : Range {};
}

void EditHistory::record(const RichText &changedContent, int editorLength)
{
    const RichTextSnapshot &current = slotAt(m_index).snapshot;
    const Dirty dirty = dirtyIn(editorLength).value_or(Dirty {});
    const int before = dirty.to - (editorLength - current.length()) - dirty.from;
    Slot next { current.replaced(dirty.from, before, changedContent), dirty.from, before, dirty.to - dirty.from };

    m_slots.remove(m_index, m_slots.size() - m_index);
    if (m_index == LastSlot) {
        // The oldest snapshot goes; the one after it now follows the empty slot 0.
        m_slots.removeFirst();
        Slot &oldest = m_slots.first();
        oldest.position = 0;
        oldest.before = 0;
        oldest.after = oldest.snapshot.length();
        --m_index;
    }
    m_slots.append(next);
    ++m_index;
    m_dirty.reset();
}

EditHistory::Step EditHistory::stepTo(int target, int position, int lengthHere, int lengthThere,
                                      int editorLength) const
{
    const RichTextSnapshot &there = slotAt(target).snapshot;
    Step step;
    step.caret = position + lengthThere;
    const auto dirty = dirtyIn(editorLength);
    if (editorLength != slotAt(m_index).snapshot.length()) {
        // The editor's text left the current snapshot without a record: restore the whole text.
        step.to = editorLength;
        step.content = there.extract(0, there.length());
        return step;
    }
    step.from = dirty ? qMin(position, dirty->from) : position;
    step.to = dirty ? qMax(position + lengthHere, dirty->to) : position + lengthHere;
    const int thereEnd = step.to + lengthThere - lengthHere;
    step.content = there.extract(step.from, thereEnd - step.from);
    return step;
}

std::optional<EditHistory::Step> EditHistory::undo(int editorLength)
{
    if (m_index == 0)
        return std::nullopt;
    const Slot &slot = slotAt(m_index);
    const Step step = stepTo(m_index - 1, slot.position, slot.after, slot.before, editorLength);
    --m_index;
    return step;
}

std::optional<EditHistory::Step> EditHistory::redo(int editorLength)
{
    if (m_index >= newestIndex())
        return std::nullopt;
    const Slot &next = slotAt(m_index + 1);
    const Step step = stepTo(m_index + 1, next.position, next.before, next.after, editorLength);
    ++m_index;
    return step;
}

void EditHistory::markClean()
{
    m_dirty.reset();
}
