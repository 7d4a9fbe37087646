#include "lineending.h"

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

void LineEndings::replace(qsizetype first, qsizetype removed, qsizetype inserted)
{
    first = qBound(qsizetype(0), first, size());
    removed = qBound(qsizetype(0), removed, size() - first);
    LineEndings result;
    result.m_forNewLines = m_forNewLines;
    qsizetype position = 0;
    bool placed = false;
    const auto placeNewOnes = [&] {
        result.append(m_forNewLines, inserted);
        placed = true;
    };
    for (const Run &run : m_runs) {
        const qsizetype runEnd = position + run.count;
        // The part of this run before the edit, then the new breaks, then the part after the removed ones.
        result.append(run.ending, qMin(runEnd, first) - position);
        if (!placed && runEnd >= first)
            placeNewOnes();
        result.append(run.ending, runEnd - qMax(position, first + removed));
        position = runEnd;
    }
    if (!placed)
        placeNewOnes();
    // The most common ending is the file's own, chosen once: edits do not change what new lines get.
    *this = result;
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
