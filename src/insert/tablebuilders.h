#pragma once

#include <QString>
#include <QStringList>

// An empty table grid: the first row of header cells, the rest of data cells. Row and column counts are the
// boxes' texts, an empty box counting as none. The table is closed, so the page after it stays outside.
QString tableText(const QString &align, const QString &border, const QString &rows, const QString &columns);

enum class FramesetKind { Rows, Columns };
// The frameset with the divisions in order, joined by commas and copied as typed.
QString framesetText(FramesetKind kind, const QStringList &divisions);
QString frameSourceText(const QString &source);
