#pragma once

#include <QTextBlock>

class QKeyEvent;
class QPlainTextEdit;
class SoftBreaks;

// Keeps the very long lines of the editor's document broken into lines of the document's own, a few
// thousand characters each, and makes the keys that move and delete behave over those breaks as
// within one line. The document lays out a whole line on every edit of it: pieces keep that cheap.
class LongLines {
public:
    // Lines are broken when longer than this.
    static constexpr int DefaultLongest = 4096;

    LongLines(QPlainTextEdit *edit, SoftBreaks &breaks);

    int longest() const { return m_longest; }
    void setLongest(int longest) { m_longest = qMax(16, longest); }

    // After an edit of the document's [from, to): breaks the pieces grown too long and joins the ones
    // grown short. The caller keeps the edits from being reported.
    void placeBreaks(int from, int to);
    // Marks the lines that follow the breaks of a text just set, as placeBreaks marks its own.
    void markBreaks(const QList<int> &breaks);
    // The breaks in the document's [from, to) as its lines mark them. The marks hold through any edit:
    // a line that an edit joins to the one before it loses its mark, and a line it splits off starts
    // without one.
    QList<int> markedBreaks(int from, int to) const;
    // Moves or deletes for a key that would act on a break itself; false for any other key.
    bool handleKey(QKeyEvent *event);

    // The first and last piece of the line the block is part of.
    QTextBlock lineStart(QTextBlock block) const;
    QTextBlock lineEnd(QTextBlock block) const;

private:
    bool endsInBreak(const QTextBlock &block) const;
    void insertBreak(int position);
    void removeBreak(int position);

    QPlainTextEdit *m_edit;
    SoftBreaks &m_breaks;
    int m_longest = DefaultLongest;
};
