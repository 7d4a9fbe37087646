/*
 * Works out a full set of enabling flags at load; after that, each handler changes just the flags
 * its own action affects.
 */
#include "optionsenabling.h"

OptionsEnabling OptionsEnabling::atLoad(const OptionsChoices &choices)
{
    OptionsEnabling enabling;
    enabling.documentNameBox = choices.documentName == DocumentNameOption::Other;
    enabling.colorLists = choices.syntaxHighlighting;
    enabling.exitOptions = !choices.showExitScreen;
    // The folder box needs both conditions here, while the later handlers look at one value each.
    enabling.saveFolder = !choices.showExitScreen && choices.exitOption == ExitOption::SaveAll;
    return enabling;
}

void OptionsEnabling::documentNameChosen(DocumentNameOption option)
{
    documentNameBox = option == DocumentNameOption::Other;
}

void OptionsEnabling::syntaxHighlightingSet(bool ticked)
{
    colorLists = ticked;
}

void OptionsEnabling::showExitScreenSet(bool ticked)
{
    exitOptions = !ticked;
    saveFolder = !ticked;
}

void OptionsEnabling::exitOptionChosen(ExitOption option)
{
    saveFolder = option == ExitOption::SaveAll;
}
