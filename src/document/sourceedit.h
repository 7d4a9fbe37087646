#pragma once

#include <QPlainTextEdit>
#include <QSet>
#include <QTextBlock>

#include <functional>

// The plain-text editor inside the rich-text control. It reports raw key, mouse and focus events,
// leaves the context menu to its owner, lets Undo and Redo reach the window's own history, and hands
// the clipboard keys to its owner, so that every route copies and pastes the same characters.
class SourceEdit final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit SourceEdit(QWidget *parent = nullptr);

    enum class ClipboardKey { Cut, Copy, Paste };

    QTextBlock firstShownBlock() const { return firstVisibleBlock(); }
    // For a gutter beside the text: the room it takes, and where a block is shown.
    void setGutterWidth(int width) { setViewportMargins(width, 0, 0, 0); }
    QRectF shownRect(const QTextBlock &block) const
    {
        return blockBoundingGeometry(block).translated(contentOffset());
    }
    // A key the owner handles itself when it returns true.
    void setKeyHandler(std::function<bool(QKeyEvent *)> handler) { m_keyHandler = std::move(handler); }
    // The text of the selection, as the owner holds it: what a drag or the desktop's selection carries.
    void setSelectionText(std::function<QString()> text) { m_selectionText = std::move(text); }

signals:
    // Before a key, an input method or a drop may change the text, which it may do in the document's
    // stretch [from, to).
    void aboutToEdit(int from, int to);
    void clipboardKeyPressed(SourceEdit::ClipboardKey key);
    void keyPressed(int key);
    // Only for keys pressed here: the release of a key that closed a dialog over the editor is not its own.
    void keyReleased(int key);
    void mousePressed(Qt::MouseButton button, QPoint globalPosition);
    void mouseReleased(Qt::MouseButton button);
    void focusGained();
    void focusLost();

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void pasteSelectionAt(const QPoint &position);

    std::function<bool(QKeyEvent *)> m_keyHandler;
    // The keys pressed while the editor had the focus and not yet released.
    QSet<int> m_keysDown;
    std::function<QString()> m_selectionText;
};
