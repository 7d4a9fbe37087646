#pragma once

#include <QList>
#include <QString>

// Where the editor's document breaks a very long line into lines of its own, which no one outside the
// control sees: the document's line layout costs grow with the length of a line, so a minified page
// is held as several internal lines. A break is a line break character of the document that is not in
// the text. Positions here are the document's unless they are called real: those of the text.
class SoftBreaks {
public:
    bool isEmpty() const { return m_breaks.isEmpty(); }
    int count() const { return int(m_breaks.size()); }
    bool contains(int position) const;
    // The breaks in [from, to), in order.
    QList<int> within(int from, int to) const;

    int toReal(int position) const;
    // The document position of a real one; at a break, just after it.
    int toDocument(int realPosition) const;
    // The document position just after the real character before realEnd: the end of a range.
    int toDocumentEnd(int realEnd) const;

    // The document's [position, position + removed) became [position, position + added): the breaks in
    // the removed part are gone, and later ones move. Returns how many went.
    int documentChanged(int position, int removed, int added);
    // A break the control has just inserted at position, after documentChanged told of it.
    void inserted(int position);
    void clear() { m_breaks.clear(); }

    // The text with the breaks inside [from, from + text.size()) taken out.
    QString realText(const QString &documentText, int from) const;

    // The text as the document is to hold it, with a break wherever a line grows longer than
    // longest, where the breaks go, and where the longest line it then holds starts.
    static QString withBreaks(const QString &text, int longest, QList<int> *breaks, int *longestLineStart);
    // Where to break text[from, ...) so that its first line is at most longest long, or -1 when it is
    // short enough: after a ">" in its second half, else after a space there, else between any two
    // characters that are not a surrogate pair.
    static int breakPoint(QStringView text, int longest);

    void setBreaks(QList<int> breaks) { m_breaks = std::move(breaks); }

private:
    QList<int> m_breaks;
};
