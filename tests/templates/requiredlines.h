#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What each template's page must hold, written down from the description of the templates, apart
// from the page texts themselves: a wrong page text or golden file cannot pass both.
struct RequiredText {
    QString templateName;
    // Lines the page holds, in this order: exactly, or matching the expression after a leading "~".
    QStringList lines;
    // Whether the lines are the whole page from line 8 on, with nothing between them.
    bool wholeTail = false;
    // Texts found somewhere in the page, each at least as often as listed.
    QStringList fragments;
    // The last line before "</body>", for normal pages.
    QString lastBodyLine;
};

// The program folder the pages are built with in these tables.
inline const QString FixedProgramFolder = QStringLiteral("/opt/tagwright");

QList<RequiredText> requiredTexts();
