#pragma once

#include "markupscanner.h"
#include "treerules.h"

#include <functional>

// The open elements after the tokens read so far, and where the next token is looked for.
struct TreeState {
    int position = 0;
    QList<OpenElement> open;

    bool operator==(const TreeState &) const = default;
};

// What a step did to an element or an end tag.
struct TreeEvent {
    enum class Kind {
        Matched, // closed by its own end tag, the token
        Implied, // closed by the token (or the end of the text), as the standard allows
        Unclosed, // closed by the token (or the end of the text) though its end tag is required
        Stray, // the token is an end tag that closes nothing
    };
    Kind kind = Kind::Matched;
    OpenElement element;
    qsizetype depth = -1; // the element's index among the open ones
    MarkupToken token; // Kind::None at the end of the text
};

using TreeObserver = std::function<void(const TreeEvent &)>;

// One step at a time through the tree-construction rules of TreeRules.
namespace TreeBuilder {

// Reads the next token from state's position, or the raw text of the current element, and applies it.
// Returns the token; Kind::None when the text holds no more.
MarkupToken step(const TextSource &text, TreeState &state, const TreeObserver *observer = nullptr);
// The elements still open at the end of the text close, top first.
void closeAtEnd(const TreeState &state, int length, const TreeObserver &observer);

} // namespace TreeBuilder
