#pragma once

#include "listbuildingdialog.h"
#include "tablebuilders.h"

// A frameset divided into rows or columns: the divisions are built up in a list, then inserted.
class FramesetDialog : public ListBuildingDialog {
    Q_OBJECT

public:
    QComboBox *Combo1;
    QListWidget *lstrow;
    QPushButton *cmdadd;
    QPushButton *cmddelete;
    QPushButton *cmdclear;
    QPushButton *cmdinsert;
    QPushButton *cmdcancel;

protected:
    FramesetDialog(FramesetKind kind, Prompts &prompts, QWidget *parent);

private:
    void cmdinsert_Click();

    FramesetKind m_kind;
};
