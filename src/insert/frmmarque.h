#pragma once

#include "insertiondialog.h"

class QLabel;

// The marquee dialog: a scrolling text or image and the direction it scrolls in.
class frmMarque final : public InsertionDialog {
    Q_OBJECT

public:
    frmMarque(Prompts &prompts, QWidget *parent);

    // Shows the dialog; the marquee's content Insert built, or an empty text. The direction chosen
    // ("Left", "Right", "Up" or "Down") goes into direction however the dialog was closed.
    QString GetMarquedata(QString &direction);

    QRadioButton *opttxt;
    QRadioButton *optimg;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QPlainTextEdit *Text1;
    QLineEdit *txturl;
    QPushButton *selimg;
    QLabel *lblwd;
    QLineEdit *txtwd;
    QLabel *lblhg;
    QLineEdit *txthg;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void showContentControls();
    void Command1_Click();

    Prompts &m_prompts;
    QString m_direction;
};
