#pragma once

#include "settingsstore.h"

#include <QStringList>

// What the Options dialog's controls hold, as the dialog shows a store and as Apply writes it.

enum class DocumentNameOption { NewPage, Untitled, Other };
// The exit rule's option buttons; None while none of them is selected.
enum class ExitOption { None, DontSave, SaveSavedBefore, SaveAll };

// A colour list's selected name and its tag, the decimal text of the custom colour.
struct ColorChoice {
    QString name;
    QString tag;

    // The colour a stored decimal text selects: its named colour, otherwise "Custom" with the text as tag.
    static ColorChoice forValue(const QString &decimal);
    // The decimal text written for this choice: the tag for "Custom", otherwise the named colour's value.
    QString valueText() const;

    bool operator==(const ColorChoice &) const = default;
};

struct OptionsChoices {
    bool startUpScreen = false;
    bool toolbar = false;
    bool statusbar = false;
    DocumentNameOption documentName = DocumentNameOption::NewPage;
    QString documentNameText;
    QString fontName;
    QString fontSize;
    ColorChoice background;
    bool syntaxHighlighting = false;
    ColorChoice comments;
    ColorChoice tags;
    bool showExitScreen = false;
    ExitOption exitOption = ExitOption::None;
    QString saveTo;

    static OptionsChoices fromStore(const SettingsStore &store);
    // The twelve lines Apply writes.
    SettingsLines applyLines() const;

    bool operator==(const OptionsChoices &) const = default;
};

// The font list: the screen's font families, each once and without their foundries, sorted regardless of
// case, with the stored font among them even when the screen does not have it, so it is shown and written
// back as it is.
QStringList fontChoices(const QStringList &screenFonts, const QString &storedFont);
