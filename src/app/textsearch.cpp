#include "textsearch.h"

#include "standins.h"

#include <QCoreApplication>

namespace {

// The subject is made valid by searchableText: the engine need not check it again on every call.
constexpr auto Unchecked = QRegularExpression::DontCheckSubjectStringMatchOption;

QString expressionOf(const QString &text, SearchOptions options)
{
    QString expression = options.regularExpression ? text : QRegularExpression::escape(text);
    if (options.wholeWords)
        expression = QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(expression);
    return expression;
}

} // namespace

SearchPattern::SearchPattern(const QString &text, SearchOptions options)
    : m_text(text)
    , m_options(options)
{
    QRegularExpression::PatternOptions patternOptions
        = QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!options.matchCase)
        patternOptions |= QRegularExpression::CaseInsensitiveOption;
    m_expression = QRegularExpression(expressionOf(text, options), patternOptions);
    if (m_expression.isValid())
        m_expression.optimize();
}

QString SearchPattern::errorText() const
{
    if (isValid())
        return {};
    // The engine counts in the expression it was given; whole words put 8 characters before the user's.
    const qsizetype offset = m_expression.patternErrorOffset() - (m_options.wholeWords ? 8 : 0);
    return QCoreApplication::translate("SearchPattern", "Invalid regular expression: %1 at character %2.")
        .arg(m_expression.errorString())
        .arg(qBound(qsizetype(0), offset, m_text.size()) + 1);
}

QString searchableText(const QString &editorText)
{
    QString subject = StandIns::restoreReserved(editorText);
    const qsizetype size = subject.size();
    const QChar *chars = subject.constData();
    qsizetype i = 0;
    // Most pages hold no surrogate at all: they are looked at without a copy.
    while (i < size && !chars[i].isSurrogate())
        ++i;
    if (i == size)
        return subject;
    QChar *out = subject.data();
    for (; i < size; ++i) {
        if (out[i].isHighSurrogate() && i + 1 < size && out[i + 1].isLowSurrogate())
            ++i;
        else if (out[i].isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return subject;
}

SearchMatch findForward(const SearchPattern &pattern, const QString &subject, int from, int limit)
{
    if (pattern.isEmpty() || !pattern.isValid() || from > limit)
        return {};
    QRegularExpressionMatch match
        = pattern.expression().match(subject, from, QRegularExpression::NormalMatch, Unchecked);
    if (!match.hasMatch() || match.capturedEnd() > limit)
        return {};
    return { int(match.capturedStart()), int(match.capturedLength()), match };
}

SearchMatch findBackward(const SearchPattern &pattern, const QString &subject, int before, int floor)
{
    if (pattern.isEmpty() || !pattern.isValid())
        return {};
    // Matches are those a forward search finds; looking back a stretch at a time, growing, finds the
    // last one near the caret without reading the whole page.
    for (int stretch = 4096;; stretch *= 2) {
        const int from = qMax(floor, before - stretch);
        SearchMatch last;
        auto matches
            = pattern.expression().globalMatch(subject, from, QRegularExpression::NormalMatch, Unchecked);
        while (matches.hasNext()) {
            QRegularExpressionMatch match = matches.next();
            if (match.capturedEnd() > before)
                break;
            last = { int(match.capturedStart()), int(match.capturedLength()), match };
        }
        if (last.found() || from == floor)
            return last;
    }
}

SearchMatch matchAt(const SearchPattern &pattern, const QString &subject, int start, int end)
{
    if (pattern.isEmpty() || !pattern.isValid())
        return {};
    QRegularExpressionMatch match = pattern.expression().match(subject, start,
        QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption | Unchecked);
    if (!match.hasMatch() || match.capturedEnd() != end)
        return {};
    return { int(match.capturedStart()), int(match.capturedLength()), match };
}
