#pragma once

#include <QList>
#include <QRegularExpressionMatch>
#include <QString>

// A replacement text. With regular expressions \0 to \9 and $0 to $9 (and ${10} on) stand for what the
// match and its groups captured, \n for a line break and \t for a tab, \\ and \$ (or $$) for the character
// itself; any other text, and all of it without regular expressions, is taken as it stands.
class ReplacementTemplate {
public:
    ReplacementTemplate(const QString &text, bool regularExpression);

    // The text that replaces the match, in the editor's form: what the groups captured is read from the
    // editor's own text, so that every stand-in stays what it was.
    QString expand(const QRegularExpressionMatch &match, QStringView editorText) const;
    // The highest group the text refers to, or -1.
    int highestGroup() const { return m_highestGroup; }

private:
    struct Piece {
        QString literal;
        int group = -1;
    };
    void addLiteral(QStringView text);

    QList<Piece> m_pieces;
    int m_highestGroup = -1;
};
