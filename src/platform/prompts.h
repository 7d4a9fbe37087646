#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <optional>

class QWidget;

// Everything that asks the user something goes through this interface, so tests can answer it.
class Prompts {
public:
    virtual ~Prompts() = default;

    struct Message {
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
        QMessageBox::Icon icon = QMessageBox::Information;
    };

    // Shows a message box and returns the button pressed (Cancel or Escape when dismissed).
    virtual QMessageBox::StandardButton message(QWidget *parent, const Message &message) = 0;

    // A file dialog. The filter is "Description|*.a;*.b"; the name starts as initialName. Neither adds an
    // extension nor asks before replacing a file. Returns the chosen path, or an empty text when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) = 0;
    virtual QString openFileName(QWidget *parent, const QString &initialName, const QString &filter) = 0;

    // A one-line question; returns the answer, or an empty text when cancelled.
    virtual QString inputBox(
        QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer)
        = 0;
    // The colour and font dialogs, starting at initial; nothing when cancelled.
    virtual std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;
};
