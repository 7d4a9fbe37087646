#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One of Tidy's messages about a page, placed in the editor's text.
struct CheckMessage {
    enum class Kind { Error, Warning, Access };

    Kind kind = Kind::Warning;
    // Tidy's own, 1-based; 0 for a message about the whole page.
    int line = 0;
    int column = 0;
    // Tidy's stable name of the message, such as "MISSING_ENDTAG_FOR".
    QString code;
    QString text;
    // Where line and column point in the editor's text, and the stretch a mark of that place covers
    // (a tag, a word, a character).
    int position = 0;
    int markFrom = 0;
    int markTo = 0;

    bool operator==(const CheckMessage &other) const = default;
};

// What a check of a page found: its messages by line, or that the page is too large to check.
struct CheckResult {
    QList<CheckMessage> messages;
    bool tooLarge = false;

    qsizetype count(CheckMessage::Kind kind) const;
    bool operator==(const CheckResult &other) const = default;
};

inline qsizetype CheckResult::count(CheckMessage::Kind kind) const
{
    return std::count_if(messages.cbegin(), messages.cend(),
        [kind](const CheckMessage &message) { return message.kind == kind; });
}

Q_DECLARE_METATYPE(CheckResult)
