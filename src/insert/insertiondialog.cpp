/*
 * Gives the insertion dialogs their common frame and their way of returning a text. A derived
 * constructor creates its controls with the new... helpers, places them with addRow and
 * addButtons, and connects its Insert button to a method that ends in finish. showForResult runs
 * the modal loop and returns what finish stored, so an empty text stands for any other way of
 * closing.
 */
#include "insertiondialog.h"

#include "dialogbuttons.h"
#include "fieldlength.h"
#include "fixedtexts.h"
#include "prompts.h"
#include "textbuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

InsertionDialog::InsertionDialog(
    QWidget *parent, const QString &objectName, const QString &caption, const QString &heading)
    : QDialog(parent)
    , m_layout(new QVBoxLayout(this))
    , m_rows(new QFormLayout)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *title = new QLabel(heading, this);
    QFont font = title->font();
    font.setBold(true);
    // The heading grows with the font in use: a 10 point label font gives a 14 point heading.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    title->setFont(font);
    m_layout->addWidget(title);
    // The rows join the outer layout here, before a derived class can add buttons, so the buttons
    // end up below them even if more rows are added later.
    m_layout->addLayout(m_rows);
}

QString InsertionDialog::showForResult()
{
    // Emptied first, so that a cancelled dialog cannot return the text of an earlier showing. The
    // return value of exec is not needed, as only finish fills the result.
    m_result.clear();
    exec();
    return m_result;
}

void InsertionDialog::finish(const QString &result)
{
    m_result = result;
    accept();
}

void InsertionDialog::tell(Prompts &prompts, const QString &text)
{
    Prompts::Message message;
    message.text = text;
    message.title = FixedTexts::ApplicationTitle;
    prompts.message(this, message);
}

void InsertionDialog::chooseFileInto(Prompts &prompts, QLineEdit *field, const QString &filter)
{
    // The dialog is given the field's present text as its starting path.
    const QString path = prompts.openFileName(this, field->text(), filter);
    if (!path.isEmpty())
        field->setText(path);
}

QString InsertionDialog::typedText(const QPlainTextEdit *box)
{
    // Qt's raw text separates blocks with the paragraph separator U+2029, not a line feed, so it
    // has to pass through withCrLf before use.
    return withCrLf(box->document()->toRawText());
}

void InsertionDialog::addRow(const QString &label, QWidget *field, QWidget *beside)
{
    if (!beside) {
        m_rows->addRow(label, field);
        return;
    }
    auto *pair = new QHBoxLayout;
    // The field takes the spare width, and its companion, such as a scroll bar, keeps its own.
    pair->addWidget(field, 1);
    pair->addWidget(beside);
    m_rows->addRow(label, pair);
}

void InsertionDialog::addRow(QWidget *field)
{
    m_rows->addRow(field);
}

void InsertionDialog::addButtons(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    m_layout->addLayout(row);
}

QPushButton *InsertionDialog::newButton(const QString &caption, const QString &name)
{
    return dialogButton(this, caption, name);
}

QLineEdit *InsertionDialog::newLineEdit(const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Must come before setText: a line edit cuts a text to the limit in force, by default 32767
    // characters.
    allowAnyLength(edit);
    edit->setText(text);
    return edit;
}

QPlainTextEdit *InsertionDialog::newTextBox(const QString &name)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(name);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control here and cannot be typed into the text.
    box->setTabChangesFocus(true);
    return box;
}

QCheckBox *InsertionDialog::newCheckBox(const QString &caption, const QString &name)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    return box;
}

QRadioButton *InsertionDialog::newOption(const QString &caption, const QString &name, bool checked)
{
    auto *option = new QRadioButton(caption, this);
    option->setObjectName(name);
    option->setChecked(checked);
    return option;
}

QComboBox *InsertionDialog::newCombo(const QString &name, const QStringList &items, const QString &text)
{
    auto *combo = new QComboBox(this);
    combo->setObjectName(name);
    // Must come first: the combo has a completer only once it is editable, and the case setting
    // below uses it.
    combo->setEditable(true);
    allowAnyLength(combo);
    // What is typed stays typed: Enter must not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Nor may leaving the box give the text the case of a list item that differs from it only in case.
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Adding items to an empty combo selects the first one. This replaces it with the given text,
    // so by default the box starts empty with no item suggested as chosen.
    combo->setEditText(text);
    return combo;
}
