#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

// The Go to Line dialog: asks for a line of the page, from 1 to its last.
class frmGoToLine final : public QDialog {
    Q_OBJECT

public:
    frmGoToLine(int lineCount, int currentLine, QWidget *parent);

    // Shows the dialog modally; the line chosen, or nothing when cancelled.
    static std::optional<int> ask(int lineCount, int currentLine, QWidget *parent);

    QLabel *lblLine;
    QSpinBox *txtLine;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};
