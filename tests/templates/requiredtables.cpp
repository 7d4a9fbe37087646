/*
 * Builds the expected table lines of the template pages and cuts a real page down to the same
 * form, so that the two lists can be compared line by line. Small helpers turn attribute texts
 * into table, row and cell lines, the layout functions join these into whole tables, and
 * requiredTableLines() files them under the template names. tableLinesOf() works from the other
 * side and replaces each cell's contents by the CellEmpty or CellFilled mark. Indentation is part
 * of the form: none for a table line, one space for a row line unless another closing is passed
 * in, two for a cell.
 */
#include "requiredtables.h"

#include <QRegularExpression>

namespace {

// Attributes stand in the order the description names them: alignment, vertical alignment, then span
// and width as each cell's description gives them, then background and nowrap.
QString table(const QString &attributes = QString())
{
    // The attributes go in as the argument, so a percent sign in them, as in width="98%", is not
    // taken for a place marker.
    return attributes.isEmpty() ? QStringLiteral("<table border=\"0\">")
                                : QStringLiteral("<table border=\"0\" %1>").arg(attributes);
}

// A filled cell ends in the ellipsis and has no closing tag, since tableLinesOf() also drops
// everything after the opening tag.
QString cell(const QString &attributes, const QString &content)
{
    return (attributes.isEmpty() ? QStringLiteral("  <td>") : QStringLiteral("  <td %1>").arg(attributes))
        + content;
}

QString empty(const QString &attributes = QString())
{
    return cell(attributes, CellEmpty);
}

QString filled(const QString &attributes = QString())
{
    return cell(attributes, CellFilled);
}

// The closing line is a parameter because indentation counts in the comparison: "One-column Body
// with Contents on Right" ends its second row with two leading spaces instead of one.
QStringList row(const QStringList &cells, const QString &closing = QStringLiteral(" </tr>"))
{
    return QStringList { QStringLiteral(" <tr>") } + cells + QStringList { closing };
}

QStringList rows(int count, const QStringList &cells)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list += row(cells);
    return list;
}

const QString TableEnd = QStringLiteral("</table>");

// The contents columns of "Two-column Body with Contents on Left" and its one-column sisters.
QStringList contentsOnLeft(const QString &heading, const QString &side, const QString &gap, bool twoColumns)
{
    QStringList secondRow { filled(QStringLiteral(R"(valign="top" width="%1")").arg(side)) };
    // The two-column row has five cells: side, gap, column, gap, column. The heading passed in for
    // that form has a colspan of 3, so the first row also comes to 1 + 1 + 3 = 5.
    if (twoColumns) {
        secondRow += { empty(R"(width="2%")"), filled(R"(valign="top" width="30%")"), empty(R"(width="2%")"),
            filled(R"(valign="top" width="30%")") };
    } else {
        // Only the one-column form repeats the caller's gap here; the two-column form has 2% gaps
        // whatever the first row uses.
        secondRow
            += { empty(QStringLiteral(R"(width="%1")").arg(gap)), filled(R"(valign="top" width="80%")") };
    }
    return QStringList { table(R"(cellpadding="0" cellspacing="8" width="98%")") }
    + row({ filled(QStringLiteral(R"(align="right" valign="top" width="%1")").arg(side)),
        empty(QStringLiteral(R"(width="%1")").arg(gap)), filled(heading) })
        + row(secondRow) + QStringList { TableEnd };
}

// Six columns over fourteen rows. The spans start in row 2: those of 9 reach row 10 and those of
// 13 reach row 14, so later rows list only the cells that the spans leave free.
QStringList twoSidebarsOneColumn()
{
    QStringList lines { table(R"(cellpadding="0" cellspacing="0" width="96%")") };
    lines += row({ empty(R"(colspan="2" width="20%")"), empty(R"(width="2%")"), filled(R"(colspan="3")") });
    lines += row({ filled(R"(align="right" width="10%")"), empty(R"(width="10%")"),
        empty(R"(width="2%" rowspan="9")"), filled(R"(valign="top" width="56%" rowspan="13")"),
        empty(R"(width="2%" rowspan="9")"), filled(R"(align="right" width="20%" rowspan="13")") });
    // The number is the row's place in the table, counted from 1. The filled cell changes sides:
    // row 3 fills the second cell, row 4 the first, and so on up to row 9.
    for (int number = 3; number <= 9; ++number) {
        lines += number % 2 ? row({ empty(R"(width="10%")"), filled(R"(width="10%")") })
                            : row({ filled(R"(align="right" width="10%")"), empty(R"(width="10%")") });
    }
    lines += row({ empty(R"(width="10%")"), empty(R"(width="10%")") });
    // The two spans of 9 are over after row 10 while the two of 13 go on, so rows 11 to 14 need 6
    // - 2 = 4 cells each.
    lines += rows(4, { empty(), empty(), empty(), empty() });
    return lines << TableEnd;
}

