/*
 * Finds and replaces in an editor by working on its whole text as one string. A search starts from
 * the current selection and leaves its match selected, so the selection is the only state that
 * carries from one search to the next. A single replace acts on that selection and then searches
 * on. Replace-all computes its edits on the old text first, then applies them in one pass and
 * moves the old positions along with them.
 */
#include "editorsearch.h"

#include "document.h"
#include "replaceall.h"
#include "richtextbox.h"

namespace {

// Searches from the selection's end forwards, or from its start backwards, so a selected match is
// not found again at once. The wrapped search covers the whole text and may come back to that same
// match. wrapped is written only when the first search fails, so the caller sets it to false
// beforehand.
SearchMatch nextMatch(const SearchPattern &pattern, const QString &subject, int selStart, int selEnd,
    SearchWay way, bool *wrapped)
{
    const int length = int(subject.size());
    // An empty match where the caret already is would be found again and again: past it.
    const bool caretOnly = selStart == selEnd;
    SearchMatch match;
    if (!way.backwards) {
        match = findForward(pattern, subject, selEnd, length);
        // With the caret at 4 in a text of 10, an empty match at 4 is dropped and the search
        // restarts at 5. At the end of the text nothing is left to search, which leaves the wrap
        // to decide.
        if (match.found() && caretOnly && match.length == 0 && match.start == selEnd)
            match = selEnd < length ? findForward(pattern, subject, selEnd + 1, length) : SearchMatch {};
        if (!match.found() && way.wrapAround) {
            match = findForward(pattern, subject, 0, length);
            *wrapped = match.found();
        }
    } else {
        match = findBackward(pattern, subject, selStart);
        if (match.found() && caretOnly && match.length == 0 && match.start == selStart)
            match = selStart > 0 ? findBackward(pattern, subject, selStart - 1) : SearchMatch {};
        if (!match.found() && way.wrapAround) {
            match = findBackward(pattern, subject, length);
            *wrapped = match.found();
        }
    }
    return match;
}

void select(RichTextBox &editor, int start, int length)
{
    editor.setSelStart(start);
    editor.setSelLength(length);
}

} // namespace

SearchOutcome findInEditor(RichTextBox &editor, const SearchPattern &pattern, SearchWay way)
{
    // Offsets found in this text are used as editor positions unchanged, so it must line up with
    // the editor's text character for character.
    const QString subject = searchableText(editor.Text());
    const int selStart = editor.SelStart();
    bool wrapped = false;
    const SearchMatch match
        = nextMatch(pattern, subject, selStart, selStart + editor.SelLength(), way, &wrapped);
    if (!match.found())
        return SearchOutcome::NotFound;
    select(editor, match.start, match.length);
    return wrapped ? SearchOutcome::Wrapped : SearchOutcome::Found;
}

SearchOutcome replaceInEditor(RichTextBox &editor, Document &document, const SearchPattern &pattern,
    const ReplacementTemplate &replacement, SearchWay way)
{
    const int selStart = editor.SelStart();
    const int selEnd = selStart + editor.SelLength();
    // With no selection there is nothing to replace, and the call only searches.
    if (selEnd > selStart) {
        const QString text = editor.Text();
        const SearchMatch match = matchAt(pattern, searchableText(text), selStart, selEnd);
        if (match.found()) {
            // The template is expanded against the editor's own text, not the searchable form of
            // it that the match was found in.
            const QString replacing = replacement.expand(match.match, text);
            document.replaceWithWholeTextPass([&] { editor.setSelText(replacing); });
            // Backwards, the next match lies before the replacement; forwards, after it.
            select(editor, way.backwards ? selStart : selStart + int(replacing.size()), 0);
        }
    }
    return findInEditor(editor, pattern, way);
}

int replaceAllInEditor(RichTextBox &editor, Document &document, const SearchPattern &pattern,
    const ReplacementTemplate &replacement, bool selectionOnly)
{
    const QString text = editor.Text();
    const int selStart = editor.SelStart();
    const int selEnd = selStart + editor.SelLength();
    const int from = selectionOnly ? selStart : 0;
    const int to = selectionOnly ? selEnd : int(text.size());
    const ReplaceAllResult result = replaceAll(pattern, replacement, text, searchableText(text), from, to);
    // Returns before the document is touched, so a replace-all without matches leaves no step in
    // the history.
    if (result.count == 0)
        return 0;
    const int topLine = editor.firstShownPosition();
    // The formatting runs are read while the old text is still in place, then adjusted to the
    // edits.
    const RichText content { result.text,
        runsAfterEdits(editor.richTextRange(result.from, result.to).runs, result.from, result.edits) };
    document.replaceWithWholeTextPass([&] { editor.replaceSpan(result.from, result.to, content); });
    const int newStart = positionAfterEdits(result.edits, selStart);
    // A selection that ends where a replacement ends keeps that replacement in it.
    const int newEnd = positionAfterEdits(result.edits, selEnd);
    select(editor, newStart, newEnd - newStart);
    editor.showFromPosition(positionAfterEdits(result.edits, topLine));
    return result.count;
}
