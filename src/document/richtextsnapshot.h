#pragma once

#include "richtextformat.h"

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QSharedData>

#include <memory>

// The distinct formats of one history, so that a run of a snapshot holds a number, not a font name.
class FormatTable {
public:
    quint32 indexOf(const FormatRun &format);
    FormatRun format(quint32 index, int length) const;

private:
    struct Key {
        quint32 color;
        qint16 fontSize;
        QString fontName;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.color, key.fontSize, key.fontName);
    }

    QList<FormatRun> m_formats;
    QHash<Key, quint32> m_index;
    // Runs alternate between a few formats; the last one asked for is the likeliest next.
    quint32 m_last = 0;
};

// An immutable state of the editor's text and formats. Snapshots made from one another share every
// chunk an edit did not touch, so a history of many snapshots costs little more than one page. Chunks
// are held in groups, shared too, so that a new snapshot copies a few dozen pointers, not thousands.
class RichTextSnapshot {
public:
    explicit RichTextSnapshot(std::shared_ptr<FormatTable> formats);

    int length() const { return m_length; }
    // This snapshot with [position, position + removed) replaced by the content.
    RichTextSnapshot replaced(int position, int removed, const RichText &content) const;
    RichText extract(int position, int length) const;
    // Calls visit(QStringView) for the pieces the whole text is held in, in order, without joining them.
    // Safe on any thread: a snapshot never changes.
    template <typename Visit> void forEachPiece(Visit visit) const
    {
        for (const GroupPointer &group : m_groups) {
            for (const ChunkPointer &chunk : group->chunks)
                visit(chunk->text.view());
        }
    }

    // Characters a chunk holds at most, after an edit split it.
    static constexpr int ChunkSize = 1024;
    // Chunks a group holds at most.
    static constexpr int GroupSize = 64;

private:
    struct Run {
        int length;
        quint32 format;
    };
    // Characters [offset, offset + size) of a string that chunks split from one text share, so that a
    // page given whole is held once, not once more in pieces.
    struct SharedText {
        QString whole;
        int offset = 0;
        int size = 0;
        QStringView view() const { return QStringView(whole).mid(offset, size); }
    };
    struct Chunk : QSharedData {
        SharedText text;
        QList<Run> runs;
    };
    // Text and runs being put together, before they are split into chunks.
    struct Joined {
        QString text;
        QList<Run> runs;
    };
    using ChunkPointer = QExplicitlySharedDataPointer<const Chunk>;
    struct Group : QSharedData {
        QList<ChunkPointer> chunks;
        int length = 0;
    };
    using GroupPointer = QExplicitlySharedDataPointer<const Group>;
    // A chunk, by its group and its place there, and the text position it starts at.
    struct Place {
        qsizetype group = 0;
        qsizetype chunk = 0;
        int start = 0;

        bool operator<(const Place &other) const
        {
            return group < other.group || (group == other.group && chunk < other.chunk);
        }
    };

    QList<Run> runsOf(const RichText &content) const;
    // Whether the snapshot holds the text from position on.
    bool holds(int position, const QString &text) const;
    // This snapshot with new formats over the content's range, whose text it already holds.
    RichTextSnapshot restyled(int position, const RichText &content) const;
    // The first chunk that ends past position (or at it, unless pastPosition), or the last chunk.
    Place chunkAt(int position, bool pastPosition) const;
    const Chunk &chunk(const Place &place) const { return *m_groups[place.group]->chunks[place.chunk]; }
    void appendRange(const Chunk &chunk, int from, int to, RichText &out) const;
    // Calls visit(length, format) for each run's part inside [from, to) of the chunk.
    template <typename Visit> static void forEachRun(const Chunk &chunk, int from, int to, Visit visit);
    void appendRange(const Chunk &chunk, int from, int to, Joined &out) const;
    // The chunks of the joined text, of equal size, none larger than ChunkSize, sharing its string.
    static QList<ChunkPointer> split(const Joined &joined);
    static QList<GroupPointer> grouped(const QList<ChunkPointer> &chunks);

    std::shared_ptr<FormatTable> m_formats;
    QList<GroupPointer> m_groups;
    int m_length = 0;
};
