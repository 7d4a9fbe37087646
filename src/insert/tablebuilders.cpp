/*
 * Assembles table and frame markup as plain text, with attribute values in double quotes and lines
 * joined by CR LF.
 */
#include "tablebuilders.h"

#include "quotedtext.h"

using QuotedText::CrLf;
using QuotedText::quoted;

QString tableText(const QString &align, const QString &border, const QString &rows, const QString &columns)
{
    QString result = QStringLiteral("<Table align=") + quoted(align) + QStringLiteral(" border=")
        + quoted(border) + u'>';
    // toInt gives 0 for text that is not a whole number; with no rows, only the opening and
    // closing table lines remain.
    const int rowCount = rows.toInt();
    const int columnCount = columns.toInt();
    for (int row = 1; row <= rowCount; ++row) {
        result += CrLf + QStringLiteral("<tr>");
        // Rows "2" and columns "3" give three header cells in the first row, then three data
        // cells.
        const QString cell = row == 1 ? QStringLiteral("<th></th>") : QStringLiteral("<td></td>");
        for (int column = 1; column <= columnCount; ++column)
            result += CrLf + cell;
        result += CrLf + QStringLiteral("</tr>");
    }
    return result + CrLf + QStringLiteral("</Table>");
}

QString framesetText(FramesetKind kind, const QStringList &divisions)
{
    const QString start
        = kind == FramesetKind::Rows ? QStringLiteral("<FRAMESET ROWS=") : QStringLiteral("<FRAMESET COLS=");
    // "20%" and "80%" become the single quoted value "20%,80%".
    return start + quoted(divisions.join(u',')) + u'>' + CrLf + QStringLiteral("</FRAMESET>");
}

QString frameSourceText(const QString &source)
{
    return QStringLiteral("<FRAME SRC=") + quoted(source) + u'>';
}
