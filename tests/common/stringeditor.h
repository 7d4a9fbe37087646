#pragma once

#include "editortext.h"
#include "referencemodel.h"

#include <functional>

// An editor that is only a string with one colour per character and a caret: what a document needs,
// with no widget, so that the document's logic is checked on its own.
class StringEditor final : public EditorText {
public:
    int textLength() const override { return int(state.text.size()); }
    QString Text() const override { return state.text; }
    void setText(const QString &text) override;
    void setFontOfAll(const QString &, qint16) override { caret = 0; }
    std::unique_ptr<TextSource> textSource() const override;
    RichText richTextRange(int from, int to) const override;
    void replaceRange(int from, int to, const RichText &content) override;
    void applyColorSpans(const QList<ColorSpan> &spans) override;
    int SelStart() const override { return caret; }
    void setSelStart(int start) override { caret = qBound(0, start, textLength()); }
    void SetFocus() override { }

    ReferenceText state;
    int caret = 0;
    // Told of every change the editor itself makes, as the real editor tells its document.
    std::function<void(int position, int removed, int added, bool textChanged)> changed;
};
