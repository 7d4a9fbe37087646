/*
 * Keeps a text and a list of colours in step, one colour for each character, and reports edits
 * through the changed callback once both are updated. Ranges are half-open and not clamped here,
 * so callers must pass positions inside the text.
 */
#include "stringeditor.h"

#include "textsource.h"

std::unique_ptr<TextSource> StringEditor::textSource() const
{
    return std::make_unique<StringTextSource>(state.text);
}

RichText StringEditor::richTextRange(int from, int to) const
{
    RichText content { state.text.mid(from, to - from), {} };
    // Neighbours of one colour join into one run: colours 5, 5, 0 give runs of length 2 and 1.
    for (int i = from; i < to; ++i) {
        if (!content.runs.isEmpty() && content.runs.last().color == state.colors[i])
            ++content.runs.last().length;
        else
            content.runs.append({ 1, state.colors[i], 0, {} });
    }
    return content;
}

void StringEditor::replaceRange(int from, int to, const RichText &content)
{
    state.text.replace(from, to - from, content.text);
    state.colors.remove(from, to - from);
    int position = from;
    // The run lengths must add up to the length of the new text, or the colours no longer line up
    // with the characters.
    for (const FormatRun &run : content.runs) {
        state.colors.insert(position, run.length, run.color);
        position += run.length;
    }
    if (changed)
        changed(from, to - from, int(content.text.size()), true);
}

void StringEditor::applyColorSpans(const QList<ColorSpan> &spans)
{
    for (const ColorSpan &span : spans) {
        // Like the real editor, only characters whose colour differs change, and each change is told.
        for (int i = span.start; i < span.start + span.length; ++i) {
            if (state.colors[i] == span.color)
                continue;
            state.colors[i] = span.color;
            if (changed)
                changed(i, 1, 1, false);
        }
    }
}

void StringEditor::setText(const QString &text)
{
    RichText content { text, {} };
    if (!text.isEmpty()) {
        FormatRun run;
        run.length = int(text.size());
        content.runs.append(run);
    }
    replaceRange(0, textLength(), content);
}
