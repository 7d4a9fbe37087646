#pragma once

#include <QStringList>

class ElementTree;
class HtmlVocabulary;
class TextSource;

// What may be completed at the caret: a name or value being typed, from where it starts, and the
// names the standard offers there, those that begin with what is typed.
struct CompletionContext {
    enum class Kind { None, ElementName, EndTagName, AttributeName, AttributeValue, CharacterReference };

    Kind kind = Kind::None;
    int from = 0; // where the typed part starts; it ends at the caret
    QString typed;
    QString element; // attribute names and values: the element of the tag
    QString attribute; // values: the attribute
    bool quoted = true; // values: inside quotes
    QStringList openElements; // end tags: the open elements, innermost first

    // The context at the caret.
    static CompletionContext at(ElementTree &tree, const TextSource &text, int caret);
    // What is offered, in order: for an end tag the open elements first, else the standard's names.
    QStringList candidates(const HtmlVocabulary &html) const;
    // What replaces the typed part when choice is taken, and where the caret goes in it.
    QString insertion(const QString &choice, int *caretInInsertion) const;
};
