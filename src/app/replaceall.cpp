/*
 * Works out a Replace All without touching an editor: replaceAll builds the new text and a list of
 * edits, from which positionAfterEdits and runsAfterEdits carry positions and formats over. The
 * edits count in the old text, ascending and without overlap, and both of these rely on that
 * order.
 */
#include "replaceall.h"

#include <QCoreApplication>

#include <algorithm>

ReplaceAllResult replaceAll(const SearchPattern &pattern, const ReplacementTemplate &replacement,
    const QString &editorText, const QString &subject, int from, int to)
{
    ReplaceAllResult result;
    if (pattern.isEmpty() || !pattern.isValid())
        return result;
    // Matching starts at from but on the whole subject, so a lookbehind still sees the text before
    // from. The option skips Qt's check for valid UTF-16, so the subject must be valid already.
    auto matches = pattern.expression().globalMatch(subject, from, QRegularExpression::NormalMatch,
        QRegularExpression::DontCheckSubjectStringMatchOption);
    int copied = -1;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const int start = int(match.capturedStart());
        const int end = int(match.capturedEnd());
        // Later matches begin no earlier than this one's end, so none of them could fit before to
        // either.
        if (end > to)
            break;
        if (copied < 0) {
            result.from = copied = start;
            result.text.reserve(to - start);
        }
        // The text between matches comes from the editor's text at offsets found in the subject,
        // so the two must agree position by position.
        result.text += QStringView(editorText).mid(copied, start - copied);
        const QString replaced = replacement.expand(match, editorText);
        result.text += replaced;
        result.edits.append({ start, end - start, int(replaced.size()) });
        copied = end;
    }
    result.count = int(result.edits.size());
    // Replacing "a" by "bb" in all of "xaya" gives from 1, to 4 and the text "bbybb". Without a
    // match the stretch is empty, at from.
    result.to = result.count > 0 ? copied : from;
    if (result.count == 0)
        result.from = from;
    return result;
}

int positionAfterEdits(const QList<TextEdit> &edits, int position)
{
    // The first edit that ends after the position.
    const auto after = std::upper_bound(edits.cbegin(), edits.cend(), position,
        [](int value, const TextEdit &edit) { return value < edit.position + edit.removed; });
    // With one edit at 2 that turns 3 characters into 1, position 10 becomes 8 and position 3,
    // inside the match, becomes 3, the replacement's end. Position 2, at its start, stays.
    int shift = 0;
    for (auto it = edits.cbegin(); it != after; ++it)
        shift += it->added - it->removed;
    if (after != edits.cend() && after->position < position)
        return after->position + shift + after->added;
    return position + shift;
}

namespace {

// Appends length characters of the format to runs, joining equal neighbours.
void appendRun(QList<FormatRun> &runs, FormatRun format, int length)
{
    if (length <= 0)
        return;
    if (!runs.isEmpty() && runs.last().sameFormat(format)) {
        runs.last().length += length;
        return;
    }
    format.length = length;
    runs.append(std::move(format));
}

} // namespace

QList<FormatRun> runsAfterEdits(const QList<FormatRun> &runs, int from, const QList<TextEdit> &edits)
{
    QList<FormatRun> result;
    if (runs.isEmpty())
        return result;
    qsizetype run = 0;
    int runStart = from; // where runs[run] begins
    // Copies the old formats of [position, end), moving through the runs.
    int position = from;
    // Moves run, runStart and position forward only, which is why the edits must come in ascending
    // order.
    const auto copyTo = [&](int end) {
        while (position < end && run < runs.size()) {
            const int runEnd = runStart + runs[run].length;
            const int stop = qMin(end, runEnd);
            appendRun(result, runs[run], stop - position);
            position = stop;
            if (position == runEnd) {
                runStart = runEnd;
                ++run;
            }
        }
        position = qMax(position, end);
    };
    // Looks ahead from the current run without moving it; a position past the last run gets the
    // last run's format.
    const auto formatAt = [&](int at) {
        qsizetype i = run;
        int start = runStart;
        while (i + 1 < runs.size() && start + runs[i].length <= at) {
            start += runs[i].length;
            ++i;
        }
        return runs[i];
    };
    // Runs of 3 bold and 4 plain from 0, with 5 characters replacing the 2 at position 2, give 7
    // bold and 3 plain: the replacement starts in the bold run and joins it.
    for (const TextEdit &edit : edits) {
        copyTo(edit.position);
        // Of the replaced text, or of the one before an insertion.
        FormatRun format = edit.removed > 0 || edit.position == from ? formatAt(edit.position)
            : !result.isEmpty()                                      ? result.last()
                                                                     : formatAt(edit.position);
        appendRun(result, std::move(format), edit.added);
        // Past the replaced text, without copying it.
        const int end = edit.position + edit.removed;
        while (run < runs.size() && runStart + runs[run].length <= end) {
            runStart += runs[run].length;
            ++run;
        }
        position = end;
    }
    // The old stretch's end, so that the last call copies what follows the last edit.
    int total = from;
    for (const FormatRun &each : runs)
        total += each.length;
    copyTo(total);
    return result;
}

QString replacementsText(int count)
{
    return count == 1 ? QCoreApplication::translate("ReplaceAll", "1 replacement")
                      : QCoreApplication::translate("ReplaceAll", "%1 replacements").arg(count);
}
