/*
 * Finds a tag's partner, the element around a selection and the edit that renames both tags,
 * starting from the parser state ElementTree gives for a position. A start tag is matched forward:
 * its element is put on the stack and the tree is asked what closes it. An end tag is matched
 * backward, by replaying it with TreeBuilder::step and watching which open element it takes off. A
 * replay needs the state before the tag, so a position just behind a tag is handled apart from one
 * before or inside it. linkedRename uses no tree, only a TagMatch that still fits the text.
 */
#include "tagmatcher.h"

#include "elementtree.h"
#include "markupscanner.h"
#include "textsource.h"

namespace {

// The tag holding the position, or starting or ending at it.
std::optional<MarkupToken> tagAt(const ElementTree::Place &place, int position)
{
    // Inside a token that token alone decides, so a comment or an unfinished tag gives nothing.
    if (place.around.kind != MarkupToken::Kind::None)
        return place.around.isTag() && place.around.complete ? std::optional(place.around) : std::nullopt;
    // Where two tags touch, the following one wins: with a start tag at [0, 3) and an end tag at
    // [3, 7), position 3 gives the end tag.
    if (place.after.isTag() && place.after.from == position && place.after.complete)
        return place.after;
    if (place.before.isTag() && place.before.to == position)
        return place.before;
    return std::nullopt;
}

// The state just after a start tag the place is at, when it opened an element.
std::optional<TreeState> afterStartTag(
    const TextSource &text, const ElementTree::Place &place, const MarkupToken &tag)
{
    TreeState state = place.state;
    // When the tag is the token before the place, the state has it applied already; stepping again
    // would apply the next token instead.
    if (place.before.from != tag.from || place.before.kind != tag.kind)
        TreeBuilder::step(text, state);
    // The top element must begin at this very tag. A void tag, a self-closed foreign one or a
    // repeated body leaves another element on top, or none.
    if (state.open.isEmpty() || state.open.last().open != tag.from)
        return std::nullopt;
    return state;
}

// Where an element ends: past its end tag, or before what closed it, less the white space before that.
int elementEnd(const TextSource &text, const TreeEvent &event)
{
    if (event.kind == TreeEvent::Kind::Matched)
        return event.token.to;
    // An li at [0, 4) holding "a" and a newline, closed by the next li tag at 6, ends at 5. The
    // walk back stops at openEnd, so the start tag is never cut into.
    int end = event.token.from;
    while (end > event.element.openEnd && text.at(end - 1).isSpace())
        --end;
    return end;
}

} // namespace

TagMatch TagMatcher::matchAt(ElementTree &tree, const TextSource &text, int position, int maxSteps)
{
    TagMatch match;
    ElementTree::Place place = tree.placeAt(text, position);
    const std::optional<MarkupToken> tag = tagAt(place, position);
    if (!tag)
        return match;
    match.tagFrom = tag->from;
    match.tagTo = tag->to;
    match.nameFrom = tag->nameFrom;
    match.nameTo = tag->nameTo;
    if (tag->kind == MarkupToken::Kind::StartTag) {
        const std::optional<TreeState> state = afterStartTag(text, place, *tag);
        if (!state) {
            match.kind = TagMatch::Kind::Void;
            return match;
        }
        // The new element is the top of the stack, hence the last index. An empty result means
        // maxSteps ran out, not that the element is unclosed.
        const std::optional<TreeEvent> closing = tree.closing(text, *state, state->open.size() - 1, maxSteps);
        if (!closing) {
            match.kind = TagMatch::Kind::Pending;
            return match;
        }
        switch (closing->kind) {
        case TreeEvent::Kind::Matched:
            match.kind = TagMatch::Kind::Matched;
            match.partnerFrom = closing->token.from;
            match.partnerTo = closing->token.to;
            match.partnerNameFrom = closing->token.nameFrom;
            match.partnerNameTo = closing->token.nameTo;
            break;
        case TreeEvent::Kind::Implied:
            match.kind = TagMatch::Kind::Implied;
            break;
        default:
            match.kind = TagMatch::Kind::Unclosed;
            break;
        }
        return match;
    }
    // Just behind the end tag its element is off the stack already, so the state is taken again
    // from where the tag begins.
    if (place.before.from == tag->from && place.before.kind == tag->kind)
        place = tree.placeAt(text, tag->from);
    TreeState state = place.state;
    // Stray stands unless the step reports a match. Elements closed on the way to the partner are
    // reported too, as Implied or Unclosed, and are passed over.
    match.kind = TagMatch::Kind::Stray;
    const TreeObserver observer = [&](const TreeEvent &event) {
        if (event.kind == TreeEvent::Kind::Matched) {
            match.kind = TagMatch::Kind::Matched;
            match.partnerFrom = event.element.open;
            match.partnerTo = event.element.openEnd;
            // The name follows the "<" directly: a div opened at 10 has its name at [11, 14).
            match.partnerNameFrom = event.element.open + 1;
            match.partnerNameTo = event.element.open + 1 + int(event.element.name.size());
        }
    };
    TreeBuilder::step(text, state, &observer);
    return match;
}

