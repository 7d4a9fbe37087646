#pragma once

#include "pagecheck.h"
#include "tidyup.h"

#include <QDialog>

class Preferences;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QRadioButton;
class QSpinBox;

// The page of Check Page's and Tidy Up's options: the accessibility checks, and how Tidy Up writes the
// page. OK keeps them in the second settings file; they count at once.
class frmTidyOptions final : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally over the parent; OK writes the preferences.
    static void run(Preferences &preferences, QWidget *parent);

    explicit frmTidyOptions(QWidget *parent = nullptr);

    void setChoices(AccessibilityLevel accessibility, const TidyUpOptions &options);
    AccessibilityLevel accessibility() const;
    TidyUpOptions tidyUpOptions() const;

    QComboBox *cboAccessibility;
    QCheckBox *chkIndent;
    QSpinBox *txtWrap;
    QCheckBox *chkUpperCase;
    QRadioButton *optHtml;
    QRadioButton *optXhtml;
    QDialogButtonBox *buttons;
};
