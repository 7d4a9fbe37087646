#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RichTextBox;
struct AppContext;

// The Find dialog: modeless and on top, it searches the active document's editor forward from the
// caret, one match per Find Next, and never wraps around.
class frmFind final : public QDialog {
    Q_OBJECT

public:
    // activeEditor gives the editor of the active document window, or null when none is open.
    frmFind(AppContext &context, std::function<RichTextBox *()> activeEditor, QWidget *parent);
    ~frmFind() override;

    // True until the first Find Next of this loading: that search starts at the beginning.
    bool FirstSearch = true;

    QLabel *Label1;
    QLineEdit *Text;
    QCheckBox *Check;
    QPushButton *cmdFindNext;
    QPushButton *cmdCancel;

    void cmdFindNext_Click();
    // Unloads the dialog: the next Find loads it anew.
    void cmdCancel_Click();

    // Escape and the window manager's close act as Cancel.
    void reject() override;

signals:
    // Cancel: the dialog is unloaded and is destroyed a moment later.
    void unloaded();

private:
    AppContext &m_context;
    std::function<RichTextBox *()> m_activeEditor;
};
