#pragma once

#include "insertiondialog.h"

class QScrollBar;

// The table dialog: an empty grid of rows and columns with its alignment and border.
class frmtable final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmtable(QWidget *parent);

    // Shows the dialog; the table Insert built, or an empty text.
    QString Gettabledata();

    QComboBox *Combo1;
    QLineEdit *txtborder;
    QScrollBar *VScroll1;
    QLineEdit *txtrow;
    QScrollBar *VScroll2;
    QLineEdit *txtcol;
    QScrollBar *VScroll3;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

private:
    void cmdinsert_Click();
};
