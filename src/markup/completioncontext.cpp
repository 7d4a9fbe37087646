#include "completioncontext.h"

#include "elementtree.h"
#include "htmlvocabulary.h"
#include "markupscanner.h"
#include "textsource.h"

namespace {

// A tag being typed is read back this far at most.
constexpr int LongestTag = 4000;
constexpr int LongestReference = 40;

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool allNameChars(QStringView text)
{
    for (const QChar c : text) {
        if (!MarkupScanner::isNameChar(c))
            return false;
    }
    return true;
}

QString read(const TextSource &text, int from, int to)
{
    QString s;
    s.reserve(to - from);
    for (int i = from; i < to; ++i)
        s.append(text.at(i));
    return s;
}

// A character reference being typed: "&" and letters or digits up to the caret.
CompletionContext reference(const TextSource &text, int caret)
{
    CompletionContext context;
    int start = caret;
    while (start > 0 && caret - start < LongestReference && text.at(start - 1).isLetterOrNumber()
        && text.at(start - 1).unicode() < 128)
        --start;
    if (start > 0 && text.at(start - 1) == u'&') {
        context.kind = CompletionContext::Kind::CharacterReference;
        context.from = start;
        context.typed = read(text, start, caret);
    }
    return context;
}

// The start tag text [from, caret) holds, read as the tokenizer reads a tag's attributes.
CompletionContext inStartTag(const TextSource &text, int from, int caret)
{
    CompletionContext context;
    const QString tag = read(text, from, caret);
    const qsizetype length = tag.size();
    qsizetype at = 1;
    while (at < length && !isSpace(tag[at]) && tag[at] != u'/' && tag[at] != u'>')
        ++at;
    const QString element = tag.mid(1, at - 1).toLower();
    if (at == length) {
        if (allNameChars(QStringView(tag).mid(1))) {
            context.kind = CompletionContext::Kind::ElementName;
            context.from = from + 1;
            context.typed = tag.mid(1);
        }
        return context;
    }
    context.element = element;
    while (at < length) {
        const QChar c = tag[at];
        if (isSpace(c) || c == u'/') {
            ++at;
            continue;
        }
        const qsizetype nameStart = at;
        while (at < length && !isSpace(tag[at]) && tag[at] != u'/' && tag[at] != u'>' && tag[at] != u'=')
            ++at;
        if (at == length) {
            context.kind = CompletionContext::Kind::AttributeName;
            context.from = from + int(nameStart);
            context.typed = tag.mid(nameStart);
            return context;
        }
        const QString name = tag.mid(nameStart, at - nameStart).toLower();
        qsizetype afterName = at;
        while (afterName < length && isSpace(tag[afterName]))
            ++afterName;
        if (afterName == length || tag[afterName] != u'=')
            continue;
        at = afterName + 1;
        while (at < length && isSpace(tag[at]))
            ++at;
        context.attribute = name;
        if (at == length) {
            context.kind = CompletionContext::Kind::AttributeValue;
            context.from = caret;
            context.quoted = false;
            return context;
        }
        const QChar quote = tag[at];
        const bool quoted = quote == u'"' || quote == u'\'';
        const qsizetype valueStart = quoted ? at + 1 : at;
        qsizetype end = valueStart;
        while (end < length && (quoted ? tag[end] != quote : !isSpace(tag[end])))
            ++end;
        if (end == length) {
            context.kind = CompletionContext::Kind::AttributeValue;
            context.from = from + int(valueStart);
            context.typed = tag.mid(valueStart);
            context.quoted = quoted;
            return context;
        }
        at = quoted ? end + 1 : end;
    }
    // After a space, or at a tag's end: a new attribute.
    context.kind
        = isSpace(tag.back()) ? CompletionContext::Kind::AttributeName : CompletionContext::Kind::None;
    context.from = caret;
    return context;
}

} // namespace

CompletionContext CompletionContext::at(ElementTree &tree, const TextSource &text, int caret)
{
    CompletionContext none;
    const ElementTree::Place place = tree.placeAt(text, caret);
    const MarkupToken &around = place.around;
    if (!place.state.open.isEmpty() && TreeRules::holdsRawText(place.state.open.last()))
        return none;
    if (around.kind == MarkupToken::Kind::StartTag && caret - around.from <= LongestTag) {
        CompletionContext context = inStartTag(text, around.from, caret);
        if (context.kind == Kind::AttributeValue) {
            const CompletionContext entity = reference(text, caret);
            if (entity.kind != Kind::None && entity.from > context.from)
                return entity;
        }
        return context;
    }
    // "</" at the end of the text is no token yet; followed by anything but a letter, a comment.
    const bool slashAtEnd = around.kind == MarkupToken::Kind::None && caret >= 2 && text.at(caret - 2) == u'<'
        && text.at(caret - 1) == u'/';
    const bool endTagStart = around.kind == MarkupToken::Kind::EndTag
        || (around.kind == MarkupToken::Kind::Comment && text.at(around.from + 1) == u'/') || slashAtEnd;
    const int tagFrom = slashAtEnd ? caret - 2 : around.from;
    if (endTagStart && caret - tagFrom <= LongestTag) {
        const QString typed = read(text, tagFrom + 2, caret);
        if (!allNameChars(typed))
            return none;
        CompletionContext context;
        context.kind = Kind::EndTagName;
        context.from = tagFrom + 2;
        context.typed = typed;
        for (qsizetype i = place.state.open.size() - 1; i >= 0; --i) {
            if (!context.openElements.contains(place.state.open[i].name))
                context.openElements.append(place.state.open[i].name);
        }
        return context;
    }
    if (around.kind != MarkupToken::Kind::None)
        return none;
    if (caret > 0 && text.at(caret - 1) == u'<') {
        CompletionContext context;
        context.kind = Kind::ElementName;
        context.from = caret;
        return context;
    }
    return reference(text, caret);
}

QStringList CompletionContext::candidates(const HtmlVocabulary &html) const
{
    QStringList all;
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::ElementName:
        all = html.elements();
        break;
    case Kind::EndTagName:
        all = openElements;
        for (const QString &name : html.elements()) {
            if (!openElements.contains(name))
                all.append(name);
        }
        break;
    case Kind::AttributeName:
        all = html.attributesOf(element);
        break;
    case Kind::AttributeValue:
        all = html.valuesOf(element, attribute);
        break;
    case Kind::CharacterReference:
        all = html.entityNames();
        break;
    }
    // Names are matched without regard to case, references with it: &Aacute; is not &aacute;.
    const Qt::CaseSensitivity sensitivity
        = kind == Kind::CharacterReference ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QStringList offered;
    for (const QString &name : std::as_const(all)) {
        if (name.startsWith(typed, sensitivity))
            offered.append(name);
    }
    return offered;
}

QString CompletionContext::insertion(const QString &choice, int *caretInInsertion) const
{
    QString text = choice;
    switch (kind) {
    case Kind::EndTagName:
        text += u'>';
        break;
    case Kind::AttributeName:
        text += QStringLiteral("=\"\"");
        *caretInInsertion = int(text.size()) - 1;
        return text;
    case Kind::AttributeValue:
        if (!quoted)
            text = u'"' + text + u'"';
        break;
    case Kind::CharacterReference:
        text += u';';
        break;
    default:
        break;
    }
    *caretInInsertion = int(text.size());
    return text;
}
