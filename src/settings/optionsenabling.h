#pragma once

#include "optionschoices.h"

// Which of the Options dialog's controls may be used. The rules follow the user's last action, not
// only the values: clearing "Show Exit Screen" opens the folder box whatever exit option is selected.
struct OptionsEnabling {
    bool documentNameBox = false;
    // The comments and tags colour lists with their captions.
    bool colorLists = true;
    // The three exit option buttons.
    bool exitOptions = false;
    // The folder box with its caption.
    bool saveFolder = false;

    static OptionsEnabling atLoad(const OptionsChoices &choices);

    void documentNameChosen(DocumentNameOption option);
    void syntaxHighlightingSet(bool ticked);
    void showExitScreenSet(bool ticked);
    void exitOptionChosen(ExitOption option);

    bool operator==(const OptionsEnabling &) const = default;
};
