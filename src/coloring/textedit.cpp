/*
 * Clamps a reported edit to the old text and derives its added length from the two text lengths.
 */
#include "textedit.h"

#include <QtGlobal>

TextEdit editBetween(int oldLength, int newLength, int position, int removed, int added)
{
    const int p = qBound(0, position, oldLength);
    const int r = qBound(0, removed, oldLength - p);
    // Going from 10 to 12 characters with 3 removed gives 5 added.
    const int n = newLength - oldLength + r;
    if (n < 0 || added < 0)
        return { 0, oldLength, newLength };
    return { p, r, n };
}
