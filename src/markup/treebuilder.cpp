/*
 * Advances a TreeState by one token: the scanner reads it, TreeRules says which open elements it
 * closes, and the stack is cut and perhaps extended to suit. Position and stack change together,
 * so a copied state can be resumed later. An observer hears of each element closed and of stray
 * end tags, but not of elements opened.
 */
#include "treebuilder.h"

#include "textsource.h"

namespace {

// Closes open[from] and all above it, top first; from equal to the stack's size closes nothing.
// matched is the index that the token closes by name, -1 for none. The stack is cut only after the
// last report, so an observer still sees it whole.
void close(TreeState &state, qsizetype from, const MarkupToken &token, qsizetype matched,
    const TreeObserver *observer)
{
    for (qsizetype i = state.open.size() - 1; i >= from; --i) {
        if (observer) {
            TreeEvent event;
            event.element = state.open[i];
            event.depth = i;
            event.token = token;
            if (i == matched)
                event.kind = TreeEvent::Kind::Matched;
            else
                event.kind = TreeRules::endTagOptional(event.element.name) ? TreeEvent::Kind::Implied
                                                                           : TreeEvent::Kind::Unclosed;
            (*observer)(event);
        }
    }
    state.open.resize(from);
}

} // namespace

MarkupToken TreeBuilder::step(const TextSource &text, TreeState &state, const TreeObserver *observer)
{
    const int length = text.length();
    if (!state.open.isEmpty() && TreeRules::holdsRawText(state.open.last())) {
        const MarkupToken raw = MarkupScanner::rawText(text, state.position, state.open.last().name);
        // Empty raw text means the end tag is next, so control falls through to read it as an
        // ordinary token.
        if (!raw.complete || raw.to > state.position) {
            state.position = raw.complete ? raw.to : length;
            return raw;
        }
    }
    const bool foreign = !state.open.isEmpty() && state.open.last().foreign;
    const MarkupToken token = MarkupScanner::next(text, state.position, foreign);
    if (token.kind == MarkupToken::Kind::None || !token.complete) {
        // A tag the text ends inside is dropped, as the tokenizer drops it.
        state.position = length;
        return token;
    }
    state.position = token.to;
    if (token.kind == MarkupToken::Kind::StartTag) {
        const QString &name = token.name;
        // A second body tag is consumed without closing or opening anything.
        if (TreeRules::ignoredWhenOpen(name)) {
            for (const OpenElement &element : std::as_const(state.open)) {
                if (element.name == name)
                    return token;
            }
        }
        // Closing comes before the parent is looked up: a div tag after an open p gets the element
        // below that p as its parent.
        close(state, TreeRules::closedByStartTag(state.open, name), token, -1, observer);
        const OpenElement *parent = state.open.isEmpty() ? nullptr : &state.open.last();
        const bool inForeign = TreeRules::opensForeign(name, parent);
        // The slash counts in foreign content only: a self-closed div stays open, a self-closed
        // path inside svg does not. A void tag has still closed what it had to, as hr does with p.
        if (inForeign ? token.selfClosing : TreeRules::isVoid(name))
            return token;
        state.open.append({ name, token.from, token.to, inForeign });
    } else if (token.kind == MarkupToken::Kind::EndTag) {
        const qsizetype target = TreeRules::closedByEndTag(state.open, token.name);
        if (target < 0) {
            if (observer) {
                TreeEvent event;
                event.kind = TreeEvent::Kind::Stray;
                event.token = token;
                (*observer)(event);
            }
            return token;
        }
        close(state, target, token, target, observer);
    }
    return token;
}

void TreeBuilder::closeAtEnd(const TreeState &state, int length, const TreeObserver &observer)
{
    // Works on a copy, so the caller's state keeps its open elements.
    TreeState rest = state;
    MarkupToken end;
    end.from = length;
    end.to = length;
    close(rest, 0, end, -1, &observer);
}
