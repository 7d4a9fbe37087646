#pragma once

#include "encodingchoice.h"

#include <QDialog>

#include <optional>

class QListWidget;
class QPushButton;

// Asks for an encoding of those the program has, the current one chosen at first.
class frmEncoding final : public QDialog {
    Q_OBJECT

public:
    frmEncoding(const QString &title, const EncodedForm &current, QWidget *parent);

    // Shows the dialog modally; the encoding chosen, or nothing when cancelled.
    static std::optional<EncodingChoice> choose(
        const QString &title, const EncodedForm &current, QWidget *parent);

    QListWidget *lstEncodings;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    QList<EncodingChoice> m_choices;
};
