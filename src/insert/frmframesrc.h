#pragma once

#include "insertiondialog.h"

// The frame source dialog: a frame and the page it shows.
class frmframesrc final : public InsertionDialog {
    Q_OBJECT

public:
    frmframesrc(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the frame element Insert built, or an empty text.
    QString Getframesrcdata();

    QLineEdit *txtsrc;
    QPushButton *cmdsrc;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmdinsert_Click();

    Prompts &m_prompts;
};
