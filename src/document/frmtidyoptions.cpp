/*
 * Lets the user edit the accessibility level and the tidy-up options in one modal dialog. run()
 * fills the controls from the preferences and, after OK alone, reads them back and stores both
 * parts. While the dialog is open the controls hold the choices, so setChoices() and the two
 * getters mirror each other and must change together.
 */
#include "frmtidyoptions.h"

#include "preferences.h"
#include "tidysettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

void frmTidyOptions::run(Preferences &preferences, QWidget *parent)
{
    frmTidyOptions dialog(parent);
    dialog.setChoices(TidySettings::accessibility(preferences), TidySettings::tidyUpOptions(preferences));
    if (dialog.exec() != QDialog::Accepted)
        return;
    TidySettings::setAccessibility(preferences, dialog.accessibility());
    TidySettings::setTidyUpOptions(preferences, dialog.tidyUpOptions());
}

frmTidyOptions::frmTidyOptions(QWidget *parent)
    : QDialog(parent)
    , cboAccessibility(new QComboBox(this))
    , chkIndent(new QCheckBox(tr("Indent the content of elements"), this))
    , txtWrap(new QSpinBox(this))
    , chkUpperCase(new QCheckBox(tr("Upper-case names of elements and attributes"), this))
    , optHtml(new QRadioButton(tr("HTML"), this))
    , optXhtml(new QRadioButton(tr("XHTML"), this))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("frmTidyOptions"));
    setWindowTitle(tr("Check and Tidy Options"));
    cboAccessibility->setObjectName(QStringLiteral("cboAccessibility"));
    chkIndent->setObjectName(QStringLiteral("chkIndent"));
    txtWrap->setObjectName(QStringLiteral("txtWrap"));
    chkUpperCase->setObjectName(QStringLiteral("chkUpperCase"));
    optHtml->setObjectName(QStringLiteral("optHtml"));
    optXhtml->setObjectName(QStringLiteral("optXhtml"));

    // The order is the mapping: setChoices() and accessibility() cast between the index and
    // AccessibilityLevel, so "Priority 2", at index 2, stands for the level of value 2. Reordering
    // the entries without the enum would store another level than the one shown.
    cboAccessibility->addItems({ tr("None"), tr("Priority 1"), tr("Priority 2"), tr("Priority 3") });
    // The spin box clamps what it is given: a stored wrap of 20000 shows as 10000, and OK then
    // stores 10000. At the minimum, 0, the special text replaces both number and suffix.
    txtWrap->setRange(0, 10000);
    txtWrap->setSpecialValueText(tr("Do not wrap"));
    txtWrap->setSuffix(tr(" columns"));

    auto *check = new QGroupBox(tr("Check Page"), this);
    auto *checkLayout = new QFormLayout(check);
    checkLayout->addRow(tr("&Accessibility checks:"), cboAccessibility);

    auto *tidy = new QGroupBox(tr("Tidy Up Page"), this);
    auto *tidyLayout = new QFormLayout(tidy);
    tidyLayout->addRow(chkIndent);
    tidyLayout->addRow(tr("&Wrap lines at:"), txtWrap);
    tidyLayout->addRow(chkUpperCase);
    // Both buttons become children of the same group box, which makes them exclude each other
    // without a button group.
    auto *output = new QHBoxLayout;
    output->addWidget(optHtml);
    output->addWidget(optXhtml);
    output->addStretch();
    tidyLayout->addRow(tr("Write the page as:"), output);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(check);
    layout->addWidget(tidy);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Neither radio button is on until told, so this gives a dialog made without run() a complete
    // state.
    setChoices(AccessibilityLevel::None, {});
}

void frmTidyOptions::setChoices(AccessibilityLevel accessibility, const TidyUpOptions &options)
{
    cboAccessibility->setCurrentIndex(int(accessibility));
    chkIndent->setChecked(options.indent);
    txtWrap->setValue(options.wrap);
    chkUpperCase->setChecked(options.upperCaseNames);
    (options.xhtml ? optXhtml : optHtml)->setChecked(true);
}

AccessibilityLevel frmTidyOptions::accessibility() const
{
    return AccessibilityLevel(cboAccessibility->currentIndex());
}

// The values go in by position, in the order of the fields of TidyUpOptions. optXhtml alone tells
// the output, as exactly one of the two buttons is on.
TidyUpOptions frmTidyOptions::tidyUpOptions() const
{
    return { chkIndent->isChecked(), txtWrap->value(), chkUpperCase->isChecked(), optXhtml->isChecked() };
}
