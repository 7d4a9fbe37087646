#pragma once

#include "insertiondialog.h"

// The horizontal rule dialog: size, width in percent and shading of a rule.
class frmhr final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmhr(QWidget *parent);

    // Shows the dialog; the rule tag Insert built, or an empty text.
    QString Gethrdata();

    QLineEdit *txtsize;
    QLineEdit *txtwidth;
    QCheckBox *Check1;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void Command1_Click();
};
