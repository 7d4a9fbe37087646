#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The tables of the normal pages, written down from the description of the templates: for each page
// that has tables, its table lines in order. A cell stands as its opening line's tag followed by
// CellEmpty when the cell is empty, or CellFilled when it holds something.
inline const QString CellEmpty = QStringLiteral("</td>");
inline const QString CellFilled = QStringLiteral("\u2026");

QHash<QString, QStringList> requiredTableLines();

// A page's table lines in the same form: the tables' opening and closing lines, their rows' opening and
// closing lines, and each cell's opening tag.
QStringList tableLinesOf(const QStringList &pageLines);
