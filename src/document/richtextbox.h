#pragma once

#include <QFont>
#include <QWidget>

#include "caretplace.h"
#include "editormarks.h"
#include "editortext.h"
#include "softbreaks.h"
#include "sourceedit.h"

class ColorOnlyLayout;
class DeferredFormats;
class DocumentFormats;
class FileSystemObject;
class LineNumberGutter;
class LongLines;
class QTextCharFormat;
class QTextDocument;

// The editor control: plain text with coloured and sized runs, a selection, and the events the
// document window handles. Positions are 0-based offsets into Text(); colours are blue-green-red.
class RichTextBox : public QWidget, public EditorText {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    QString Text() const override;
    void setText(const QString &text) override;
    void setFontOfAll(const QString &name, qint16 size) override;
    void setBaseFont(const QString &name, qint16 size) override;
    QString TextRTF() const;
    void setTextRTF(const QString &rtf);

    int SelStart() const override;
    void setSelStart(int start) override;
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);

    // The font of the selection's first character, or of the one before the caret.
    QFont SelFont() const;
    void setSelColor(quint32 color);
    void setSelFontName(const QString &name);
    void setSelFontSize(qint16 size);
    // Both at once, in one pass over the selection.
    void setSelFont(const QString &name, qint16 size);

    // Position of the first match at or after start (ending at or before end, when given), or -1;
    // a match becomes the selection. Case-insensitive unless options holds MatchCase.
    static constexpr int MatchCase = 4;
    int Find(const QString &text, int start, int end = -1, int options = 0);
    // Writes the text and its formats in the control's rich-text form.
    bool SaveFile(const FileSystemObject &fileSystem, const QString &path) const;
    void SetFocus() override;
    // Scrolls the caret into view, in the middle when it was out of it.
    void showCaret();
    // Where a menu opened from the keyboard belongs: just below the caret.
    QPoint caretGlobalPosition() const;
    // Marks drawn over the text by the features that point at places in it; positions are the text's.
    void setMarks(MarkLayer layer, const QList<TextMark> &marks) { m_marks->setMarks(layer, marks); }
    QString markToolTipAt(int position) const { return m_marks->toolTipAt(position); }
    qsizetype shownMarkCount() const { return m_marks->shownCount(); }
    // A key the features over the text answer first, when it returns true.
    void setKeyFilter(std::function<bool(QKeyEvent *)> filter) { m_keyFilter = std::move(filter); }
    // Lines longer than this are held as several lines of the document; tests use short ones.
    void setLongestLine(int longest);
    // Where a position of the text is in the editor's document, and back: they differ past a break of
    // a long line. At a break, a position is just after it; an end (documentEnd) is just before it.
    int documentPosition(int position) const { return m_breaks.toDocument(position); }
    int documentEnd(int position) const { return m_breaks.toDocumentEnd(position); }
    int textPosition(int documentPosition) const { return m_breaks.toReal(documentPosition); }

    // For the document's colouring pass and edit history, which work on ranges instead of the whole text.
    int textLength() const override;
    std::unique_ptr<TextSource> textSource() const override;
    void applyColorSpans(const QList<ColorSpan> &spans) override;
    RichText richTextRange(int from, int to) const override;
    std::optional<RichText> heldContent() const override;
    void replaceRange(int from, int to, const RichText &content) override;

    // Replaces [from, to) with the content as one edit of the text, which raises Change once; the caret
    // and the view are the caller's to put back.
    void replaceSpan(int from, int to, const RichText &content);
    // The caret's line and column as the user counts them, and how many lines the text has.
    CaretPlace caretPlace() const;
    int lineCount() const;
    // Scrolls so that the caret's line is in the middle of the view.
    void centerCaret();
    // The position at the start of the line shown at the top, and the scroll that shows it there.
    int firstShownPosition() const;
    void showFromPosition(int position);
    // The line numbers left of the text.
    void setLineNumbersShown(bool shown);
    bool lineNumbersShown() const { return m_gutter != nullptr; }

signals:
    // Raised during the operation that changed the text: never for colour or font changes.
    void Change();
    void GotFocus();
    void LostFocus();
    void KeyDown(int key);
    // Cut, Copy or Paste from the keyboard, left to the window's own commands.
    void ClipboardKey(SourceEdit::ClipboardKey key);
    void KeyUp(int key);
    void MouseDown(Qt::MouseButton button, QPoint globalPosition);
    void MouseUp(Qt::MouseButton button);
    // The caret went elsewhere, by a key, a click or an edit.
    void caretMoved();
    // Every change of text or format, in positions before the change, as the document reports it;
    // textChanged is false when only formats changed.
    void rangeChanged(int position, int charsRemoved, int charsAdded, bool textChanged);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextDocument *document() const;
    DocumentFormats formats() const;
    void onContentsChange(int position, int removed, int added);
    void mergeSelectionFormat(const QTextCharFormat &format);
    void replaceContent(const RichText &content);
    // [from, to) becomes the content in one edit block.
    void editRange(int from, int to, const RichText &content);
    void recolor(const QList<ColorSpan> &changes);
    void onContentsChanged();

    SourceEdit *m_edit;
    ColorOnlyLayout *m_layout;
    SoftBreaks m_breaks;
    std::unique_ptr<LongLines> m_longLines;
    std::unique_ptr<EditorMarks> m_marks;
    std::function<bool(QKeyEvent *)> m_keyFilter;
    // Set while the control breaks or joins long lines, which changes no text.
    bool m_placingBreaks = false;
    // Set while a whole new text goes in, and the length of the text before it.
    bool m_replacingAll = false;
    int m_replacedLength = 0;
    // The document's stretch edited since the last end of an edit, or -1.
    int m_editedFrom = -1;
    int m_editedTo = -1;
    // Set while the control changes formats or sets its whole content, so Change is raised once and only for
    // text.
    bool m_quiet = false;
    bool m_changePending = false;
    // Set while the control changes formats only.
    bool m_formatOnly = false;
    // Formats given to a text set whole, on their way to the document; after the pieces it works on, so
    // that it goes before them.
    std::unique_ptr<DeferredFormats> m_deferred;
    LineNumberGutter *m_gutter = nullptr;
};
