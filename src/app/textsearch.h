#pragma once

#include <QRegularExpression>
#include <QString>

// How the Replace dialog and the keys that repeat a search look for their text.
struct SearchOptions {
    bool matchCase = false;
    bool wholeWords = false;
    bool regularExpression = false;

    bool operator==(const SearchOptions &) const = default;
};

// What a search looks for: the user's text, as a regular expression of its own (PCRE2, Unicode, ^ and $ at
// every line) or as literal text; whole words are those not touched by a letter, digit or underscore.
class SearchPattern {
public:
    SearchPattern() = default;
    SearchPattern(const QString &text, SearchOptions options);

    const QString &text() const { return m_text; }
    SearchOptions options() const { return m_options; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool isValid() const { return m_expression.isValid(); }
    // What is wrong with an invalid expression and where, in words for the user.
    QString errorText() const;
    const QRegularExpression &expression() const { return m_expression; }

private:
    QString m_text;
    SearchOptions m_options;
    QRegularExpression m_expression;
};

// The text a search reads: the editor's text with the stand-ins of reserved characters back to the
// characters the user sees, and byte stand-ins (and any other lone surrogate) as U+FFFD, one for one, so
// that its positions are the editor's and the expression engine reads valid text.
QString searchableText(const QString &editorText);

struct SearchMatch {
    int start = -1;
    int length = 0;
    QRegularExpressionMatch match;

    bool found() const { return start >= 0; }
    int end() const { return start + length; }
};

// The first match that starts at or after from and ends at or before limit.
SearchMatch findForward(const SearchPattern &pattern, const QString &subject, int from, int limit);
// The last match that ends at or before before and starts at or after floor.
SearchMatch findBackward(const SearchPattern &pattern, const QString &subject, int before, int floor = 0);
// The match that starts exactly at start and ends exactly at end, if the pattern matches there.
SearchMatch matchAt(const SearchPattern &pattern, const QString &subject, int start, int end);
