#pragma once

#include "insertiondialog.h"

// The formatted text dialog: a text wrapped in the ticked tags.
class frmtxt final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmtxt(QWidget *parent);

    // Shows the dialog; the text Insert built, or an empty text.
    QString Gettxtdata();

    QPlainTextEdit *Text1;
    QCheckBox *chkbold;
    QCheckBox *chkul;
    QCheckBox *chki;
    QCheckBox *chkst;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void Command1_Click();
};
