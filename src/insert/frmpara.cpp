/*
 * Asks for a paragraph's text and three styles in a modal dialog. Getparadata blocks until the
 * dialog closes; Insert passes the typed text and the ticked boxes to styledText and closes with
 * the outcome, while the other button rejects and so leaves the result empty.
 */
#include "frmpara.h"

#include "screencentring.h"
#include "textbuilders.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

frmpara::frmpara(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmpara"), tr("Paragraph"), tr("Insert Paragraph"))
    , Text1(newTextBox(QStringLiteral("Text1")))
    , chkbold(newCheckBox(tr("Bold"), QStringLiteral("chkbold")))
    , chkul(newCheckBox(tr("Under Line"), QStringLiteral("chkul")))
    , chki(newCheckBox(tr("Italic"), QStringLiteral("chki")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("close"), QStringLiteral("Command2")))
{
    ScreenCentring::keepCentred(this);
    addRow(Text1);
    for (QCheckBox *box : { chkbold, chkul, chki })
        addRow(box);
    addButtons({ Command1, Command2 });
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmpara::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmpara::Getparadata()
{
    return showForResult();
}

void frmpara::Command1_Click()
{
    // The flags go by position: bold, italic, underline, strike. That is not the order of the
    // boxes on screen, where underline comes before italic, and the last is fixed at false because
    // this dialog has no box for it.
    const TextStyles styles { chkbold->isChecked(), chki->isChecked(), chkul->isChecked(), false };
    finish(styledText(typedText(Text1), styles));
}
