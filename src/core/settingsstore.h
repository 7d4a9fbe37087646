#pragma once

#include <QString>

#include <array>

// The file's twelve lines, in file order.
using SettingsLines = std::array<QString, 12>;

// The user's preferences, filled once at start-up from the settings file.
struct SettingsStore {
    bool ShowStartUpScreen = true;
    bool ShowToolbar = true;
    bool ShowStatusBar = true;
    QString DefaultDocumentName = QStringLiteral("New Page");
    QString DefaultFontName = QStringLiteral("Courier New");
    qint16 DefaultFontSize = 9;
    QString DefaultBackGroundColor = QStringLiteral("16777215");
    bool DisableSyntaxHighlighting = false;
    qint32 ExitMode = 0;
    QString SaveToFolder = QStringLiteral("NONE");
    quint32 TagsColor = 16711680; // blue, in blue-green-red order
    quint32 CommentsColor = 32768; // green

    // Reads the lines in file order; a missing or malformed line keeps its default, extra lines are ignored.
    static SettingsStore fromLines(const QStringList &lines);
    SettingsLines toLines() const;

    bool operator==(const SettingsStore &) const = default;
};
