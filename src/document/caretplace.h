#pragma once

#include <QStringView>

// Where the caret is, as the status bar shows it: line and column, both from 1.
struct CaretPlace {
    int line = 1;
    int column = 1;

    bool operator==(const CaretPlace &) const = default;
};

// How many characters the user sees in the text: a character with its combining marks, and a pair of
// surrogates, is one.
int charactersAsSeen(QStringView text);
