#include "elementtree.h"

#include "textsource.h"

#include <algorithm>

namespace {

// Tokens between kept states: a question reads at most about this many.
constexpr int StepsBetweenPoints = 24;

} // namespace

void ElementTree::clear()
{
    m_lastPlace.reset();
    m_known.clear();
    m_kept.clear();
    m_keptValid = false;
    m_shift = 0;
    m_dirtyEnd = 0;
    m_reachedEnd = false;
}

int ElementTree::mapped(int position) const
{
    if (position < m_keepBelow)
        return position;
    return position >= m_shiftFrom ? position + m_shift : -1;
}

const TreeState &ElementTree::held(qsizetype i) const
{
    return isKept(i) ? m_kept[m_kept.size() - 1 - (i - m_known.size())] : m_known[i];
}

OpenElement ElementTree::elementAt(qsizetype i, qsizetype depth) const
{
    OpenElement element = held(i).open[depth];
    if (isKept(i)) {
        element.open = mapped(element.open);
        element.openEnd = mapped(element.openEnd);
        if ((element.open < 0 || element.openEnd < 0) && m_keptValid && depth < m_anchor.open.size())
            element = m_anchor.open[depth];
    }
    return element;
}

TreeState ElementTree::pointAt(qsizetype i) const
{
    TreeState state = held(i);
    if (isKept(i)) {
        state.position = mapped(state.position);
        for (qsizetype depth = 0; depth < state.open.size(); ++depth)
            state.open[depth] = elementAt(i, depth);
    }
    return state;
}

void ElementTree::takeKept(qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        m_known.append(pointAt(m_known.size()));
        m_kept.removeLast();
    }
}

void ElementTree::textChanged(int position, int removed, int added)
{
    m_lastPlace.reset();
    const int delta = added - removed;
    // Kept states not met again since earlier edits still wait behind those edits' end.
    bool keptBefore = !m_kept.isEmpty() && !m_keptValid;
    const int oldDirtyEnd = m_dirtyEnd >= position + removed ? m_dirtyEnd + delta : m_dirtyEnd;
    // Tokens past the last state are read again by every question: many new ones must be kept.
    if (count() == 0 || positionOf(count() - 1) <= position)
        m_reachedEnd = false;
    // A state at or before the edit read nothing the edit changed.
    qsizetype firstAfter = 0;
    for (qsizetype step = count(); step > 0; step /= 2) {
        while (firstAfter + step <= count() && positionOf(firstAfter + step - 1) <= position)
            firstAfter += step;
    }
    if (keptBefore && m_known.size() - firstAfter > m_kept.size()) {
        // More known states lie past this edit than are kept from before the earlier ones, which no read
        // has met again: the known ones are kept instead, so that the next read past the edit meets
        // them, and does not read all the way to the earlier edits. The states may no longer reach the end.
        m_kept.clear();
        m_reachedEnd = false;
        keptBefore = false;
    }
    if (keptBefore) {
        // The kept states stay those of the text before the earlier edits: known ones between them and
        // this edit come from another text, and a read that met one of them would not vouch for the rest.
        if (firstAfter < m_known.size())
            m_known.resize(firstAfter);
        else
            m_kept.resize(m_kept.size() - (firstAfter - m_known.size()));
    } else if (firstAfter < m_known.size()) {
        // The known states past the edit become kept ones, in positions before it.
        takeKept(m_kept.size());
        for (qsizetype i = m_known.size() - 1; i >= firstAfter; --i)
            m_kept.append(m_known[i]);
        m_known.resize(firstAfter);
        while (!m_kept.isEmpty() && m_kept.last().position < position + removed)
            m_kept.removeLast();
        m_keptValid = false;
        m_keepBelow = position;
        m_shiftFrom = position + removed;
        m_shift = delta;
        m_dirtyEnd = position + added;
        return;
    } else {
        takeKept(firstAfter - m_known.size());
    }
    // Kept states: the ones this edit reaches go, the rest shift once more.
    m_keptValid = false;
    while (!m_kept.isEmpty() && mapped(m_kept.last().position) < position + removed)
        m_kept.removeLast();
    m_shiftFrom = qMax(m_shiftFrom, position + removed - m_shift);
    m_keepBelow = qMin(m_keepBelow, position);
    m_shift += delta;
    m_dirtyEnd = keptBefore ? qMax(oldDirtyEnd, position + added) : position + added;
}

bool ElementTree::matchesKept(const TreeState &kept, const TreeState &state) const
{
    if (kept.open.size() != state.open.size())
        return false;
    for (qsizetype i = 0; i < kept.open.size(); ++i) {
        const OpenElement &a = kept.open[i];
        const OpenElement &b = state.open[i];
        if (mapped(a.open) != b.open || mapped(a.openEnd) != b.openEnd || a.name != b.name
            || a.foreign != b.foreign)
            return false;
    }
    return true;
}

