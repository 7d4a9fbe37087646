#pragma once

#include <QDialog>
#include <QStringList>

class Prompts;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// What every insertion dialog shares: shown modally it gives the text its Insert built, or an empty text when
// it was cancelled or closed; a heading over labelled rows, the buttons at the bottom; messages with the
// application's title.
class InsertionDialog : public QDialog {
    Q_OBJECT

protected:
    InsertionDialog(
        QWidget *parent, const QString &objectName, const QString &caption, const QString &heading);

    // Shows the dialog modally and returns what Insert built, or an empty text.
    QString showForResult();
    // Insert's last step: keeps the text and closes the dialog.
    void finish(const QString &result);
    // A message with one OK button; the dialog stays open after it.
    void tell(Prompts &prompts, const QString &text);
    // The file-open dialog for a path field; its path goes into the field as the dialog gives it. A cancelled
    // file dialog leaves the field as it was.
    void chooseFileInto(Prompts &prompts, QLineEdit *field, const QString &filter = QString());

    // A multi-line box's text as typed, with CR LF between its lines. Its plain-text export would turn
    // no-break spaces into blanks and line separators into line breaks.
    static QString typedText(const QPlainTextEdit *box);

    void addRow(const QString &label, QWidget *field, QWidget *beside = nullptr);
    void addRow(QWidget *field);
    void addButtons(const QList<QPushButton *> &buttons);

    QPushButton *newButton(const QString &caption, const QString &name);
    QLineEdit *newLineEdit(const QString &name, const QString &text = QString());
    QPlainTextEdit *newTextBox(const QString &name);
    QCheckBox *newCheckBox(const QString &caption, const QString &name);
    QRadioButton *newOption(const QString &caption, const QString &name, bool checked = false);
    QComboBox *newCombo(const QString &name, const QStringList &items, const QString &text = QString());

private:
    QString m_result;
    QVBoxLayout *m_layout;
    QFormLayout *m_rows;
};
