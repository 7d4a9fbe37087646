#pragma once

#include "richtextformat.h"
#include "tagcoloring.h"

#include <QString>

#include <memory>
#include <optional>

class TextSource;

// What a document needs of the editor that shows it: its text with colours and fonts, read and
// replaced by range, and its caret. Positions are 0-based offsets into Text().
class EditorText {
public:
    virtual ~EditorText() = default;

    virtual int textLength() const = 0;
    virtual QString Text() const = 0;
    // The whole text anew, as one change of the editor.
    virtual void setText(const QString &text) = 0;
    // Every character in this font, the caret left at the start.
    virtual void setFontOfAll(const QString &name, qint16 size) = 0;
    // The font of text that has none of its own yet. A page's lines measured in another font before they
    // take theirs would, where the widest shrinks, make the layout measure every line again.
    virtual void setBaseFont(const QString & /*name*/, qint16 /*size*/) { }
    // The text read in place, for a colouring pass that looks at a little of it.
    virtual std::unique_ptr<TextSource> textSource() const = 0;
    virtual RichText richTextRange(int from, int to) const = 0;
    // The whole text and formats, when the editor holds them as one string with few runs (as just
    // given); reading them then copies nothing.
    virtual std::optional<RichText> heldContent() const { return std::nullopt; }
    // Replaces [from, to) with the content, its text and formats, without raising a change.
    virtual void replaceRange(int from, int to, const RichText &content) = 0;
    // Gives the spans their colours, touching only characters whose colour differs.
    virtual void applyColorSpans(const QList<ColorSpan> &spans) = 0;
    virtual int SelStart() const = 0;
    virtual void setSelStart(int start) = 0;
    virtual void SetFocus() = 0;
};
