/*
 * Finds the next piece of markup in a text by hopping from "<" to "<" and choosing a reader by the
 * characters that follow. next() hands over to the tag, comment or declaration reader, each of
 * which returns a token with its range and whether its end was found. rawText() is a separate
 * entry, because the scanner keeps no state: the caller must know that it stands in raw text or
 * foreign content and say so. An unfinished token runs to the end of the text with complete set to
 * false.
 */
#include "markupscanner.h"

#include "textsource.h"

namespace {

bool isAsciiAlpha(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Folds only A to Z, one character to one, so a lowered name keeps its length and other letters
// stay as written.
QChar lower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
}

// With caseless only the text is lowered, so what must already be lower case. The length test
// keeps the loop from reading past the end.
bool startsWith(const TextSource &text, int at, QStringView what, bool caseless = false)
{
    if (at + what.size() > text.length())
        return false;
    for (qsizetype i = 0; i < what.size(); ++i) {
        const QChar c = text.at(at + int(i));
        if (caseless ? lower(c) != what[i] : c != what[i])
            return false;
    }
    return true;
}

// A search for what from from, or -1.
int find(const TextSource &text, int from, QStringView what)
{
    // Looks for the first character and compares the rest there, so what must not be empty.
    for (int at = text.indexOf(what[0], from); at >= 0; at = text.indexOf(what[0], at + 1)) {
        if (startsWith(text, at, what))
            return at;
    }
    return -1;
}

// The first ">" from bodyFrom on ends it, even one inside quotes.
MarkupToken declaration(const TextSource &text, int from, int bodyFrom, MarkupToken::Kind kind)
{
    MarkupToken token;
    token.kind = kind;
    token.from = from;
    const int close = text.indexOf(u'>', bodyFrom);
    token.complete = close >= 0;
    token.to = close >= 0 ? close + 1 : text.length();
    return token;
}

MarkupToken comment(const TextSource &text, int from)
{
    MarkupToken token;
    token.kind = MarkupToken::Kind::Comment;
    token.from = from;
    // "<!-->" and "<!--->" end at once.
    const int body = from + 4;
    // The search below starts after the opening dashes and would miss these two. With from 0, body
    // is 4: "<!-->" has its ">" at 4 and ends at 5, "<!--->" has it at 5 and ends at 6.
    if (startsWith(text, body, u">") || startsWith(text, body, u"->")) {
        token.to = text.indexOf(u'>', body) + 1;
        return token;
    }
    const int end = find(text, body, u"-->");
    token.complete = end >= 0;
    token.to = end >= 0 ? end + 3 : text.length();
    return token;
}

// A tag from from, its "<", whose name starts at nameFrom: the tokenizer's tag states.
MarkupToken tag(const TextSource &text, int from, int nameFrom, MarkupToken::Kind kind)
{
    MarkupToken token;
    token.kind = kind;
    token.from = from;
    token.nameFrom = nameFrom;
    const int length = text.length();
    int at = nameFrom;
    QString name;
    // Only a space, "/" or ">" ends the name, so any other character, even "<", becomes part of
    // it.
    while (at < length) {
        const QChar c = text.at(at);
        if (isSpace(c) || c == u'/' || c == u'>')
            break;
        name.append(lower(c));
        ++at;
    }
    token.name = name;
    token.nameTo = at;
    // Most tags hold no quotes and do not end in "/>": their end is the next ">", found without reading
    // every character of their attributes.
    const int end = text.indexOf(u'>', at);
    // A "/" before the ">" needs the slow path, which tells "<br/>" from "<a href=x/>", where the
    // slash belongs to the value and selfClosing stays false.
    if (end >= 0 && text.at(end - 1) != u'/' && text.indexOf(u'"', at, end) < 0
        && text.indexOf(u'\'', at, end) < 0) {
        token.to = end + 1;
        return token;
    }
    while (at < length) {
        QChar c = text.at(at);
        if (c == u'>') {
            token.to = at + 1;
            return token;
        }
        if (c == u'/') {
            // Set anew at each slash, so only one directly before the ">" counts: "<br/ >" is not
            // self-closing.
            token.selfClosing = at + 1 < length && text.at(at + 1) == u'>';
            ++at;
            continue;
        }
        if (isSpace(c)) {
            ++at;
            continue;
        }
        // An attribute name, then perhaps "=" and a value.
        ++at;
        // The character before this was taken whatever it is, so a leading "=" counts as part of
        // the name and each round moves on.
        while (at < length && !isSpace(c = text.at(at)) && c != u'/' && c != u'>' && c != u'=')
            ++at;
        while (at < length && isSpace(text.at(at)))
            ++at;
        // No value follows: the outer loop goes on from the next attribute, "/" or ">".
        if (at >= length || text.at(at) != u'=')
            continue;
        ++at;
        while (at < length && isSpace(text.at(at)))
            ++at;
        if (at >= length)
            break;
        c = text.at(at);
        if (c == u'"' || c == u'\'') {
            // Only the same kind of quote closes the value, so a ">" or the other quote inside is
            // passed over. Without a closing quote the tag is unfinished.
            const int close = text.indexOf(c, at + 1);
            if (close < 0)
                break;
            at = close + 1;
        } else {
            // A "/" does not end an unquoted value. In "<a b=>" the value is empty, and the outer
            // loop then ends the tag at the ">".
            while (at < length && !isSpace(c = text.at(at)) && c != u'>')
                ++at;
        }
    }
    token.complete = false;
    token.to = length;
    return token;
}

} // namespace

