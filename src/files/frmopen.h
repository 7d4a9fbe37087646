#pragma once

#include <QDialog>

class OpenPanes;
class QPushButton;
struct AppContext;

// The Open dialog: the Existing and Recent panes with Open and Cancel.
class frmOpen final : public QDialog {
    Q_OBJECT

public:
    frmOpen(AppContext &context, QWidget *parent);

    OpenPanes *panes;
    QPushButton *cmdOpen;
    QPushButton *cmdCancel;

private:
    void cmdOpen_Click();
};
