#pragma once

#include "richtextsnapshot.h"

#include <QList>

#include <optional>

// The undo history of one document window: slots 0 to 1000 of snapshots of the editor's text and
// formats, slot 0 the empty text, and the slot the editor shows. It learns of every change of the
// editor, so that a snapshot and an Undo or Redo step touch only the range that changed.
class EditHistory
{
public:
    static constexpr int LastSlot = 1000;

    EditHistory();

    int HistoryIndex() const { return m_index; }
    int newestIndex() const { return int(m_slots.size()); }

    // A change of the editor's text or formats, in positions before the change.
    void noteChange(int position, int charsRemoved, int charsAdded);

    struct Range
    {
        int from = 0;
        int to = 0;
    };
    // The part of the editor a new snapshot must read.
    Range changedRange(int editorLength) const;
    // Records the editor as the next snapshot, given the content of changedRange; ends any redo branch.
    void record(const RichText &changedContent, int editorLength);

    // What makes the editor show another snapshot: [from, to) of the editor becomes content.
    struct Step
    {
        int from = 0;
        int to = 0;
        RichText content;
        int caret = 0; // the end of the restored edit
    };
    // Move one slot back or forward, or nothing at slot 0 and at the newest snapshot.
    std::optional<Step> undo(int editorLength);
    std::optional<Step> redo(int editorLength);
    // The editor shows the current snapshot exactly, as after applying a step.
    void markClean();

private:
    struct Slot
    {
        RichTextSnapshot snapshot;
        // Where it differs from the slot before it: [position, position + before) there became
        // [position, position + after) here.
        int position = 0;
        int before = 0;
        int after = 0;
    };

    // The editor's changes since it last showed the current snapshot exactly, in editor positions.
    struct Dirty
    {
        int from = 0;
        int to = 0;
    };
    std::optional<Dirty> dirtyIn(int editorLength) const;
    Step stepTo(int target, int position, int lengthHere, int lengthThere, int editorLength) const;
    const Slot &slotAt(int index) const { return index == 0 ? m_empty : m_slots[index - 1]; }

    Slot m_empty;
    // Slots 1 on, so that a full history drops its oldest at no cost.
    QList<Slot> m_slots;
    int m_index = 0;
    std::optional<Dirty> m_dirty;
};
