/*
 * Builds a hyperlink from a type, a link, a title and a text. Gethypdata shows the dialog; Insert
 * passes the four fields as they stand to hyperlinkText and the result to finish, while Cancel
 * only rejects. Picking "Other" brings up a button that fills the link from a chosen file.
 */
#include "frmhyp.h"

#include "mediabuilders.h"
#include "screencentring.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmhyp::frmhyp(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmhyp"), tr("Hyper Link"), tr("Make Hyper link"))
    , cmbtype(newCombo(QStringLiteral("cmbtype"),
          { QStringLiteral("Http:\\\\"), QStringLiteral("Ftp:\\\\"), QStringLiteral("mailto:\\\\"),
              QStringLiteral("Other") },
          QStringLiteral("http:\\\\")))
    , txtlink(newLineEdit(QStringLiteral("txtlink")))
    , txttitle(newLineEdit(QStringLiteral("txttitle")))
    , txttext(newLineEdit(QStringLiteral("txttext")))
    , Command3(newButton(tr("Select"), QStringLiteral("Command3")))
    , Command1(newButton(tr("Insert"), QStringLiteral("Command1")))
    , Command2(newButton(tr("Cancel"), QStringLiteral("Command2")))
    , m_prompts(prompts)
{
    ScreenCentring::keepCentred(this);
    addRow(tr("Type"), cmbtype);
    addRow(tr("Link"), txtlink, Command3);
    addRow(tr("Title"), txttitle);
    addRow(tr("Text"), txttext);
    addButtons({ Command1, Command2 });
    // Hidden explicitly, so that showing the dialog leaves it out until cmbtype_Click shows it.
    Command3->hide();
    Command1->setDefault(true);
    // The activated signal comes when the user picks an entry, even the current one again, and not
    // when code sets the box.
    connect(cmbtype, &QComboBox::activated, this, &frmhyp::cmbtype_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txtlink); });
    connect(Command1, &QPushButton::clicked, this, &frmhyp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmhyp::Gethypdata()
{
    return showForResult();
}

// Compares with the untranslated item text, so "Other" here and in the constructor must change
// together.
void frmhyp::cmbtype_Click()
{
    // Once offered, the file button stays for the rest of this opening.
    if (cmbtype->currentText() == QLatin1String("Other"))
        Command3->show();
}

void frmhyp::Command1_Click()
{
    finish(hyperlinkText(cmbtype->currentText(), txtlink->text(), txttitle->text(), txttext->text()));
}
