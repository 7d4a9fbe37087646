#pragma once

#include <QWidget>

class SoftBreaks;
class SourceEdit;

// The line numbers left of the editor's text, for the lines in view only, in the editor's font and
// colours. A very long line the editor holds as several pieces is numbered once, at its first piece.
class LineNumberGutter final : public QWidget {
    Q_OBJECT

public:
    LineNumberGutter(SourceEdit *edit, const SoftBreaks &breaks);

    // The width the numbers of the document's lines need.
    int neededWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The font the page's text is shown in, which its formats give, not the widget's own.
    QFont textFont() const;
    void followWidth();
    void followUpdate(const QRect &rect, int dy);

    SourceEdit *m_edit;
    const SoftBreaks &m_breaks;
    int m_width = 0;
    // What the numbers were last drawn for: the first block shown and the number of blocks.
    int m_paintedFirst = -1;
    int m_paintedCount = -1;
};
