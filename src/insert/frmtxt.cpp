/*
 * Asks for a text and up to four styles in a modal dialog. Insert reads the boxes at the moment it
 * is pressed, lets styledText combine them with the typed text and closes with the outcome;
 * Gettxtdata returns that, or an empty text after Close.
 */
#include "frmtxt.h"

#include "screencentring.h"
#include "textbuilders.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

frmtxt::frmtxt(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmtxt"), tr("Insert text"), tr("Insert Text"))
    , Text1(newTextBox(QStringLiteral("Text1")))
    , chkbold(newCheckBox(tr("Bold"), QStringLiteral("chkbold")))
    , chkul(newCheckBox(tr("Under Line"), QStringLiteral("chkul")))
    , chki(newCheckBox(tr("Italic"), QStringLiteral("chki")))
    , chkst(newCheckBox(tr("Strike"), QStringLiteral("chkst")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("Close"), QStringLiteral("Command2")))
{
    ScreenCentring::keepCentred(this);
    addRow(tr("Text"), Text1);
    for (QCheckBox *box : { chkbold, chkul, chki, chkst })
        addRow(box);
    addButtons({ Command1, Command2 });
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmtxt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmtxt::Gettxtdata()
{
    return showForResult();
}

void frmtxt::Command1_Click()
{
    // The flags are filled by position as bold, italic, underline and strike, while the boxes on
    // screen run bold, underline, italic, strike. Swapping the second and third here would
    // exchange the two styles without an error from the compiler.
    const TextStyles styles { chkbold->isChecked(), chki->isChecked(), chkul->isChecked(),
        chkst->isChecked() };
    finish(styledText(typedText(Text1), styles));
}
