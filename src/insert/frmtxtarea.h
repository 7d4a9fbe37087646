#pragma once

#include "insertiondialog.h"

// The text area dialog: a multi-line form field with its name, size and starting text.
class frmtxtarea final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmtxtarea(QWidget *parent);

    // Shows the dialog; the text area element Insert built, or an empty text.
    QString Gettxtareadata();

    QLineEdit *txtname;
    QPlainTextEdit *txttext;
    QLineEdit *txtrow;
    QLineEdit *txtcol;
    QPushButton *cmdinsert;
    QPushButton *Command1;

private:
    void cmdinsert_Click();
};
