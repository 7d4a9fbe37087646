/*
 * Collects the type, name and value of a form input in a modal dialog, plus a text for the types
 * that take one. Choosing a type shows or hides the text field; Insert refuses to go on until name
 * and value are filled, then closes with what inputText builds.
 */
#include "frmsubmit.h"

#include "formbuilders.h"
#include "screencentring.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmsubmit::frmsubmit(Prompts &prompts, QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmsubmit"), tr("Input"), tr("Submit Button"))
    , cmbtype(newCombo(QStringLiteral("cmbtype"),
          { QStringLiteral("Button"), QStringLiteral("Checkbox"), QStringLiteral("Text"),
              QStringLiteral("Password"), QStringLiteral("Radio"), QStringLiteral("Submit"),
              QStringLiteral("Reset"), QStringLiteral("Image") }))
    , txtname(newLineEdit(QStringLiteral("txtname")))
    , txtvalue(newLineEdit(QStringLiteral("txtvalue")))
    , lbtxt(new QLabel(tr("Text"), this))
    , txttext(newLineEdit(QStringLiteral("txttext")))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
    , m_prompts(prompts)
{
    ScreenCentring::keepCentred(this);
    lbtxt->setObjectName(QStringLiteral("lbtxt"));
    addRow(tr("Type"), cmbtype);
    addRow(tr("Name"), txtname);
    addRow(tr("Value"), txtvalue);
    auto *textRow = new QWidget(this);
    auto *textLayout = new QFormLayout(textRow);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addRow(lbtxt, txttext);
    addRow(textRow);
    addButtons({ cmdinsert, cmdcancel });
    // No type has been chosen yet, as newCombo leaves the box empty, so label and field start
    // hidden by hand; from then on cmbtype_Click decides.
    lbtxt->hide();
    txttext->hide();
    cmdinsert->setDefault(true);
    connect(cmbtype, &QComboBox::activated, this, &frmsubmit::cmbtype_Click);
    connect(cmdinsert, &QPushButton::clicked, this, &frmsubmit::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmsubmit::Getsubmitdata()
{
    return showForResult();
}

void frmsubmit::cmbtype_Click()
{
    const bool withText = inputTypeHasText(cmbtype->currentText());
    // Hiding does not clear the field. What was typed stays there, shows again when a type with a
    // text is chosen, and is passed to inputText in either case.
    lbtxt->setVisible(withText);
    txttext->setVisible(withText);
}

void frmsubmit::cmdinsert_Click()
{
    // One empty field is enough to refuse, and returning without finish keeps the dialog open with
    // its entries. The texts are not trimmed, so a single blank counts as filled.
    if (txtvalue->text().isEmpty() || txtname->text().isEmpty()) {
        tell(m_prompts, tr("Either Name or Value is Empty"));
        return;
    }
    finish(inputText(cmbtype->currentText(), txtname->text(), txtvalue->text(), txttext->text()));
}
