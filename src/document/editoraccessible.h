#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;
class RichTextBox;

// What the accessibility interface tells of the editor: the text of the page and positions in it, as
// the control's Text() has them. The editor's document holds a very long line as several lines, whose
// breaks are no characters of the text; Qt's own interface would show a line break at each of them, and
// every offset after it would drift.
class EditorAccessible final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    EditorAccessible(QPlainTextEdit *edit, RichTextBox *box);

    // Makes the editors of every RichTextBox tell of themselves through this class, the box's edit
    // among them.
    static void install(QPlainTextEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QPlainTextEdit *edit() const;
    // The box's text between the offsets, replaced the way the user's typing replaces it.
    void replace(int startOffset, int endOffset, const QString &text);
    int bounded(int offset) const;

    RichTextBox *m_box;
};
