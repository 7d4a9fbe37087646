/*
 * Gives each editing choice its storage key, its default and its translated caption, and reads or
 * writes it as an on/off value in the Preferences object it refers to. isOn and set both go
 * through key(), so what one stores the other looks up, and nothing is cached here.
 */
#include "editingpreferences.h"

#include "preferences.h"

#include <QCoreApplication>

QString EditingPreferences::key(EditingChoice choice)
{
    switch (choice) {
    case EditingChoice::CloseTags:
        // Choices are stored under these names: after a rename, a value saved under the old name
        // is no longer looked up.
        return QStringLiteral("Editing/CloseTags");
    case EditingChoice::CloseOnStartTag:
        return QStringLiteral("Editing/CloseOnStartTag");
    case EditingChoice::MatchingTags:
        return QStringLiteral("Editing/MatchingTags");
    case EditingChoice::Completion:
        return QStringLiteral("Editing/Completion");
    case EditingChoice::LinkedRename:
        return QStringLiteral("Editing/LinkedRename");
    }
    return {};
}

// A choice added to the enum starts on unless it is excluded here too.
bool EditingPreferences::byDefault(EditingChoice choice)
{
    // Many find an end tag that appears before they have written the content a surprise: off.
    return choice != EditingChoice::CloseOnStartTag && choice != EditingChoice::LinkedRename;
}

QString EditingPreferences::caption(EditingChoice choice)
{
    switch (choice) {
    case EditingChoice::CloseTags:
        // The context is spelled out because the class is no QObject and has no tr() of its own.
        return QCoreApplication::translate("EditingPreferences", "Close the open element when </ is typed");
    case EditingChoice::CloseOnStartTag:
        return QCoreApplication::translate(
            "EditingPreferences", "Add the end tag when the > of a start tag is typed");
    case EditingChoice::MatchingTags:
        return QCoreApplication::translate("EditingPreferences", "Mark the tag at the caret and its partner");
    case EditingChoice::Completion:
        return QCoreApplication::translate(
            "EditingPreferences", "Offer element, attribute, value and character reference names");
    case EditingChoice::LinkedRename:
        return QCoreApplication::translate("EditingPreferences", "Rename the end tag with its start tag");
    }
    return {};
}

bool EditingPreferences::isOn(EditingChoice choice) const
{
    return m_preferences.value(key(choice), byDefault(choice)).toBool();
}

void EditingPreferences::set(EditingChoice choice, bool on)
{
    m_preferences.setValue(key(choice), on);
}
