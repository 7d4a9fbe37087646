#pragma once

#include <QStringList>

// A small checker of the HTML our pages use: tags, quoted attributes, entities, and nesting as a
// browser's parser sees it, with the end tags that HTML lets a page leave out.
// Returns one line for each problem a browser would report; none for a sound page.
QStringList htmlProblems(const QString &page);
