#pragma once

#include <QString>

#include <optional>
#include <utility>

class ElementTree;
class TextSource;

// The tag at a place of the text and its partner, as the editor marks them.
struct TagMatch {
    enum class Kind {
        None, // no tag there
        Matched, // a start tag and its end tag
        Implied, // a start tag whose element closes without its end tag, as the standard allows
        Void, // a start tag that opens no element, or one that is closed at once
        Unclosed, // a start tag whose element is never closed though the standard requires it
        Stray, // an end tag that closes no element
        Pending, // not known yet: finding it would read too much now
    };
    Kind kind = Kind::None;
    int tagFrom = 0;
    int tagTo = 0;
    int partnerFrom = -1; // Matched only
    int partnerTo = -1;
    // Where the names stand in the tag and its partner.
    int nameFrom = 0;
    int nameTo = 0;
    int partnerNameFrom = -1;
    int partnerNameTo = -1;
};

// One replacement that renames a tag and its partner together.
struct LinkedRename {
    int from = 0;
    int to = 0;
    QString text;
    int caret = 0; // where the caret goes after it
};

// Questions about elements that the editor's commands ask, answered from an element tree.
namespace TagMatcher {

// The tag that holds the position or touches it. maxSteps bounds the tokens read past what is known.
TagMatch matchAt(ElementTree &tree, const TextSource &text, int position, int maxSteps = -1);
// The name of the innermost element still open at the position, which an end tag typed there closes;
// empty when none is, or when the position is inside a comment, a tag or raw text.
QString closingNameAt(ElementTree &tree, const TextSource &text, int position);
// The smallest element, tags included, that holds [from, to) and is larger; none when there is none.
std::optional<std::pair<int, int>> elementAround(ElementTree &tree, const TextSource &text, int from, int to);

// The edit at the caret, inside the name of a matched tag, that renames its partner too: inserted put
// at the caret, or the character before it (backward) or after it removed. None when the caret is not
// in such a name, the name would be empty or no longer a name, or the two tags lie further apart than
// longest characters.
std::optional<LinkedRename> linkedRename(const TagMatch &match, const TextSource &text, int caret,
    const QString &inserted, bool backward, int longest);

} // namespace TagMatcher
