/*
 * Collects the name, starting text and size of a multi-line form field in a modal dialog. Insert
 * hands the four entries to textAreaText and closes with its result, which Gettxtareadata returns;
 * Cancel leaves that result empty.
 */
#include "frmtxtarea.h"

#include "formbuilders.h"
#include "screencentring.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

frmtxtarea::frmtxtarea(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmtxtarea"), tr("Text Area"), tr("Text Area"))
    , txtname(newLineEdit(QStringLiteral("txtname")))
    , txttext(newTextBox(QStringLiteral("txttext")))
    , txtrow(newLineEdit(QStringLiteral("txtrow")))
    , txtcol(newLineEdit(QStringLiteral("txtcol")))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , Command1(newButton(tr("Cancel"), QStringLiteral("Command1")))
{
    ScreenCentring::keepCentred(this);
    addRow(tr("Name"), txtname);
    addRow(tr("Text"), txttext);
    addRow(tr("Row"), txtrow);
    addRow(tr("Col"), txtcol);
    addButtons({ cmdinsert, Command1 });
    cmdinsert->setDefault(true);
    connect(cmdinsert, &QPushButton::clicked, this, &frmtxtarea::cmdinsert_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmtxtarea::Gettxtareadata()
{
    return showForResult();
}

void frmtxtarea::cmdinsert_Click()
{
    // Rows and columns go on as the texts typed, empty ones included. The starting text comes last
    // in the call although it stands second in the dialog, and a mix-up would still compile, since
    // the arguments are all strings.
    finish(textAreaText(txtname->text(), txtrow->text(), txtcol->text(), typedText(txttext)));
}
