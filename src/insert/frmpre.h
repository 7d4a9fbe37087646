#pragma once

#include "insertiondialog.h"

// The preformatted text dialog: its Insert also puts the text on the clipboard, where the menu takes it from.
class frmpre final : public InsertionDialog {
    Q_OBJECT

public:
    explicit frmpre(QWidget *parent);

    // Shows the dialog; the text Insert put on the clipboard, or an empty text.
    QString Getpredata();

    QPlainTextEdit *RichTextBox1;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void Command1_Click();
};
