#pragma once

#include "insertiondialog.h"

// The hyperlink dialog: a link with its type, title and text; "Other" offers a file for the link.
class frmhyp final : public InsertionDialog {
    Q_OBJECT

public:
    frmhyp(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the link element Insert built, or an empty text.
    QString Gethypdata();

    QComboBox *cmbtype;
    QLineEdit *txtlink;
    QLineEdit *txttitle;
    QLineEdit *txttext;
    QPushButton *Command3;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void cmbtype_Click();
    void Command1_Click();

    Prompts &m_prompts;
};
