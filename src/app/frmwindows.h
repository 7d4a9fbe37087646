#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
struct AppContext;

// The GoTo Window dialog: lists the document windows by caption, in the order they were loaded, and
// brings the chosen one forward.
class frmWindows final : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally over the parent; with no document window open, says so instead.
    static void run(AppContext &context, QWidget *parent);

    frmWindows(AppContext &context, QWidget *parent);
    ~frmWindows() override;

    QListWidget *List;
    // Hidden: row k holds, in decimal, the loaded-window position of the window captioned in row k of List.
    QListWidget *lstIndex;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // Lists the document windows; says so and returns false when there is none.
    bool Form_Load();

    AppContext &m_context;
};
