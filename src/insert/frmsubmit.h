#pragma once

#include "insertiondialog.h"

class QLabel;

// The input dialog: a form input of a chosen type with its name and value; check boxes and radio buttons
// also get a text.
class frmsubmit final : public InsertionDialog {
    Q_OBJECT

public:
    frmsubmit(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the input element Insert built, or an empty text.
    QString Getsubmitdata();

    QComboBox *cmbtype;
    QLineEdit *txtname;
    QLineEdit *txtvalue;
    QLabel *lbtxt;
    QLineEdit *txttext;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmbtype_Click();
    void cmdinsert_Click();

    Prompts &m_prompts;
};