void ElementTree::arrived(const TreeState &state, int &steps)
{
    // Inside raw text a state's place depends on where its end tag was: no state is kept there.
    if (!state.open.isEmpty() && TreeRules::holdsRawText(state.open.last()))
        return;
    const qsizetype valid = validCount();
    if (valid > 0 && state.position <= positionOf(valid - 1))
        return;
    if (m_keptValid) {
        // Past every state: the kept ones take the text's positions before a new one follows them.
        if (steps >= StepsBetweenPoints) {
            takeKept(m_kept.size());
            m_known.append(state);
            steps = 0;
        }
        return;
    }
    while (!m_kept.isEmpty() && mapped(m_kept.last().position) < state.position)
        m_kept.removeLast();
    if (!m_kept.isEmpty() && mapped(m_kept.last().position) == state.position) {
        if (state.position >= m_dirtyEnd && matchesKept(m_kept.last(), state)) {
            // The same state at the same place: from here the text is as it was.
            m_keptValid = true;
            m_anchor = state;
        } else {
            m_kept.removeLast();
            m_known.append(state);
        }
        steps = 0;
        return;
    }
    if (steps >= StepsBetweenPoints) {
        m_known.append(state);
        steps = 0;
    }
}

qsizetype ElementTree::validBefore(int position) const
{
    qsizetype valid = 0;
    const qsizetype all = validCount();
    for (qsizetype step = all; step > 0; step /= 2) {
        while (valid + step <= all && positionOf(valid + step - 1) < position)
            valid += step;
    }
    return valid;
}

ElementTree::Place ElementTree::placeAt(const TextSource &text, int position)
{
    if (m_lastPlace && m_lastPlace->first == position)
        return m_lastPlace->second;
    Place place;
    const qsizetype known = validBefore(position);
    if (known > 0)
        place.state = pointAt(known - 1);
    int steps = 0;
    while (true) {
        TreeState next = place.state;
        const MarkupToken token = TreeBuilder::step(text, next);
        if (token.kind == MarkupToken::Kind::None)
            break;
        if (next.position <= position && token.complete) {
            place.state = std::move(next);
            place.before = token;
            ++steps;
            const bool keptValidThen = m_keptValid;
            arrived(place.state, steps);
            // Met the states kept from before an edit: the read goes on from the last of them before the
            // position, as a question asked now would, not token by token through all they vouch for.
            if (!keptValidThen && m_keptValid) {
                const qsizetype valid = validBefore(position);
                if (valid > 0 && positionOf(valid - 1) > place.state.position) {
                    place.state = pointAt(valid - 1);
                    place.before = MarkupToken();
                    steps = 0;
                }
            }
            continue;
        }
        if (token.from < position)
            place.around = token;
        else
            place.after = token;
        break;
    }
    m_lastPlace.emplace(position, place);
    return place;
}

std::optional<TreeEvent> ElementTree::closing(
    const TextSource &text, const TreeState &state, qsizetype depth, int maxSteps)
{
    const OpenElement element = state.open[depth];
    TreeState current = state;
    const auto holds = [&](qsizetype i) {
        if (held(i).open.size() <= depth)
            return false;
        const OpenElement there = elementAt(i, depth);
        return there.name == element.name && there.open == element.open;
    };
    // Past the known states that still hold the element: it closes after the last of them.
    const auto jump = [&] {
        const qsizetype valid = validCount();
        const qsizetype from = validBefore(current.position + 1);
        qsizetype to = from;
        for (qsizetype step = valid - from; step > 0; step /= 2) {
            while (to + step <= valid && holds(to + step - 1))
                to += step;
        }
        if (to != from)
            current = pointAt(to - 1);
    };
    jump();
    std::optional<TreeEvent> found;
    const TreeObserver observer = [&](const TreeEvent &event) {
        if (event.kind != TreeEvent::Kind::Stray && event.depth == depth && event.element == element)
            found = event;
    };
    int steps = 0;
    int read = 0;
    while (!found) {
        const qsizetype validThen = validCount();
        const bool pastKnown = validThen == 0 || current.position >= positionOf(validThen - 1);
        const MarkupToken token = TreeBuilder::step(text, current, &observer);
        if (token.kind == MarkupToken::Kind::None || !token.complete) {
            if (!found)
                TreeBuilder::closeAtEnd(current, text.length(), observer);
            if (pastKnown) {
                m_reachedEnd = true;
                if (!m_keptValid)
                    m_kept.clear();
            }
            break;
        }
        ++steps;
        arrived(current, steps);
        if (pastKnown && maxSteps >= 0 && ++read > maxSteps && !found)
            return std::nullopt;
        if (validCount() != validThen && !found)
            jump();
    }
    return found;
}

bool ElementTree::prepare(const TextSource &text, int steps)
{
    if (prepared())
        return true;
    TreeState current = validCount() > 0 ? pointAt(validCount() - 1) : TreeState();
    int sincePoint = 0;
    for (int i = 0; i < steps; ++i) {
        const MarkupToken token = TreeBuilder::step(text, current);
        if (token.kind == MarkupToken::Kind::None || !token.complete) {
            if (!m_keptValid)
                m_kept.clear();
            m_reachedEnd = true;
            return true;
        }
        ++sincePoint;
        arrived(current, sincePoint);
        if (prepared())
            return true;
    }
    return false;
}