// The gap and the body span rows 2 to 6, so the rows below row 2 hold only the sidebar's two
// columns, with the filled cell changing sides.
QStringList staggeredSidebar()
{
    QStringList lines { table(R"(cellpadding="0" cellspacing="0" width="100%")") };
    lines += row({ empty(R"(align="right" valign="top" colspan="2" width="20%")"), empty(R"(width="3%")"),
        filled(R"(valign="bottom" width="64%")") });
    lines += row(
        { filled(R"(align="right" valign="top" width="20%")"), empty(R"(valign="top" width="20%" nowrap)"),
            empty(R"(width="3%" rowspan="5")"), filled(R"(valign="top" width="64%" rowspan="5")") });
    lines += row({ empty(), filled() });
    lines += row({ filled(), empty() });
    lines += row({ empty(), filled() });
    // Row 6 is the last one under the spans and has a single cell. The bare word is the whole
    // attribute text.
    lines += row({ empty("nowrap") });
    return lines << TableEnd;
}

// Four of the five cells in row 2 have a rowspan of 5 and reach row 6, so the four repeated rows
// hold just the middle cell.
QStringList twoColumnSidebar()
{
    QStringList lines { table(R"(width="98%")") };
    lines += row({ filled(R"(valign="top" width="60%")"), empty(R"(align="center")"),
        filled(R"(align="center" width="15%")"), empty(), empty(R"(valign="top" width="25%")") });
    lines += row({ filled(R"(width="60%" rowspan="5")"), empty(R"(align="center" width="4%" rowspan="5")"),
        filled(R"(width="15%")"), empty(R"(width="4%" rowspan="5")"),
        filled(R"(valign="top" width="25%" rowspan="5")") });
    lines += rows(4, { filled(R"(width="15%")") });
    return lines << TableEnd;
}

// Items alternate between left and right, each facing an empty partner. The first row stops after
// its item and the last ends in a cell without a width, so repeating two rows would not give these
// lines.
QStringList staggeredBody()
{
    const QString leftItem = filled(R"(align="right" width="40%")");
    const QString rightItem = filled(R"(width="40%")");
    const QString margin = empty(R"(width="10%")");
    const QString partner = empty(R"(width="40%")");
    QStringList lines { table(R"(cellpadding="0" cellspacing="8")") };
    lines += row({ margin, leftItem });
    lines += row({ margin, partner, rightItem, margin });
    lines += row({ margin, leftItem, partner, margin });
    lines += row({ margin, partner, rightItem, margin });
    lines += row({ margin, leftItem, partner, margin });
    lines += row({ margin, partner, rightItem, empty() });
    return lines << TableEnd;
}

QStringList staggeredWithContents()
{
    QStringList lines { table(R"(cellpadding="0" cellspacing="0" width="96%")") };
    lines += row({ empty(), empty(), filled(R"(align="right" valign="top" colspan="2" width="66%")"), empty(),
        empty() });
    lines += row({ empty(), empty(), empty(), empty(), empty(), empty() });
    lines += row(
        { filled(R"(valign="top" width="25%" rowspan="7")"), empty(), filled(R"(align="right" width="66%")"),
            empty(), empty(R"(rowspan="7")"), filled(R"(valign="top" width="15%" rowspan="7")") });
    // Rows 4 to 9 lie under the three spans of 7 that start in row 3, so they give only columns 2
    // to 4. Row 3 fills column 3, row 4 fills column 4, and the rows go on taking turns.
    for (int number = 4; number <= 9; ++number) {
        lines += number % 2 ? row({ empty(), filled(R"(align="right" width="66%")"), empty() })
                            : row({ empty(), empty(), filled(R"(width="66%")") });
    }
    return lines << TableEnd;
}

QStringList wideBody()
{
    QStringList lines { table(R"(width="80%")") };
    lines += row({ filled(R"(align="center" colspan="2")") });
    lines += row({ empty(R"(colspan="2")") });
    for (int section = 1; section <= 4; ++section) {
        lines += row({ filled(R"(colspan="2")") });
        // Only the first section's indent cell carries a width; the empty string gives the other
        // three a plain cell tag.
        lines += row(
            { empty(section == 1 ? QStringLiteral(R"(width="5%")") : QString()), filled(R"(width="60%")") });
    }
    return lines << TableEnd;
}

} // namespace

