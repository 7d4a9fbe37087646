#pragma once

#include <QString>

#include <optional>

// The texts of the Insert menu's own items, apart from the dialogs.

// The script that writes the visitor's host name and address: eight lines joined by CR LF.
QString ipScriptText();
QString commentText(const QString &answer);

// The answer to a number prompt as a 16-bit integer: blanks around it ignored, a fraction rounded to the
// nearest integer with a half going to the even neighbour. Nothing for an empty, non-numeric or
// out-of-range answer.
std::optional<qint16> promptedNumber(const QString &answer);
// Why such an answer gives no number, told in the status text with what the item would have inserted
// ("height"); empty when it gives one.
QString numberRefusal(const QString &what, const QString &answer);
// The attribute word ("Height=", …) and the number in double quotes.
QString numberAttributeText(const QString &word, qint16 number);

// The colour as browsers read it: "bgcolor=" and "#rrggbb" in double quotes.
QString bgcolorText(int red, int green, int blue);
