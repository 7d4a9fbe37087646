/*
 * Shows one check box per editing choice, set from the preferences when the dialog is built. The
 * boxes are kept by choice, and nothing is written until OK reads them back; Cancel just closes.
 */
#include "frmediting.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

frmEditing::frmEditing(Preferences &preferences, QWidget *parent)
    : QDialog(parent)
    , m_preferences(preferences)
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("frmEditing"));
    setWindowTitle(tr("Editing"));
    auto *layout = new QVBoxLayout(this);
    // Going through All gives a choice listed there its box without a change here.
    for (const EditingChoice choice : EditingPreferences::All) {
        auto *box = new QCheckBox(EditingPreferences::caption(choice), this);
        box->setChecked(m_preferences.isOn(choice));
        layout->addWidget(box);
        m_boxes.insert(choice, box);
    }
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &frmEditing::cmdOK_Click);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmEditing::cmdOK_Click()
{
    // Every choice is written, changed or not, before accept() ends the dialog.
    for (auto i = m_boxes.cbegin(); i != m_boxes.cend(); ++i)
        m_preferences.set(i.key(), i.value()->isChecked());
    accept();
}

void frmEditing::run(Preferences &preferences, QWidget *parent)
{
    frmEditing(preferences, parent).exec();
}
