#pragma once

#include "insertiondialog.h"

// The field set dialog: a field set's start and its aligned legend.
class frmfieldset final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmfieldset(QWidget *parent);

    // Shows the dialog; the field set start and legend Insert built, or an empty text.
    QString Getfieldsetdata();

    QRadioButton *optright;
    QRadioButton *optleft;
    QLineEdit *txtlegend;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmdinsert_Click();
};
