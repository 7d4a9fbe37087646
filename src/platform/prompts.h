#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Everything that asks the user something goes through this interface, so tests can answer it.
class Prompts
{
public:
    virtual ~Prompts() = default;

    struct Message
    {
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
        QMessageBox::Icon icon = QMessageBox::Information;
    };

    // Shows a message box and returns the button pressed (Cancel or Escape when dismissed).
    virtual QMessageBox::StandardButton message(QWidget *parent, const Message &message) = 0;
};
