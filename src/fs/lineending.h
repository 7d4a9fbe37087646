#pragma once

#include <QList>
#include <QString>

// How a file ends a line; the editor holds every line break as one "\n".
enum class LineEnding : quint8 { CrLf, Lf, Cr };

// The endings of a file's lines, by line: the i-th "\n" of the editor's text is written with the i-th
// ending, and a line beyond those (one the user added) with the file's most common ending, CR LF when
// the file had none. Kept as runs of equal endings, so a file of one kind costs one entry.
class LineEndings {
public:
    // Every line, old or new, with the one ending.
    static LineEndings uniform(LineEnding ending);
    // Turns every CR LF, LF and lone CR of a file's text into "\n" and remembers which it was.
    static LineEndings split(QString &text);

    // The editor's text with each "\n" written as its line's own ending.
    QString join(QStringView editorText) const;

    // The fingerprints of the editor text's lines, to know them again after edits.
    static QList<size_t> fingerprints(QStringView editorText);
    // The endings for the editor's text now, when these were the endings of the lines with the given
    // fingerprints: a line found again, in order, keeps its own ending; a new one takes the most common.
    LineEndings following(const QList<size_t> &linesBefore, QStringView editorTextNow) const;

    LineEnding forNewLines() const { return m_forNewLines; }
    // Whether the lines end in more than one way.
    bool mixed() const;
    // The number of line breaks whose ending is known.
    qsizetype size() const;
    LineEnding at(qsizetype index) const;

private:
    struct Run {
        LineEnding ending;
        qsizetype count;
    };

    void append(LineEnding ending, qsizetype count);
    void chooseMostCommon();

    QList<Run> m_runs;
    LineEnding m_forNewLines = LineEnding::CrLf;
};
