#pragma once

#include "insertiondialog.h"

// The embed dialog: a sound file and its type.
class frmembed final : public InsertionDialog {
    Q_OBJECT

public:
    frmembed(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the embed element Insert built, or an empty text.
    QString Getembeddata();

    QLineEdit *txtsrc;
    QPushButton *cmdsrc;
    QComboBox *Combo1;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmdinsert_Click();

    Prompts &m_prompts;
};
