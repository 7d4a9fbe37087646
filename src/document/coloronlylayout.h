#pragma once

#include <QPlainTextDocumentLayout>

// The editor's layout. A colour-only change repaints just the lines it touched: the base layout
// would announce any change of several lines as a change of the whole viewport.
class ColorOnlyLayout final : public QPlainTextDocumentLayout {
    Q_OBJECT

public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void setColorOnly(bool colorOnly) { m_colorOnly = colorOnly; }
    // While set, format changes are laid out without any repaint: they touch no line in view.
    void setUnseen(bool unseen) { m_unseen = unseen; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    bool m_colorOnly = false;
    bool m_unseen = false;
};
