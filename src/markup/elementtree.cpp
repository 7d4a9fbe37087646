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

void ElementTree::textChanged(int position, int removed, int added)
{
    const int delta = added - removed;
    // Tokens past the last state are read again by every question: many new ones must be kept.
    const int last = m_points.isEmpty() ? -1
        : m_valid == m_points.size()    ? m_points.last().position
                                        : mapped(m_points.last().position);
    if (last <= position)
        m_reachedEnd = false;
    // A state at or before the edit read nothing the edit changed.
    const auto firstAfter = std::partition_point(m_points.cbegin(), m_points.cbegin() + m_valid,
        [position](const TreeState &state) { return state.position <= position; });
    const qsizetype stillValid = firstAfter - m_points.cbegin();
    if (m_valid == m_points.size()) {
        // The known states past the edit become kept ones, in positions before it.
        m_keepBelow = position;
        m_shiftFrom = position + removed;
        m_shift = delta;
        m_dirtyEnd = position + added;
        m_valid = stillValid;
        qsizetype inside = m_valid;
        while (inside < m_points.size() && m_points[inside].position < position + removed)
            ++inside;
        m_points.remove(m_valid, inside - m_valid);
        return;
    }
    // Kept states from an earlier edit: the ones this edit reaches go, the rest shift once more.
    m_points.remove(stillValid, m_valid - stillValid);
    m_valid = stillValid;
    qsizetype inside = m_valid;
    while (inside < m_points.size() && mapped(m_points[inside].position) < position + removed)
        ++inside;
    m_points.remove(m_valid, inside - m_valid);
    const int oldDirtyEnd = m_dirtyEnd >= position + removed ? m_dirtyEnd + delta : m_dirtyEnd;
    m_shiftFrom = qMax(m_shiftFrom, position + removed - m_shift);
    m_keepBelow = qMin(m_keepBelow, position);
    m_shift += delta;
    m_dirtyEnd = qMax(oldDirtyEnd, position + added);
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
    if (m_valid > 0 && state.position <= m_points[m_valid - 1].position)
        return;
    qsizetype passed = m_valid;
    while (passed < m_points.size() && mapped(m_points[passed].position) < state.position)
        ++passed;
    m_points.remove(m_valid, passed - m_valid);
    if (m_valid < m_points.size() && mapped(m_points[m_valid].position) == state.position) {
        if (state.position >= m_dirtyEnd && matchesKept(m_points[m_valid], state)) {
            // The same state at the same place: from here the text is as it was.
            for (qsizetype i = m_valid; i < m_points.size(); ++i) {
                TreeState &kept = m_points[i];
                kept.position = mapped(kept.position);
                for (OpenElement &element : kept.open) {
                    element.open = mapped(element.open);
                    element.openEnd = mapped(element.openEnd);
                }
            }
            m_valid = m_points.size();
        } else {
            m_points[m_valid++] = state;
        }
        steps = 0;
        return;
    }
    if (steps >= StepsBetweenPoints) {
        m_points.insert(m_valid++, state);
        steps = 0;
    }
}

qsizetype ElementTree::lastKnownBefore(int position) const
{
    const auto after = std::partition_point(m_points.cbegin(), m_points.cbegin() + m_valid,
        [position](const TreeState &state) { return state.position < position; });
    return (after - m_points.cbegin()) - 1;
}

ElementTree::Place ElementTree::placeAt(const TextSource &text, int position)
{
    Place place;
    const qsizetype known = lastKnownBefore(position);
    if (known >= 0)
        place.state = m_points[known];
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
    const auto holds = [&](const TreeState &s) { return s.open.size() > depth && s.open[depth] == element; };
    // Past the known states that still hold the element: it closes after the last of them.
    const auto jump = [&] {
        const auto from = std::partition_point(m_points.cbegin(), m_points.cbegin() + m_valid,
            [&](const TreeState &s) { return s.position <= current.position; });
        const auto to = std::partition_point(from, m_points.cbegin() + m_valid, holds);
        if (to != from)
            current = *(to - 1);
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
        const bool pastKnown = m_valid == 0 || current.position >= m_points[m_valid - 1].position;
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
    TreeState current = m_valid > 0 ? m_points[m_valid - 1] : TreeState();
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
