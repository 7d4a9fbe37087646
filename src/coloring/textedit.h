#pragma once

// A change of a text: [position, position + removed) of the old text became [position, position + added).
struct TextEdit {
    int position = 0;
    int removed = 0;
    int added = 0;

    bool operator==(const TextEdit &) const = default;
};

// The change as the lengths of the text before and after it tell it: an editor may count its final line
// break in a change, and one the lengths cannot account for is taken as a change of the whole text.
TextEdit editBetween(int oldLength, int newLength, int position, int removed, int added);
