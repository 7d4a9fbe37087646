/*
 * Asks for a data file and its media type and turns them into object text. Getobjectdata shows the
 * dialog and returns its result. Insert passes both fields through objectText to finish.
 */
#include "frmobject.h"

#include "mediabuilders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

frmobject::frmobject(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmobject"), tr("Object"), tr("Object"))
    , txtdata(newLineEdit(QStringLiteral("txtdata")))
    , cmbselect(newButton(tr("Data"), QStringLiteral("cmbselect")))
    , cmbtype(newCombo(QStringLiteral("cmbtype"),
          { QStringLiteral("Audio/basic"), QStringLiteral("video/quicktime"), QStringLiteral("video/mpeg") }))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
    , m_prompts(prompts)
{
    addRow(tr("Data"), txtdata, cmbselect);
    addRow(tr("Type"), cmbtype);
    addButtons({ cmdinsert, cmdcancel });
    cmdinsert->setDefault(true);
    // cmbselect is a push button, unlike cmbtype, which is a combo box. It fills the data box, and
    // the text there can still be edited before Insert reads it.
    connect(cmbselect, &QPushButton::clicked, this, [this] { chooseFileInto(m_prompts, txtdata); });
    connect(cmdinsert, &QPushButton::clicked, this, &frmobject::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmobject::Getobjectdata()
{
    return showForResult();
}

void frmobject::cmdinsert_Click()
{
    finish(objectText(txtdata->text(), cmbtype->currentText()));
}
