#pragma once

#include "richtextsnapshot.h"

#include <QList>

#include <functional>
#include <optional>

// The undo history of one document window: slots 0 to 1000 of snapshots of the editor's text and
// formats, slot 0 the empty text, and the slot the editor shows. It learns of every change of the
// editor, so that a snapshot and an Undo or Redo step touch only the range that changed.
class EditHistory {
public:
    static constexpr int LastSlot = 1000;

    EditHistory();

    int HistoryIndex() const { return m_index; }
    // What names the slot the editor shows, whatever slots come and go around it; 0 for slot 0.
    quint64 currentSerial() const { return slotAt(m_index).serial; }
    // The snapshot of the slot the editor shows; the editor's text once its change is handled.
    const RichTextSnapshot &current() const { return slotAt(m_index).snapshot; }
    int newestIndex() const { return int(m_slots.size()); }

    // A change of the editor's text or formats, in positions before the change.
    void noteChange(int position, int charsRemoved, int charsAdded);

    // Reads [from, to) of the editor, text and formats.
    using EditorReader = std::function<RichText(int from, int to)>;
    // Records the editor as the next snapshot, reading only the stretches that changed; ends any redo branch.
    // The editor's whole content, when it holds it as one string with few runs, is taken as it is where
    // the whole text changed, so that the snapshot shares its string instead of copying it.
    void record(const EditorReader &read, int editorLength, const std::optional<RichText> &whole = {});

    // What makes the editor show another snapshot: [from, to) of the editor becomes content.
    struct Step {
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
    struct Slot {
        RichTextSnapshot snapshot;
        // Where it differs from the slot before it: [position, position + before) there became
        // [position, position + after) here.
        int position = 0;
        int before = 0;
        int after = 0;
        quint64 serial = 0;
    };

    // A stretch the editor changed since it last showed the current snapshot exactly, in editor positions,
    // and how much longer it became. Changes far apart stay apart, so that a snapshot shares what lies
    // between.
    struct Dirty {
        int from = 0;
        int to = 0;
        int growth = 0;
    };
    static constexpr qsizetype MaxDirtyStretches = 8;
    // The stretches, or the whole text when they cannot account for the editor's length.
    QList<Dirty> dirtyIn(int editorLength) const;
    // The one stretch that covers them all.
    std::optional<Dirty> dirtySpan(int editorLength) const;
    // Characters of the editor read at a time while recording.
    static constexpr int ReadSlice = 64 * 1024;
    // The snapshot with the stretch's old text, from snapshotFrom on, replaced by what the editor holds
    // there.
    static RichTextSnapshot replacedBySlices(
        const RichTextSnapshot &snapshot, int snapshotFrom, const Dirty &stretch, const EditorReader &read);
    static RichTextSnapshot replacedBy(const RichTextSnapshot &snapshot, int snapshotFrom,
        const Dirty &stretch, const EditorReader &read, const std::optional<RichText> &whole,
        int editorLength);
    Step stepTo(int target, int position, int lengthHere, int lengthThere, int editorLength) const;
    const Slot &slotAt(int index) const { return index == 0 ? m_empty : m_slots[index - 1]; }

    Slot m_empty;
    // Slots 1 on, so that a full history drops its oldest at no cost.
    QList<Slot> m_slots;
    int m_index = 0;
    QList<Dirty> m_dirty;
    quint64 m_lastSerial = 0;
};
