#pragma once

#include "editorsearch.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class frmMain;
struct AppContext;

// The Replace dialog: modeless, it searches the active document window's page with the options it
// shows and replaces one match or all of them. Closing only hides it, so it keeps its fields while the
// program runs; its recent entries are kept among the preferences.
class frmReplace final : public QDialog {
    Q_OBJECT

public:
    // activeWindow gives the active document window, or null when none is open.
    frmReplace(AppContext &context, std::function<frmMain *()> activeWindow, QWidget *parent);

    QComboBox *cboFind;
    QComboBox *cboReplace;
    QCheckBox *chkMatchCase;
    QCheckBox *chkWholeWords;
    QCheckBox *chkRegularExpression;
    QRadioButton *optUp;
    QRadioButton *optDown;
    QCheckBox *chkWrapAround;
    QCheckBox *chkSelectionOnly;
    QPushButton *cmdFindNext;
    QPushButton *cmdReplace;
    QPushButton *cmdReplaceAll;
    QPushButton *cmdClose;
    // What the last action found, replaced or found wrong.
    QLabel *lblMessage;

    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    // F3 and Shift+F3: the dialog's search again, forwards or backwards, shown or not.
    void findAgain(bool backwards);
    // Shown again with the editor's selection, when it is one line, as the text to find.
    void showFor(const QString &selectedText);

signals:
    // The dialog searched: the keys that repeat a search now repeat its.
    void searched();
    // Replace All replaced count matches.
    void replacedAll(int count);

private:
    // What an action works with: the active window and the fields as a pattern and a replacement.
    struct Ready {
        frmMain *window;
        SearchPattern pattern;
        ReplacementTemplate replacement;
    };
    // Ready when a window is open and the fields are sound (the replacement too when replacing),
    // remembered as recent entries; otherwise nothing, after saying what is wrong with them.
    std::optional<Ready> ready(bool replacing);
    void search(bool backwards);
    void report(SearchOutcome outcome);
    void say(const QString &text);
    void remember();
    // Back to the dialog after the editor took the focus, so Enter searches on.
    void comeBack();

    AppContext &m_context;
    std::function<frmMain *()> m_activeWindow;
};
