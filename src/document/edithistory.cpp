#include "edithistory.h"

#include <algorithm>

EditHistory::EditHistory()
    : m_empty { RichTextSnapshot(std::make_shared<FormatTable>()), 0, 0, 0 }
{
}

void EditHistory::noteChange(int position, int charsRemoved, int charsAdded)
{
    const int growth = charsAdded - charsRemoved;
    const int removedEnd = position + charsRemoved;
    Dirty changed { position, position + charsAdded, growth };
    QList<Dirty> stretches;
    stretches.reserve(m_dirty.size() + 1);
    for (const Dirty &stretch : std::as_const(m_dirty)) {
        if (stretch.to < position) {
            stretches.append(stretch);
        } else if (stretch.from > removedEnd) {
            stretches.append({ stretch.from + growth, stretch.to + growth, stretch.growth });
        } else {
            // Touched by this change: one stretch with it.
            changed.from = qMin(changed.from, stretch.from);
            if (stretch.to > removedEnd)
                changed.to = qMax(changed.to, stretch.to + growth);
            changed.growth += stretch.growth;
        }
    }
    const auto at = std::find_if(stretches.begin(), stretches.end(),
        [&changed](const Dirty &stretch) { return stretch.from > changed.from; });
    stretches.insert(at, changed);
    while (stretches.size() > MaxDirtyStretches) {
        // The two nearest become one, with the unchanged text between them.
        qsizetype nearest = 0;
        for (qsizetype i = 1; i + 1 < stretches.size(); ++i) {
            if (stretches[i + 1].from - stretches[i].to < stretches[nearest + 1].from - stretches[nearest].to)
                nearest = i;
        }
        stretches[nearest] = { stretches[nearest].from, stretches[nearest + 1].to,
            stretches[nearest].growth + stretches[nearest + 1].growth };
        stretches.removeAt(nearest + 1);
    }
    m_dirty = stretches;
}

QList<EditHistory::Dirty> EditHistory::dirtyIn(int editorLength) const
{
    const int shownLength = slotAt(m_index).snapshot.length();
    const int lengthChange = editorLength - shownLength;
    int growth = 0;
    int previousEnd = 0;
    bool trusted = true;
    for (const Dirty &stretch : m_dirty) {
        growth += stretch.growth;
        // The document may count its final line break in a change; such a stretch is held to the text.
        const int from = qBound(0, stretch.from, editorLength);
        const int to = qBound(from, stretch.to, editorLength);
        trusted = trusted && from >= previousEnd && to - stretch.growth >= from;
        previousEnd = to;
    }
    // Stretches that cannot account for the change in length are not trusted: the whole text changed.
    if (!trusted || growth != lengthChange)
        return { Dirty { 0, editorLength, lengthChange } };
    QList<Dirty> stretches = m_dirty;
    for (Dirty &stretch : stretches) {
        stretch.from = qBound(0, stretch.from, editorLength);
        stretch.to = qBound(stretch.from, stretch.to, editorLength);
    }
    return stretches;
}

std::optional<EditHistory::Dirty> EditHistory::dirtySpan(int editorLength) const
{
    if (m_dirty.isEmpty())
        return std::nullopt;
    const QList<Dirty> stretches = dirtyIn(editorLength);
    int growth = 0;
    for (const Dirty &stretch : stretches)
        growth += stretch.growth;
    return Dirty { stretches.first().from, stretches.last().to, growth };
}

RichTextSnapshot EditHistory::replacedBySlices(
    const RichTextSnapshot &snapshot, int snapshotFrom, const Dirty &stretch, const EditorReader &read)
{
    // The editor's runs are wide; a whole page of them read at once would cost several times the page.
    // Each slice takes the place of as much of the old text as it is long, so that a slice whose text is
    // unchanged keeps sharing it; the last slice takes whatever is left.
    RichTextSnapshot result = snapshot;
    int at = snapshotFrom;
    int removedLeft = stretch.to - stretch.from - stretch.growth;
    int from = stretch.from;
    do {
        const int to = qMin(stretch.to, from + ReadSlice);
        const int removed = to == stretch.to ? removedLeft : qMin(removedLeft, to - from);
        result = result.replaced(at, removed, read(from, to));
        removedLeft -= removed;
        at += to - from;
        from = to;
    } while (from < stretch.to);
    return result;
}

RichTextSnapshot EditHistory::replacedBy(const RichTextSnapshot &snapshot, int snapshotFrom,
    const Dirty &stretch, const EditorReader &read, const std::optional<RichText> &whole, int editorLength)
{
    if (whole && stretch.from == 0 && stretch.to == editorLength && whole->text.size() == editorLength)
        return snapshot.replaced(snapshotFrom, stretch.to - stretch.from - stretch.growth, *whole);
    return replacedBySlices(snapshot, snapshotFrom, stretch, read);
}

void EditHistory::record(const EditorReader &read, int editorLength, const std::optional<RichText> &whole)
{
    const RichTextSnapshot &current = slotAt(m_index).snapshot;
    const QList<Dirty> stretches = m_dirty.isEmpty() ? QList<Dirty> {} : dirtyIn(editorLength);
    // Each stretch replaces its part of the current snapshot, the last first, so that the earlier ones'
    // positions in the snapshot still hold.
    RichTextSnapshot next = current;
    int growthBefore = 0;
    QList<int> snapshotFrom;
    for (const Dirty &stretch : stretches) {
        snapshotFrom.append(stretch.from - growthBefore);
        growthBefore += stretch.growth;
    }
    for (qsizetype i = stretches.size() - 1; i >= 0; --i)
        next = replacedBy(next, snapshotFrom[i], stretches[i], read, whole, editorLength);
    Slot slot { next, 0, 0, 0, ++m_lastSerial };
    if (!stretches.isEmpty()) {
        slot.position = stretches.first().from;
        slot.after = stretches.last().to - slot.position;
        slot.before = slot.after - growthBefore;
    }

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
    m_slots.append(slot);
    ++m_index;
    m_dirty.clear();
}

EditHistory::Step EditHistory::stepTo(
    int target, int position, int lengthHere, int lengthThere, int editorLength) const
{
    const RichTextSnapshot &there = slotAt(target).snapshot;
    Step step;
    step.caret = position + lengthThere;
    const auto dirty = dirtySpan(editorLength);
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
    m_dirty.clear();
}
