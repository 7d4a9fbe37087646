#pragma once

#include <QList>
#include <QString>

#include <optional>

// Where the elements of a page are, both in its text and in the document a browser builds from it: the
// page is parsed by the HTML standard's own rules of tree building (implied elements, implied ends,
// misnested tags), so that an element's place in the tree is the browser's. Widget-free, for any text.
class PageMap {
public:
    struct Element {
        QString name; // lower case
        // Where the element is in the tree: its index among the element children of each ancestor, from
        // the root element down; the root element's path is empty.
        QList<int> path;
        // [start, end) of the text it covers: from the "<" of its start tag to just past its end tag, or
        // to where it ends without one; an element the parser implied covers what it holds.
        int start = 0;
        int end = 0;
        // Its start is a tag of the text; false for one the parser implied or made again.
        bool tagged = false;
        int parent = -1; // its index in the map, -1 for the root element
        int childCount = 0; // its element children, as the browser's tree holds them
        // Parts of the tree a browser does not build as the parser does (a template's contents) are not
        // mapped.
        bool mapped = true;
    };

    // The map of a text as the editor holds it; positions are the text's.
    static PageMap of(const QString &text);

    const QList<Element> &elements() const { return m_elements; }
    // The innermost element that holds position, as the browser's tree nests them.
    std::optional<int> elementAt(int position) const;
    // The element at a place in the tree, or nothing.
    std::optional<int> elementAtPath(const QList<int> &path) const;
    // Where the caret goes for an element: its start tag, or, for one the parser implied, the nearest
    // element with a tag below it or above it.
    std::optional<int> caretFor(int element) const;

    // What a browser's document must agree with for an element to be the one meant: the names of the
    // elements on its path, root first, and how many element children each of them has.
    struct Check {
        QStringList names;
        QList<int> childCounts;

        bool operator==(const Check &) const = default;
    };
    Check checkFor(int element) const;

private:
    QList<Element> m_elements;
};
