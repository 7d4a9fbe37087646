#pragma once

#include "replacement.h"
#include "textsearch.h"

class Document;
class RichTextBox;

// What one search of the editor is to do besides the pattern.
struct SearchWay {
    bool backwards = false;
    bool wrapAround = false;
};

enum class SearchOutcome { Found, Wrapped, NotFound };

// Selects the next match after the selection (before it, backwards), wrapping around to the other end
// of the text when asked.
SearchOutcome findInEditor(RichTextBox &editor, const SearchPattern &pattern, SearchWay way);

// When the selection is a match, replaces it and searches on from there; otherwise only searches.
SearchOutcome replaceInEditor(RichTextBox &editor, Document &document, const SearchPattern &pattern,
    const ReplacementTemplate &replacement, SearchWay way);

// Replaces every match in the text, or in the selection only, as one edit: one step of the history. The
// caret, the selection and the line at the top of the view stay where they were in the text. Returns the
// number of replacements.
int replaceAllInEditor(RichTextBox &editor, Document &document, const SearchPattern &pattern,
    const ReplacementTemplate &replacement, bool selectionOnly);
