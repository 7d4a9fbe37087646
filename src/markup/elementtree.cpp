#include "elementtree.h"

#include "textsource.h"

#include <algorithm>

namespace {

// Tokens between kept states: a question reads at most about this many.
constexpr int StepsBetweenPoints = 48;

} // namespace

void ElementTree::clear()
{
    m_points.clear();
    m_valid = 0;
    m_mapped = 0;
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

OpenElement ElementTree::elementAt(qsizetype i, qsizetype depth) const
{
    OpenElement element = m_points[i].open[depth];
    if (i >= m_mapped) {
        element.open = mapped(element.open);
        element.openEnd = mapped(element.openEnd);
        if ((element.open < 0 || element.openEnd < 0) && i < m_valid && depth < m_anchor.open.size())
            element = m_anchor.open[depth];
    }
    return element;
}

TreeState ElementTree::pointAt(qsizetype i) const
{
    TreeState state = m_points[i];
    if (i >= m_mapped) {
        state.position = mapped(state.position);
        for (qsizetype depth = 0; depth < state.open.size(); ++depth)
            state.open[depth] = elementAt(i, depth);
    }
    return state;
}

void ElementTree::materialize(qsizetype to)
{
    for (; m_mapped < to; ++m_mapped)
        m_points[m_mapped] = pointAt(m_mapped);
}

void ElementTree::textChanged(int position, int removed, int added)
{
    const int delta = added - removed;
    // Kept states not met again since earlier edits still wait behind those edits' end.
    const bool keptBefore = m_valid < m_points.size();
    const int oldDirtyEnd = m_dirtyEnd >= position + removed ? m_dirtyEnd + delta : m_dirtyEnd;
    // Tokens past the last state are read again by every question: many new ones must be kept.
    if (m_points.isEmpty() || positionOf(m_points.size() - 1) <= position)
        m_reachedEnd = false;
    // A state at or before the edit read nothing the edit changed.
    qsizetype firstAfter = 0;
    for (qsizetype step = m_points.size(); step > 0; step /= 2) {
        while (firstAfter + step <= m_points.size() && positionOf(firstAfter + step - 1) <= position)
            firstAfter += step;
    }
    if (keptBefore) {
        // The kept states stay those of the text before the earlier edits: known ones between them and
        // this edit come from another text, and a read that met one of them would not vouch for the rest.
        const qsizetype stillValid = qMin(firstAfter, m_valid);
        m_points.remove(stillValid, qMax(firstAfter, m_valid) - stillValid);
        m_valid = stillValid;
        m_mapped = stillValid;
    } else {
        materialize(firstAfter < m_mapped ? m_points.size() : firstAfter);
        m_valid = firstAfter;
        const bool fresh = m_mapped >= m_points.size();
        m_mapped = m_valid;
        if (fresh) {
            // The known states past the edit become kept ones, in positions before it.
            qsizetype inside = m_valid;
            while (inside < m_points.size() && m_points[inside].position < position + removed)
                ++inside;
            m_points.remove(m_valid, inside - m_valid);
            m_keepBelow = position;
            m_shiftFrom = position + removed;
            m_shift = delta;
            m_dirtyEnd = position + added;
            return;
        }
    }
    qsizetype inside = m_valid;
    // Kept states from earlier edits: the ones this edit reaches go, the rest shift once more.
    while (inside < m_points.size() && mapped(m_points[inside].position) < position + removed)
        ++inside;
    m_points.remove(m_valid, inside - m_valid);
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
    if (m_valid > 0 && state.position <= positionOf(m_valid - 1))
        return;
    // Past the known states every kept one is unverified, held in old positions from m_valid on.
    qsizetype passed = m_valid;
    while (passed < m_points.size() && mapped(m_points[passed].position) < state.position)
        ++passed;
    m_points.remove(m_valid, passed - m_valid);
    if (m_valid < m_points.size() && mapped(m_points[m_valid].position) == state.position) {
        if (state.position >= m_dirtyEnd && matchesKept(m_points[m_valid], state)) {
            // The same state at the same place: from here the text is as it was.
            m_valid = m_points.size();
            m_anchor = state;
        } else {
            m_points[m_valid++] = state;
            m_mapped = m_valid;
        }
        steps = 0;
        return;
    }
    if (steps >= StepsBetweenPoints) {
        // Past every kept state: they take the text's positions before a new one follows them.
        materialize(m_valid);
        m_points.insert(m_valid++, state);
        m_mapped = m_valid;
        steps = 0;
    }
}

qsizetype ElementTree::lastKnownBefore(int position) const
{
    qsizetype count = 0;
    for (qsizetype step = m_valid; step > 0; step /= 2) {
        while (count + step <= m_valid && positionOf(count + step - 1) < position)
            count += step;
    }
    return count - 1;
}

ElementTree::Place ElementTree::placeAt(const TextSource &text, int position)
{
    Place place;
    const qsizetype known = lastKnownBefore(position);
    if (known >= 0)
        place.state = pointAt(known);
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
            arrived(place.state, steps);
            continue;
        }
        if (token.from < position)
            place.around = token;
        else
            place.after = token;
        break;
    }
    return place;
}

std::optional<TreeEvent> ElementTree::closing(
    const TextSource &text, const TreeState &state, qsizetype depth, int maxSteps)
{
    const OpenElement element = state.open[depth];
    TreeState current = state;
    const auto holds = [&](qsizetype i) {
        if (m_points[i].open.size() <= depth)
            return false;
        const OpenElement there = elementAt(i, depth);
        return there.name == element.name && there.open == element.open;
    };
    // Past the known states that still hold the element: it closes after the last of them.
    const auto jump = [&] {
        qsizetype from = 0;
        for (qsizetype step = m_valid; step > 0; step /= 2) {
            while (from + step <= m_valid && positionOf(from + step - 1) <= current.position)
                from += step;
        }
        qsizetype to = from;
        for (qsizetype step = m_valid - from; step > 0; step /= 2) {
            while (to + step <= m_valid && holds(to + step - 1))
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
        const qsizetype validBefore = m_valid;
        const bool pastKnown = m_valid == 0 || current.position >= positionOf(m_valid - 1);
        const MarkupToken token = TreeBuilder::step(text, current, &observer);
        if (token.kind == MarkupToken::Kind::None || !token.complete) {
            if (!found)
                TreeBuilder::closeAtEnd(current, text.length(), observer);
            if (pastKnown)
                m_reachedEnd = true;
            break;
        }
        ++steps;
        arrived(current, steps);
        if (pastKnown && maxSteps >= 0 && ++read > maxSteps && !found)
            return std::nullopt;
        if (m_valid != validBefore && !found)
            jump();
    }
    return found;
}

bool ElementTree::prepare(const TextSource &text, int steps)
{
    if (prepared())
        return true;
    TreeState current = m_valid > 0 ? pointAt(m_valid - 1) : TreeState();
    int sincePoint = 0;
    for (int i = 0; i < steps; ++i) {
        const MarkupToken token = TreeBuilder::step(text, current);
        if (token.kind == MarkupToken::Kind::None || !token.complete) {
            m_points.resize(m_valid);
            m_reachedEnd = true;
            return true;
        }
        ++sincePoint;
        arrived(current, sincePoint);
        if (m_valid == m_points.size() && m_reachedEnd)
            return true;
    }
    return false;
}
