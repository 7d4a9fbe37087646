#pragma once

#include "insertiondialog.h"

// The object dialog: a media file and its type.
class frmobject final : public InsertionDialog {
    Q_OBJECT

public:
    frmobject(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the object element Insert built, or an empty text.
    QString Getobjectdata();

    QLineEdit *txtdata;
    QPushButton *cmbselect;
    QComboBox *cmbtype;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmdinsert_Click();

    Prompts &m_prompts;
};
