#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The editor's text as Tidy reads it, in UTF-8, and the way back from Tidy's lines and columns to
// positions in that text. Tidy counts a line break at "\n", "\r\n" and a lone "\r", a column for each
// character but the control characters it drops and a byte-order mark that opens the text; the editor's
// stand-ins for bytes that do not decode (lone surrogates) reach Tidy as U+FFFD, one character each.
class TidyText {
public:
    explicit TidyText(const QString &text);

    const QByteArray &utf8() const { return m_utf8; }
    // The position Tidy's 1-based line and column name; the line's end when the column lies beyond it,
    // the text's end for a line beyond the last, 0 for no line.
    int positionOf(int line, int column) const;
    // The stretch a mark of the place at position covers: a tag to its ">" on the same line, a word to its
    // end, else the one character there (or the one before at the end of a line).
    static std::pair<int, int> markAround(QStringView text, int position);

    // The text with its stand-ins as one character each that Tidy passes through, and back.
    static QString withoutStandIns(const QString &text, char32_t firstStandIn);
    static QString withStandIns(const QString &text, char32_t firstStandIn);
    static bool hasStandIns(QStringView text);

private:
    QString m_text;
    QByteArray m_utf8;
    QList<int> m_lineStarts;
};
