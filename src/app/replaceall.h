#pragma once

#include "replacement.h"
#include "richtextformat.h"
#include "textedit.h"
#include "textsearch.h"

// What Replace All makes of a text: [from, to) of it, the stretch from the first match to the end of the
// last, becomes text.
struct ReplaceAllResult {
    int count = 0;
    int from = 0;
    int to = 0;
    QString text;
    // Each replacement, in positions of the text before them all.
    QList<TextEdit> edits;
};

// Every match of the pattern in [from, to) of the editor's text replaced; subject is its searchableText.
ReplaceAllResult replaceAll(const SearchPattern &pattern, const ReplacementTemplate &replacement,
    const QString &editorText, const QString &subject, int from, int to);

// Where a position of the text before the edits is after them: a position inside a replaced match goes to
// the end of what replaced it.
int positionAfterEdits(const QList<TextEdit> &edits, int position);

// The formats of [from, ...) after the edits, given the runs of the same stretch before them: text that
// stays keeps its own, and each replacement takes the format of the first character it replaced (of the
// one before it, where it replaced nothing), as typing there would.
QList<FormatRun> runsAfterEdits(const QList<FormatRun> &runs, int from, const QList<TextEdit> &edits);

// What the status text says after Replace All: "1 replacement", "12 replacements".
QString replacementsText(int count);
