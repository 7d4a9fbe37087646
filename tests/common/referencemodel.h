#pragma once

#include <QList>
#include <QString>

// The colouring pass written plainly over a string and an array of colours, step by step as the
// editor is meant to behave, with nothing from the editor's implementation.
struct ReferenceText {
    QString text;
    QList<quint32> colors; // one per character, blue-green-red

    void select(int start, int length, quint32 color);
};

struct ReferenceColors {
    quint32 tags = 16711680;
    quint32 comments = 32768;
};

void referenceColorTags(ReferenceText &box, int start, ReferenceColors colors);

// Whether two states show the same: the same text, and the same colour on every character but line
// breaks, whose colour is never seen.
bool sameVisibleColors(const ReferenceText &a, const ReferenceText &b);
