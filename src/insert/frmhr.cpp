/*
 * Asks for a rule's size, width and shading and turns the answers into the rule's text. Gethrdata
 * shows the dialog; Insert passes the fields to horizontalRuleText and the resulting text to
 * finish, while Cancel rejects the dialog without calling finish.
 */
#include "frmhr.h"

#include "screencentring.h"
#include "textbuilders.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmhr::frmhr(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmhr"), tr("Head Line"), tr("Head Line"))
    , txtsize(newLineEdit(QStringLiteral("txtsize"), QStringLiteral("2")))
    , txtwidth(newLineEdit(QStringLiteral("txtwidth"), QStringLiteral("100")))
    , Check1(newCheckBox(tr("noshade"), QStringLiteral("Check1")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("Cancel"), QStringLiteral("Command2")))
{
    ScreenCentring::keepCentred(this);
    addRow(tr("Size"), txtsize);
    addRow(tr("Width"), txtwidth);
    auto *frame = new QGroupBox(this);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Check1);
    addRow(frame);
    addButtons({ Command1, Command2 });
    // Ties the dialog to its layout's size hint, so the user cannot resize it. The layout must
    // already exist when this runs.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmhr::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmhr::Gethrdata()
{
    return showForResult();
}

void frmhr::Command1_Click()
{
    finish(horizontalRuleText(txtsize->text(), txtwidth->text(), Check1->isChecked()));
}
