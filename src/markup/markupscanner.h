#pragma once

#include <QString>

class TextSource;

// One piece of markup as the HTML tokenizer reads it: a tag from its "<" to just past its ">", a
// comment, a doctype or other markup declaration, or raw text (the content of script, style, …).
struct MarkupToken {
    enum class Kind { None, StartTag, EndTag, Comment, Declaration, RawText };

    Kind kind = Kind::None;
    int from = 0;
    int to = 0; // just past the token; the end of the text when it is unfinished
    QString name; // tags: lower case
    int nameFrom = 0; // tags: where the name stands in the text
    int nameTo = 0;
    bool selfClosing = false; // a start tag ending in "/>"
    bool complete = true; // false when the text ended first

    bool isTag() const { return kind == Kind::StartTag || kind == Kind::EndTag; }
    bool contains(int position) const { return from < position && position < to; }
};

// Reads markup the way the HTML tokenizer does: a "<" that cannot start markup is text, a quoted
// attribute value may hold ">", a comment runs to "-->". Reads only what the token needs.
namespace MarkupScanner {

// The first token starting at or after from, or Kind::None. In foreign content (SVG, MathML) a
// "<![CDATA[" section runs to "]]>"; elsewhere it is a declaration ending at the first ">".
MarkupToken next(const TextSource &text, int from, bool foreign = false);
// The raw text of an element named name (script, style, …) from from: up to its end tag, which the
// token does not include, or to the end of the text.
MarkupToken rawText(const TextSource &text, int from, const QString &name);
// Whether c may stand in an element or attribute name being typed.
bool isNameChar(QChar c);

} // namespace MarkupScanner
