#pragma once

#include <QList>

class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// Whether Enter presses a dialog's button.
enum class EnterPresses { ThisButton, Never };

// A named button of one of our dialogs. A button Enter never presses keeps that so when it has the focus, so
// that Enter goes on pressing the dialog's default button.
QPushButton *dialogButton(
    QWidget *dialog, const QString &caption, const QString &name, EnterPresses enter = EnterPresses::Never);

// The column of buttons at a dialog's right side, top to bottom and at its foot: the default button over
// Cancel.
QVBoxLayout *buttonColumn(const QList<QPushButton *> &buttons);
