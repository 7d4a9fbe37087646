/*
 * Builds an image element from a URL, an alignment, a width, a height and a text. Getimgdata shows
 * the dialog; Command1 fills the URL from a chosen file, Command2 passes the five fields to
 * imageText and the result to finish, and Command3 rejects without a result.
 */
#include "frmimg.h"

#include "mediabuilders.h"
#include "screencentring.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmimg::frmimg(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmimg"), tr("Insert Image"), tr("Insert Image"))
    , txturl(newLineEdit(QStringLiteral("txturl")))
    , Command1(newButton(tr("Select Image"), QStringLiteral("Command1")))
    , cmbalign(newCombo(QStringLiteral("cmbalign"),
          { QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right") },
          QStringLiteral("Left")))
    , txtwd(newLineEdit(QStringLiteral("txtwd"), QStringLiteral("125")))
    , txtht(newLineEdit(QStringLiteral("txtht"), QStringLiteral("125")))
    , txttext(newLineEdit(QStringLiteral("txttext")))
    , Command2(newButton(tr("Insert"), QStringLiteral("Command2")))
    , Command3(newButton(tr("Cancel"), QStringLiteral("Command3")))
    , m_prompts(prompts)
{
    ScreenCentring::keepCentred(this);
    addRow(tr("Image URL"), txturl, Command1);
    addRow(tr("Align"), cmbalign);
    addRow(tr("Width"), txtwd);
    addRow(tr("Height"), txtht);
    addRow(tr("Text"), txttext);
    addButtons({ Command2, Command3 });
    Command2->setDefault(true);
    // The prompts are used at each click, through a reference the dialog does not own, so the
    // Prompts object must outlive the dialog's use.
    connect(Command1, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txturl); });
    connect(Command2, &QPushButton::clicked, this, &frmimg::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmimg::Getimgdata()
{
    return showForResult();
}

// Width and height travel as text, not numbers: left untouched, both reach imageText as "125".
void frmimg::Command2_Click()
{
    finish(imageText(txturl->text(), cmbalign->currentText(), txtwd->text(), txtht->text(), txttext->text()));
}