MarkupToken MarkupScanner::next(const TextSource &text, int from, bool foreign)
{
    const int length = text.length();
    // A "<" as the last character of the text starts nothing yet, so it gives no token rather than
    // an unfinished one.
    for (int open = text.indexOf(u'<', from); open >= 0 && open + 1 < length;
         open = text.indexOf(u'<', open + 1)) {
        const QChar c = text.at(open + 1);
        if (isAsciiAlpha(c))
            return tag(text, open, open + 1, MarkupToken::Kind::StartTag);
        if (c == u'/') {
            if (open + 2 >= length)
                break;
            const QChar d = text.at(open + 2);
            if (isAsciiAlpha(d))
                return tag(text, open, open + 2, MarkupToken::Kind::EndTag);
            if (d == u'>') // "</>" is dropped
                continue;
            // "</" before anything but a letter or ">" reads as a comment up to the next ">".
            return declaration(text, open, open + 2, MarkupToken::Kind::Comment);
        }
        if (c == u'!') {
            if (startsWith(text, open, u"<!--"))
                return comment(text, open);
            if (foreign && startsWith(text, open, u"<![CDATA[")) {
                MarkupToken token;
                token.kind = MarkupToken::Kind::Comment;
                token.from = open;
                // The search starts past the nine characters of "<![CDATA[".
                const int end = find(text, open + 9, u"]]>");
                token.complete = end >= 0;
                token.to = end >= 0 ? end + 3 : length;
                return token;
            }
            return declaration(text, open, open + 2, MarkupToken::Kind::Declaration);
        }
        if (c == u'?')
            return declaration(text, open, open + 1, MarkupToken::Kind::Comment);
    }
    // An empty token has complete set to true, so callers must test kind first.
    return {};
}

// The name must be given in lower case, as only the text is folded. When the end tag stands right
// at from, the token is empty but complete.
MarkupToken MarkupScanner::rawText(const TextSource &text, int from, const QString &name)
{
    MarkupToken token;
    token.kind = MarkupToken::Kind::RawText;
    token.from = from;
    token.to = text.length();
    const int length = text.length();
    for (int at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        // Later "<" characters have even less room for "</" and the name, so the search can stop.
        if (at + 2 + name.size() > length)
            break;
        if (text.at(at + 1) != u'/' || !startsWith(text, at + 2, name, true))
            continue;
        const int after = at + 2 + int(name.size());
        // The name must end here, so "</scripts>" does not close script. The test for the end of
        // the text comes first because the others read the character at after; a "</script" that
        // the text breaks off still counts as the end tag.
        if (after == length || isSpace(text.at(after)) || text.at(after) == u'/' || text.at(after) == u'>') {
            token.to = at;
            return token;
        }
    }
    token.complete = false;
    return token;
}

// Takes letters and digits of any script, but fewer signs than tag() accepts in a name.
bool MarkupScanner::isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}
