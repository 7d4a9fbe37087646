#include "lineending.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

QStringView textOf(LineEnding ending)
{
    switch (ending) {
    case LineEnding::CrLf:
        return u"\r\n";
    case LineEnding::Lf:
        return u"\n";
    case LineEnding::Cr:
        return u"\r";
    }
    return u"\r\n";
}

} // namespace

void LineEndings::append(LineEnding ending, qsizetype count)
{
    if (count <= 0)
        return;
    if (!m_runs.isEmpty() && m_runs.last().ending == ending)
        m_runs.last().count += count;
    else
        m_runs.append({ ending, count });
}

void LineEndings::chooseMostCommon()
{
    std::array<qsizetype, 3> counts {};
    for (const Run &run : m_runs)
        counts[size_t(run.ending)] += run.count;
    // On a tie CR LF wins, then LF: the order of the enumeration.
    m_forNewLines = LineEnding::CrLf;
    for (size_t i = 1; i < counts.size(); ++i) {
        if (counts[i] > counts[size_t(m_forNewLines)])
            m_forNewLines = LineEnding(i);
    }
}

LineEndings LineEndings::uniform(LineEnding ending)
{
    // No line is known, so each takes the ending of new lines.
    LineEndings endings;
    endings.m_forNewLines = ending;
    return endings;
}

LineEndings LineEndings::split(QString &text)
{
    LineEndings endings;
    const qsizetype length = text.size();
    QChar *data = text.data();
    qsizetype out = 0;
    for (qsizetype in = 0; in < length; ++in) {
        const QChar c = data[in];
        if (c == u'\n') {
            endings.append(LineEnding::Lf, 1);
        } else if (c == u'\r') {
            const bool pair = in + 1 < length && data[in + 1] == u'\n';
            endings.append(pair ? LineEnding::CrLf : LineEnding::Cr, 1);
            in += pair ? 1 : 0;
        } else {
            data[out++] = c;
            continue;
        }
        data[out++] = u'\n';
    }
    text.truncate(out);
    endings.chooseMostCommon();
    return endings;
}

QString LineEndings::join(QStringView editorText) const
{
    QString text;
    text.reserve(editorText.size() + size());
    qsizetype runIndex = 0;
    qsizetype usedOfRun = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = editorText.indexOf(u'\n'); i >= 0; i = editorText.indexOf(u'\n', lineStart)) {
        text += editorText.sliced(lineStart, i - lineStart);
        while (runIndex < m_runs.size() && usedOfRun == m_runs[runIndex].count) {
            ++runIndex;
            usedOfRun = 0;
        }
        if (runIndex < m_runs.size()) {
            text += textOf(m_runs[runIndex].ending);
            ++usedOfRun;
        } else {
            text += textOf(m_forNewLines);
        }
        lineStart = i + 1;
    }
    text += editorText.sliced(lineStart);
    return text;
}

QList<size_t> LineEndings::fingerprints(QStringView editorText)
{
    QList<size_t> lines;
    qsizetype lineStart = 0;
    for (qsizetype i = editorText.indexOf(u'\n'); i >= 0; i = editorText.indexOf(u'\n', lineStart)) {
        lines.append(qHash(editorText.sliced(lineStart, i - lineStart)));
        lineStart = i + 1;
    }
    lines.append(qHash(editorText.sliced(lineStart)));
    return lines;
}

LineEndings LineEndings::following(const QList<size_t> &linesBefore, QStringView editorTextNow) const
{
    const QList<size_t> linesNow = fingerprints(editorTextNow);
    const qsizetype before = linesBefore.size();
    const qsizetype now = linesNow.size();
    // Each line now, as the line it was before, or -1 for a line new to the text.
    QList<qsizetype> wasLine(now, -1);

    // The lines before and after the edited stretch are the same lines; inside it, a line is matched to
    // the first like it after the last one matched, so that lines keep their order.
    qsizetype prefix = 0;
    while (prefix < before && prefix < now && linesBefore[prefix] == linesNow[prefix]) {
        wasLine[prefix] = prefix;
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < before - prefix && suffix < now - prefix
        && linesBefore[before - 1 - suffix] == linesNow[now - 1 - suffix]) {
        wasLine[now - 1 - suffix] = before - 1 - suffix;
        ++suffix;
    }
    struct Places {
        QList<qsizetype> lines;
        qsizetype next = 0;
    };
    QHash<size_t, Places> middle;
    for (qsizetype j = prefix; j < before - suffix; ++j)
        middle[linesBefore[j]].lines.append(j);
    qsizetype lastMatched = prefix - 1;
    for (qsizetype i = prefix; i < now - suffix; ++i) {
        const auto found = middle.find(linesNow[i]);
        if (found == middle.end())
            continue;
        Places &places = *found;
        while (places.next < places.lines.size() && places.lines[places.next] <= lastMatched)
            ++places.next;
        if (places.next < places.lines.size())
            wasLine[i] = lastMatched = places.lines[places.next++];
    }

    // Between two lines found again, the changed lines take the endings of the lines that were there,
    // counted from the end: a line split by a new break keeps its ending after the new one, and lines
    // joined keep the last one's.
    qsizetype previousNow = -1;
    qsizetype previousBefore = -1;
    for (qsizetype i = 0; i <= now; ++i) {
        if (i < now && wasLine[i] < 0)
            continue;
        const qsizetype anchorBefore = i < now ? wasLine[i] : before;
        for (qsizetype k = 1; i - k > previousNow && anchorBefore - k > previousBefore; ++k)
            wasLine[i - k] = anchorBefore - k;
        previousNow = i;
        previousBefore = anchorBefore;
    }

    QList<LineEnding> known;
    known.reserve(size());
    for (const Run &run : m_runs)
        known.insert(known.size(), run.count, run.ending);
    LineEndings result;
    result.m_forNewLines = m_forNewLines;
    // The last line of the text has no break, so no ending of its own.
    for (qsizetype i = 0; i + 1 < now; ++i) {
        const qsizetype was = wasLine[i];
        result.append(was >= 0 && was < known.size() ? known[was] : m_forNewLines, 1);
    }
    return result;
}

bool LineEndings::mixed() const
{
    return std::any_of(m_runs.cbegin(), m_runs.cend(),
        [this](const Run &run) { return run.ending != m_runs.first().ending; });
}

qsizetype LineEndings::size() const
{
    qsizetype total = 0;
    for (const Run &run : m_runs)
        total += run.count;
    return total;
}

LineEnding LineEndings::at(qsizetype index) const
{
    for (const Run &run : m_runs) {
        if (index < run.count)
            return run.ending;
        index -= run.count;
    }
    return m_forNewLines;
}
