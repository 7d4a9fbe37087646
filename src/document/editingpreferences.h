#pragma once

#include <QString>

class Preferences;

// What the editor does for HTML as one types, each switched on or off by the user.
enum class EditingChoice { CloseTags, CloseOnStartTag, MatchingTags, Completion, LinkedRename };

// The choices of the "Editing" group of the preferences, with their defaults.
class EditingPreferences {
public:
    explicit EditingPreferences(Preferences &preferences)
        : m_preferences(preferences)
    {
    }

    static constexpr EditingChoice All[] = { EditingChoice::CloseTags, EditingChoice::CloseOnStartTag,
        EditingChoice::MatchingTags, EditingChoice::Completion, EditingChoice::LinkedRename };
    static QString key(EditingChoice choice);
    static bool byDefault(EditingChoice choice);
    static QString caption(EditingChoice choice);

    bool isOn(EditingChoice choice) const;
    void set(EditingChoice choice, bool on);
    Preferences &preferences() const { return m_preferences; }

private:
    Preferences &m_preferences;
};
