/*
 * Parses a replacement text once into pieces, each a literal or a group number, so that expand
 * only has to join them for each match. An empty text makes no pieces and expands to nothing,
 * which deletes the match.
 */
#include "replacement.h"

#include "clipboardtext.h"

namespace {

// Gives -1 past the end too, so the parser may look ahead without checking the length.
int digitAt(QStringView text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1;
}

} // namespace

ReplacementTemplate::ReplacementTemplate(const QString &text, bool regularExpression)
{
    if (!regularExpression) {
        addLiteral(text);
        return;
    }
    QString literal;
    // The literal gathered so far goes in first, or the pieces would lose their order.
    const auto addGroup = [&](int group) {
        addLiteral(literal);
        literal.clear();
        m_pieces.append({ {}, group });
        m_highestGroup = qMax(m_highestGroup, group);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        // Only one digit is taken: \12 is group 1 followed by the character 2.
        if (c == u'\\' && digitAt(text, i + 1) >= 0) {
            addGroup(digitAt(text, ++i));
        } else if (c == u'\\' && (next == u'n' || next == u't' || next == u'\\' || next == u'$')) {
            literal += next == u'n' ? u'\n' : next == u't' ? u'\t' : next.unicode();
            ++i;
        } else if (c == u'$' && digitAt(text, i + 1) >= 0) {
            addGroup(digitAt(text, ++i));
        } else if (c == u'$' && next == u'{' && digitAt(text, i + 2) >= 0) {
            const qsizetype close = text.indexOf(u'}', i + 2);
            bool number = false;
            // When the braces don't close or hold more than a number, as in ${1a}, number stays
            // false and the text is kept as typed.
            const int group = close < 0 ? 0 : text.mid(i + 2, close - i - 2).toInt(&number);
            if (number) {
                addGroup(group);
                i = close;
            } else {
                literal += c;
            }
        } else if (c == u'$' && next == u'$') {
            literal += c;
            ++i;
        } else {
            literal += c;
        }
    }
    addLiteral(literal);
}

void ReplacementTemplate::addLiteral(QStringView text)
{
    if (text.isEmpty())
        return;
    // The editor holds every line break as one "\n" and its reserved characters as stand-ins.
    QString held = text.toString();
    // Pairs go first; otherwise the next step would make two line breaks of each.
    held.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    held.replace(u'\r', u'\n');
    m_pieces.append({ editorTextFrom(held), -1 });
}

QString ReplacementTemplate::expand(const QRegularExpressionMatch &match, QStringView editorText) const
{
    if (m_pieces.size() == 1 && m_pieces.first().group < 0)
        return m_pieces.first().literal;
    QString text;
    for (const Piece &piece : m_pieces) {
        if (piece.group < 0) {
            // A group the pattern lacks, or one that took no part in the match, adds nothing.
            text += piece.literal;
        } else if (piece.group <= match.lastCapturedIndex() && match.capturedStart(piece.group) >= 0) {
            text += editorText.mid(match.capturedStart(piece.group), match.capturedLength(piece.group));
        }
    }
    return text;
}
