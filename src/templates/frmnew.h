#pragma once

#include <QDialog>

class QPushButton;
class TemplateList;
struct AppContext;

// The New dialog: pick one of the templates and open it as a new page.
class frmNew final : public QDialog {
    Q_OBJECT

public:
    frmNew(AppContext &context, QWidget *parent);

    TemplateList *lNew;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    void cmdOK_Click();

    AppContext &m_context;
};
