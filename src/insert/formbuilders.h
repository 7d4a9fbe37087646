#pragma once

#include <QString>
#include <QStringList>

// The form field texts; every field is copied as typed.

// The input element; the types "Checkbox" and "Radio" (exactly) also get the text and an end tag.
QString inputText(const QString &type, const QString &name, const QString &value, const QString &text);
bool inputTypeHasText(const QString &type);

enum class SelectKind { List, Combo };
// The select element with one "<option>" line per item; a combo has no size.
QString selectText(SelectKind kind, const QString &name, const QString &size, const QStringList &items);
QString textAreaText(const QString &name, const QString &rows, const QString &cols, const QString &text);

enum class LegendAlign { Right, Left };
// The field set's start tag and its legend; the field set is left open for its fields.
QString fieldSetText(LegendAlign align, const QString &legend);
