#pragma once

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QTextCharFormat>

class QPlainTextEdit;
class QTextDocument;
class SoftBreaks;

// A stretch of the text drawn with a mark of its own (a background, a wavy underline), apart from the
// text's formats: marks never change the text's colours, and they follow the text as it is edited.
struct TextMark {
    int from = 0; // positions in the editor's text
    int to = 0;
    QTextCharFormat format;
    QString toolTip;
};

// Which feature a set of marks belongs to: each replaces its own and leaves the others'.
enum class MarkLayer { MatchingTags, Search, Check, CurrentLine };

// The marks of every layer, shown together as the editor's extra selections, later layers on top. Only
// the marks in and around the lines in view are handed to the editor, which goes through all it holds
// on every paint, and the rest are plain positions moved with each edit, where a cursor each would cost
// every keystroke: a page with thousands of marks types as fast as one without.
class EditorMarks {
public:
    EditorMarks(QPlainTextEdit *edit, const SoftBreaks &breaks);
    ~EditorMarks();
    EditorMarks(const EditorMarks &) = delete;
    EditorMarks &operator=(const EditorMarks &) = delete;

    void setMarks(MarkLayer layer, const QList<TextMark> &marks);
    // The tool tip of the topmost mark at the position, or nothing.
    QString toolTipAt(int position) const;
    // How many marks the editor was last given to draw.
    qsizetype shownCount() const { return m_shownCount; }

private:
    struct Placed {
        // In the document's positions, moved with every edit.
        int from;
        int to;
        QTextCharFormat format;
        QString toolTip;
    };

    void show();
    void documentChanged(int position, int removed, int added);

    QPlainTextEdit *m_edit;
    const SoftBreaks &m_breaks;
    QMap<MarkLayer, QList<Placed>> m_layers;
    QMetaObject::Connection m_scrolled;
    QMetaObject::Connection m_changed;
    const QTextDocument *m_changedDocument = nullptr;
    qsizetype m_shownCount = 0;
    // The document range whose marks were handed over; marks need handing again once the view leaves it.
    int m_shownFrom = 0;
    int m_shownTo = -1;
};
