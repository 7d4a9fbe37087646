#pragma once

#include "insertiondialog.h"

// The image dialog: an image with its alignment, size and text.
class frmimg final : public InsertionDialog {
    Q_OBJECT

public:
    frmimg(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the image element Insert built, or an empty text.
    QString Getimgdata();

    QLineEdit *txturl;
    QPushButton *Command1;
    QComboBox *cmbalign;
    QLineEdit *txtwd;
    QLineEdit *txtht;
    QLineEdit *txttext;
    QPushButton *Command2;
    QPushButton *Command3;

private:
    void Command2_Click();

    Prompts &m_prompts;
};
