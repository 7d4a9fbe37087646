#pragma once

#include <QList>
#include <QString>

// An element open at some place of the text.
struct OpenElement {
    QString name; // lower case
    int open = 0; // its start tag's "<"
    int openEnd = 0; // just past its start tag
    bool foreign = false; // SVG or MathML content

    bool operator==(const OpenElement &) const = default;
};

// The HTML standard's tree-construction rules for which elements a tag closes, reduced to the stack of
// open elements: no implied start tags, no reparenting. Each answer is an index into open: the elements
// from it to the top close; open.size() when none does.
namespace TreeRules {

// The elements a start tag named name closes before it opens.
qsizetype closedByStartTag(const QList<OpenElement> &open, const QString &name);
// The element an end tag named name closes, with everything above it, or -1 when it closes none.
qsizetype closedByEndTag(const QList<OpenElement> &open, const QString &name);
// Whether an element's end tag may be left out, the element being closed by what follows.
bool endTagOptional(const QString &name);
// Whether a start tag opens no element: never closed, nothing inside.
bool isVoid(const QString &name);
// Whether the content of the element is raw text, read to its end tag (script, style, textarea, …).
bool holdsRawText(const OpenElement &element);
// Whether an element of this name opened inside parent (or at the top when there is none) is foreign.
bool opensForeign(const QString &name, const OpenElement *parent);
// A start tag that the tree ignores when an element of its name is open already (html, body).
bool ignoredWhenOpen(const QString &name);

} // namespace TreeRules
