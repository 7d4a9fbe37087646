/*
 * Asks for a legend and its side and builds the opening of a field set. Getfieldsetdata shows the
 * dialog and returns its result. Insert maps the ticked option to a LegendAlign and passes the
 * text from fieldSetText to finish.
 */
#include "frmfieldset.h"

#include "formbuilders.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmfieldset::frmfieldset(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmfieldset"), tr("Field Set"), tr("Field Set"))
    , optright(newOption(tr("Right"), QStringLiteral("optright"), true))
    , optleft(newOption(tr("Left"), QStringLiteral("optleft")))
    , txtlegend(newLineEdit(QStringLiteral("txtlegend")))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
{
    // The options share one parent widget, which puts them on a single row and lets Qt treat them
    // as one exclusive set.
    auto *sides = new QWidget(this);
    auto *sidesLayout = new QHBoxLayout(sides);
    sidesLayout->setContentsMargins(0, 0, 0, 0);
    sidesLayout->addWidget(optright);
    sidesLayout->addWidget(optleft);
    sidesLayout->addStretch(1);
    addRow(tr("Align"), sides);
    addRow(tr("Legend Text"), txtlegend);
    addButtons({ cmdinsert, cmdcancel });
    cmdinsert->setDefault(true);
    connect(cmdinsert, &QPushButton::clicked, this, &frmfieldset::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmfieldset::Getfieldsetdata()
{
    return showForResult();
}

void frmfieldset::cmdinsert_Click()
{
    // Asking optleft is enough: when it is not ticked, the side is Right.
    finish(fieldSetText(optleft->isChecked() ? LegendAlign::Left : LegendAlign::Right, txtlegend->text()));
}