// The keys must match the template names letter for letter, as QHash lookups are case-sensitive.
// For a name without an entry value() gives an empty list, the same as tableLinesOf() gives for a
// page without table lines.
QHash<QString, QStringList> requiredTableLines()
{
    QHash<QString, QStringList> tables;
    tables["Centered Body"] = QStringList { table(R"(cellpadding="3" width="100%")") }
        + row({ empty(R"(align="right" valign="top" width="25%")"), filled(R"(valign="top" width="50%")"),
            empty(R"(width="25%")") })
        + QStringList { TableEnd };
    tables["Narrow, Left-aligned Body"]
        = QStringList { table(R"(cellpadding="3" cellspacing="0" width="100%")") }
        + row({ empty(R"(align="right" valign="top" width="15%")"),
            filled(R"(align="right" valign="top" width="35%")"), filled(R"(align="center" width="50%")") })
        + QStringList { TableEnd };
    tables["Narrow, Right-aligned Body"] = QStringList { table(R"(cellpadding="3" width="100%")") }
        + row({ filled(R"(align="right" valign="top" width="50%")"), filled(R"(valign="top" width="40%")"),
            empty(R"(width="10%")") })
        + QStringList { TableEnd };
    tables["One-column Body with Contents and Sidebar"]
        = QStringList { table(R"(cellpadding="6" cellspacing="0" width="100%")") }
        + row({ empty(), empty(), filled(), empty(), empty() })
        + row({ filled(R"(valign="top" width="16%")"), empty(R"(width="8")"),
            filled(R"(valign="top" width="54%")"), empty(R"(width="8")"),
            filled(R"(valign="top" width="18%" bgcolor="#000000")") })
        + QStringList { TableEnd };
    // The unit is part of the argument: the side takes 20% of the width, while the gap of 15 is in
    // pixels.
    tables["One-column Body with Contents on Left"]
        = contentsOnLeft(R"(valign="bottom" width="80%")", "20%", "15", false);
    tables["One-column Body with Contents on Right"]
        = QStringList { table(R"(cellpadding="0" cellspacing="8")") }
        + row({ empty(R"(width="15")"), filled(R"(valign="bottom" width="75%")"), empty(),
            empty(R"(width="25%")") })
        + row({ empty(R"(width="15")"), filled(R"(valign="top" width="75%")"), empty(),
                  filled(R"(valign="top" width="25%")") },
            QStringLiteral("  </tr>"))
        + QStringList { TableEnd };
    tables["One-column Body with Staggered Sidebar"] = staggeredSidebar();
    tables["One-column Body with Two Sidebars"] = twoSidebarsOneColumn();
    tables["One-column Body with Two-column Sidebar"] = twoColumnSidebar();
    tables["Three-column Body"] = QStringList { table(R"(cellpadding="0" cellspacing="0" width="90%")") }
        + row({ filled(R"(align="center" valign="top" colspan="5" width="500%")") })
        + row({ empty(R"(width="30%")"), empty(R"(width="5%")"), empty(R"(width="30%")"),
            empty(R"(width="5%")"), empty(R"(width="30%")") })
        + row({ filled(R"(valign="top" width="30%")"), empty(R"(width="5%")"),
            filled(R"(valign="top" width="30%")"), empty(R"(width="5%")"),
            filled(R"(valign="top" width="30%")") })
        + QStringList { TableEnd };
    tables["Two-column Body"] = QStringList { table(R"(cellpadding="0" cellspacing="4" width="94%")") }
        + row({ filled(R"(valign="bottom" colspan="3")") }) + row({ empty(), empty(), empty() })
        + row({ filled(R"(valign="top" width="50%")"), empty(R"(width="3%")"),
            filled(R"(valign="top" width="50%")") })
        + QStringList { TableEnd };
    tables["Two-column Body with Contents on Left"]
        = contentsOnLeft(R"(valign="bottom" colspan="3" width="60%")", "16%", "10", true);
    tables["Two-column Body with Two Sidebars"] = QStringList { table(R"(cellpadding="6" width="96%")") }
        + row({ empty(R"(width="15%")"), filled(R"(valign="top" colspan="2")"), empty(R"(width="15%")") })
        + row({ filled(R"(valign="top" width="15%")"), filled(R"(valign="top" width="30%")"),
            filled(R"(valign="top" width="30%")"), filled(R"(width="15%")") })
        + QStringList { TableEnd };
    tables["Two-column Staggered Body"] = staggeredBody();
    tables["Two-column Staggered Body with Contents and Sidebar"] = staggeredWithContents();
    tables["Wide Body With Headings"] = wideBody();
    return tables;
}

QStringList tableLinesOf(const QStringList &pageLines)
{
    // Group 1 is the tag with exactly two leading spaces, group 3 the rest of the line. A rest
    // that is just the closing tag means an empty cell; any other rest, even none at all, counts
    // as filled. The tag ends at the first closing angle bracket, so attribute values must not
    // hold one.
    static const QRegularExpression cellLine(QStringLiteral("^(  <td( [^>]*)?>)(.*)$"));
    QStringList lines;
    for (const QString &line : pageLines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("<table")) || trimmed == u"</table>" || trimmed == u"<tr>"
            || trimmed == u"</tr>") {
            // The line is stored untrimmed: trimming serves only to recognise it, and wrong
            // indentation still shows in the comparison.
            lines << line;
        } else if (trimmed.startsWith(QStringLiteral("<td"))) {
            const QRegularExpressionMatch match = cellLine.match(line);
            // A cell line out of place is kept whole, so the comparison shows it.
            lines << (match.hasMatch()
                    ? match.captured(1) + (match.captured(3) == CellEmpty ? CellEmpty : CellFilled)
                    : line);
        }
    }
    return lines;
}
