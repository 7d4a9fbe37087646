#pragma once

#include <QString>

#include <optional>

// How Tidy Up writes the page again.
struct TidyUpOptions {
    bool indent = true;
    // The column to wrap long lines at; 0 does not wrap.
    int wrap = 0;
    bool upperCaseNames = false;
    bool xhtml = false;

    bool operator==(const TidyUpOptions &other) const = default;
};

// The editor's text as Tidy cleans it up, its stand-ins and the charset its declarations name kept;
// nothing, and why, when Tidy will not (errors it cannot mend) or cannot.
std::optional<QString> tidyUpPage(const QString &text, const TidyUpOptions &options, QString *why = nullptr);

// How many lines the one text has that the other lacks, counted each way.
struct ChangedLines {
    qsizetype removed = 0;
    qsizetype added = 0;
};
ChangedLines changedLines(QStringView before, QStringView after);