QString TagMatcher::closingNameAt(ElementTree &tree, const TextSource &text, int position)
{
    const ElementTree::Place place = tree.placeAt(text, position);
    if (place.around.kind != MarkupToken::Kind::None || place.state.open.isEmpty()
        || TreeRules::holdsRawText(place.state.open.last()))
        return {};
    return place.state.open.last().name;
}

std::optional<std::pair<int, int>> TagMatcher::elementAround(
    ElementTree &tree, const TextSource &text, int from, int to)
{
    const ElementTree::Place place = tree.placeAt(text, from);
    // Strictly longer, so that asking again with the returned range moves outward instead of
    // giving the same range back.
    const auto larger
        = [&](int start, int end) { return start <= from && end >= to && end - start > to - from; };
    const std::optional<MarkupToken> tag = tagAt(place, from);
    // A start tag at the selection's start: its own element comes first.
    if (tag && tag->kind == MarkupToken::Kind::StartTag && tag->to != from) {
        // The element of a tag that starts at or around from is not on place.state's stack yet, so
        // the loop below would miss it. A tag that ends at from is left to that loop.
        const std::optional<TreeState> state = afterStartTag(text, place, *tag);
        if (!state) {
            if (larger(tag->from, tag->to))
                return std::pair(tag->from, tag->to);
        } else {
            // No step limit is given and the result is used unchecked, so this relies on an
            // unlimited search always finding an event, be it the end of the text.
            const TreeEvent closing = *tree.closing(text, *state, state->open.size() - 1);
            if (larger(tag->from, elementEnd(text, closing)))
                return std::pair(tag->from, elementEnd(text, closing));
        }
    }
    // An end tag at the selection's start: the element it closes.
    if (tag && tag->kind == MarkupToken::Kind::EndTag) {
        // This also serves an empty selection just behind an end tag, whose element is no longer
        // open and so is not met in the loop.
        const TagMatch match = matchAt(tree, text, from);
        if (match.kind == TagMatch::Kind::Matched && larger(match.partnerFrom, match.tagTo))
            return std::pair(match.partnerFrom, match.tagTo);
    }
    // From the innermost element outward, so the first range that is large enough is also the
    // smallest.
    for (qsizetype depth = place.state.open.size() - 1; depth >= 0; --depth) {
        const TreeEvent closing = *tree.closing(text, place.state, depth);
        const int start = place.state.open[depth].open;
        const int end = elementEnd(text, closing);
        if (larger(start, end))
            return std::pair(start, end);
    }
    return std::nullopt;
}

std::optional<LinkedRename> TagMatcher::linkedRename(const TagMatch &match, const TextSource &text, int caret,
    const QString &inserted, bool backward, int longest)
{
    // Both ends of the name count as inside it, so typing right before or after it renames too.
    if (match.kind != TagMatch::Kind::Matched || caret < match.nameFrom || caret > match.nameTo)
        return std::nullopt;
    const int from = qMin(match.nameFrom, match.partnerNameFrom);
    const int to = qMax(match.nameTo, match.partnerNameTo);
    if (to - from > longest)
        return std::nullopt;
    // Read from the text rather than from a token, which keeps the letter case as typed; the
    // partner takes on the same spelling.
    QString name;
    for (int i = match.nameFrom; i < match.nameTo; ++i)
        name.append(text.at(i));
    const int at = caret - match.nameFrom;
    if (!inserted.isEmpty()) {
        for (const QChar c : inserted) {
            if (!MarkupScanner::isNameChar(c))
                return std::nullopt;
        }
        name.insert(at, inserted);
    } else if (backward && at > 0) {
        name.remove(at - 1, 1);
    } else if (!backward && at < name.size()) {
        name.remove(at, 1);
    } else {
        // Nothing of the name would be removed: backward at its start, or forward at its end.
        return std::nullopt;
    }
    if (name.isEmpty() || !name[0].isLetter())
        return std::nullopt;
    // The text between the two names stays as it is; only the names change.
    const bool startFirst = match.nameFrom < match.partnerNameFrom;
    // The caret may be in either tag, so the names are put in text order before the replacement is
    // assembled.
    const int firstFrom = startFirst ? match.nameFrom : match.partnerNameFrom;
    const int firstTo = startFirst ? match.nameTo : match.partnerNameTo;
    const int secondFrom = startFirst ? match.partnerNameFrom : match.nameFrom;
    LinkedRename edit;
    edit.from = from;
    edit.to = to;
    edit.text = name;
    for (int i = firstTo; i < secondFrom; ++i)
        edit.text.append(text.at(i));
    edit.text.append(name);
    // How much one name grows or shrinks. The name before the caret's own changes by this much as
    // well, which shifts the caret when it is in the later tag.
    const int moved = int(inserted.size()) - (inserted.isEmpty() ? 1 : 0);
    const int inName = at + (inserted.isEmpty() ? (backward ? -1 : 0) : int(inserted.size()));
    // With b names at [1, 2) and [6, 7), typing "i" at 7 gives moved 1 and inName 2, so the caret
    // goes to 6 + 1 + 2 = 9, behind the second "bi".
    edit.caret = startFirst ? firstFrom + inName : match.nameFrom + moved + inName;
    return edit;
}
