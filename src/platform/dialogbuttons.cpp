/*
 * Creates a dialog's buttons, owned by the dialog, and stacks them in a layout that the caller
 * must place.
 */
#include "dialogbuttons.h"

#include <QPushButton>
#include <QVBoxLayout>

QPushButton *dialogButton(QWidget *dialog, const QString &caption, const QString &name, EnterPresses enter)
{
    auto *button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    if (enter == EnterPresses::ThisButton)
        button->setDefault(true);
    else
        button->setAutoDefault(false);
    return button;
}

QVBoxLayout *buttonColumn(const QList<QPushButton *> &buttons)
{
    auto *column = new QVBoxLayout;
    // The stretch takes the spare height and so pushes the buttons down.
    column->addStretch(1);
    for (QPushButton *button : buttons)
        column->addWidget(button);
    return column;
}
