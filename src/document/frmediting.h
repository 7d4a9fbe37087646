#pragma once

#include "editingpreferences.h"

#include <QDialog>
#include <QMap>

class QCheckBox;
class QDialogButtonBox;

// The "Editing" page: what the editor does for HTML as one types, each choice on or off.
class frmEditing final : public QDialog {
    Q_OBJECT

public:
    frmEditing(Preferences &preferences, QWidget *parent = nullptr);

    QCheckBox *choiceBox(EditingChoice choice) const { return m_boxes.value(choice); }
    QDialogButtonBox *buttons() const { return m_buttons; }

    // Shows the dialog modally; OK keeps the choices.
    static void run(Preferences &preferences, QWidget *parent);

private:
    void cmdOK_Click();

    EditingPreferences m_preferences;
    QMap<EditingChoice, QCheckBox *> m_boxes;
    QDialogButtonBox *m_buttons;
};
