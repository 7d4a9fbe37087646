#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QTextCharFormat>

class QPlainTextEdit;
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

// The marks of every layer, shown together as the editor's extra selections, later layers on top.
class EditorMarks {
public:
    EditorMarks(QPlainTextEdit *edit, const SoftBreaks &breaks);

    void setMarks(MarkLayer layer, const QList<TextMark> &marks);
    // The tool tip of the topmost mark at the position, or nothing.
    QString toolTipAt(int position) const;

private:
    void show();

    QPlainTextEdit *m_edit;
    const SoftBreaks &m_breaks;
    QMap<MarkLayer, QList<TextMark>> m_layers;
};
