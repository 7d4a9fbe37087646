#pragma once

#include <QByteArray>

// The encoding a page names in its first 1024 bytes, looked for as browsers do before they decode:
// <meta charset="…">, or <meta http-equiv="Content-Type" content="…; charset=…">, outside comments.
// Empty when the page names none.
QByteArray declaredCharset(QByteArrayView page);
