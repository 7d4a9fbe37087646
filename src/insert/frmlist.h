#pragma once

#include "listbuildingdialog.h"

// The list dialog: a select element, as a list or a combo, with the items built up in the dialog.
class frmlist final : public ListBuildingDialog {
    Q_OBJECT

public:
    frmlist(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the select element Insert built, or an empty text.
    QString Getlistdata();

    QRadioButton *optlist;
    QRadioButton *optcmb;
    QLineEdit *txtitem;
    QPushButton *cmdins;
    QLineEdit *txtname;
    QLineEdit *txtsize;
    QListWidget *listitem;
    QPushButton *cmddelete;
    QPushButton *cmdclear;
    QPushButton *cmdfinalinsert;
    QPushButton *Command1;

private:
    void cmdins_Click();
    void cmdfinalinsert_Click();
};
