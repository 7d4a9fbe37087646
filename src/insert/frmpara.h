#pragma once

#include "insertiondialog.h"

// The paragraph dialog: a paragraph's content wrapped in the ticked tags; the menu adds the paragraph tags.
class frmpara final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmpara(QWidget *parent);

    // Shows the dialog; the content Insert built, or an empty text.
    QString Getparadata();

    QPlainTextEdit *Text1;
    QCheckBox *chkbold;
    QCheckBox *chkul;
    QCheckBox *chki;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void Command1_Click();
};
