#include "tidyup.h"

#include "pagecheck.h"
#include "tidyrun.h"
#include "tidytext.h"

#include <QHash>
#include <QObject>
#include <QRegularExpression>

namespace {

// The stand-ins travel through Tidy as characters of a private-use plane, which Tidy passes on as
// they are; a page that already holds such characters is not tidied.
constexpr char32_t StandInPlane = 0xF0000;

bool holdsPlane(QStringView text, char32_t plane)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()
            && (QChar::surrogateToUcs4(text[i], text[i + 1]) & 0xFF0000) == plane)
            return true;
    }
    return false;
}

// A charset declaration's name, as written, and the head the declarations are read in.
const QRegularExpression &charsetDeclaration()
{
    static const QRegularExpression expression(QStringLiteral("(charset\\s*=\\s*[\"']?)([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return expression;
}

qsizetype headEnd(QStringView text)
{
    const qsizetype end = text.indexOf(u"</head", 0, Qt::CaseInsensitive);
    return end < 0 ? qMin<qsizetype>(text.size(), 1024) : end;
}

// Tidy writes the page in UTF-8 and says so in its charset declarations; the page is saved in its own
// encoding, so the declarations keep the name the page gave.
QString keepDeclaredCharset(const QString &page, QString tidied)
{
    const QRegularExpressionMatch declared
        = charsetDeclaration().match(QStringView(page).left(headEnd(page)));
    if (!declared.hasMatch())
        return tidied;
    const QString name = declared.captured(2);
    qsizetype at = 0;
    const qsizetype end = headEnd(tidied);
    for (;;) {
        const QRegularExpressionMatch match = charsetDeclaration().match(tidied, at);
        if (!match.hasMatch() || match.capturedStart() >= end)
            break;
        tidied.replace(match.capturedStart(2), match.capturedLength(2), name);
        at = match.capturedStart(2) + name.size();
    }
    return tidied;
}

} // namespace

std::optional<QString> tidyUpPage(const QString &text, const TidyUpOptions &options, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const bool standIns = TidyText::hasStandIns(text);
    if (standIns && holdsPlane(text, StandInPlane))
        return fail(QObject::tr("The page holds characters of the private-use plane 15 as well as bytes "
                                "that do not decode, and Tidy Up could not keep both apart."));
    const QString forTidy = standIns ? TidyText::withoutStandIns(text, StandInPlane) : text;

    TidyRun tidy;
    // Indentation and the case of attributes are among Tidy's options of more than two values.
    tidy.setInt(TidyIndentContent, options.indent ? TidyAutoState : TidyNoState);
    tidy.setInt(TidyWrapLen, qulonglong(qMax(0, options.wrap)));
    tidy.setBool(TidyUpperCaseTags, options.upperCaseNames);
    tidy.setInt(TidyUpperCaseAttrs, options.upperCaseNames ? TidyUppercaseYes : TidyUppercaseNo);
    tidy.setBool(TidyXhtmlOut, options.xhtml);
    tidy.setBool(TidyHtmlOut, !options.xhtml);
    const int status = tidy.run(forTidy.toUtf8(), false);
    if (status < 0)
        return fail(QObject::tr("HTML Tidy could not read the page."));
    if (status >= 2) {
        qsizetype errors = 0;
        for (const TidyRun::Report &report : tidy.reports())
            errors += report.level == TidyError ? 1 : 0;
        return fail(QObject::tr("HTML Tidy found %1 it cannot mend. Mend them first: Check Page shows them.")
                        .arg(countOf(errors, QObject::tr("error"), QObject::tr("errors"))));
    }
    QString tidied = QString::fromUtf8(tidy.output());
    if (tidied.isEmpty() && !text.isEmpty())
        return fail(QObject::tr("HTML Tidy gave back no page."));
    // Tidy ends its last line; a page that had no break after its last line keeps it so.
    if (!text.endsWith(u'\n') && tidied.endsWith(u'\n'))
        tidied.chop(1);
    tidied = keepDeclaredCharset(text, std::move(tidied));
    return standIns ? TidyText::withStandIns(tidied, StandInPlane) : tidied;
}

ChangedLines changedLines(QStringView before, QStringView after)
{
    // A count, not a diff: each line of the one text is matched with an equal line of the other, once.
    QHash<QStringView, qsizetype> counts;
    for (QStringView line : before.split(u'\n'))
        ++counts[line];
    ChangedLines changed;
    for (QStringView line : after.split(u'\n')) {
        auto found = counts.find(line);
        if (found != counts.end() && *found > 0)
            --*found;
        else
            ++changed.added;
    }
    for (qsizetype left : std::as_const(counts))
        changed.removed += left;
    return changed;
}
