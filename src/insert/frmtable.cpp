#include "frmtable.h"

#include "numberscrollbar.h"
#include "tablebuilders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A read-only number box with the scroll bar that sets it. The box stays empty until the bar is first worked,
// and then shows its number even when the bar was already at its end, so a table of one row needs no more
// than a press of the lower arrow, of Down or of Home.
QScrollBar *numberScrollBar(QWidget *parent, const QString &name, int maximum, QLineEdit *box)
{
    auto *bar = new NumberScrollBar(maximum, parent);
    bar->setObjectName(name);
    // As tall as its box, the pair reads as one spin control.
    bar->setFixedHeight(box->sizeHint().height());
    box->setReadOnly(true);
    // Tab stops at the bar, which the keys move; a click on the box hands it the focus too.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFocusProxy(bar);
    QObject::connect(
        bar, &QScrollBar::valueChanged, box, [box](int value) { box->setText(QString::number(value)); });
    QObject::connect(bar, &QScrollBar::actionTriggered, box,
        [bar, box] { box->setText(QString::number(bar->sliderPosition())); });
    return bar;
}

} // namespace

frmtable::frmtable(QWidget *parent)
    : InsertionDialog(parent, QStringLiteral("frmtable"), tr("Table"), tr("Table"))
    , Combo1(newCombo(QStringLiteral("Combo1"),
          { QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Center") }))
    , txtborder(newLineEdit(QStringLiteral("txtborder")))
    , VScroll1(numberScrollBar(this, QStringLiteral("VScroll1"), 10, txtborder))
    , txtrow(newLineEdit(QStringLiteral("txtrow")))
    , VScroll2(numberScrollBar(this, QStringLiteral("VScroll2"), 100, txtrow))
    , txtcol(newLineEdit(QStringLiteral("txtcol")))
    , VScroll3(numberScrollBar(this, QStringLiteral("VScroll3"), 100, txtcol))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
{
    addRow(tr("Align"), Combo1);
    addRow(tr("Border"), txtborder, VScroll1);
    addRow(tr("Row"), txtrow, VScroll2);
    addRow(tr("Coulmn"), txtcol, VScroll3);
    VScroll1->setAccessibleName(tr("Border"));
    VScroll2->setAccessibleName(tr("Row"));
    VScroll3->setAccessibleName(tr("Coulmn"));
    addButtons({ cmdinsert, cmdcancel });
    cmdinsert->setDefault(true);
    connect(cmdinsert, &QPushButton::clicked, this, &frmtable::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmtable::Gettabledata()
{
    return showForResult();
}

void frmtable::cmdinsert_Click()
{
    finish(tableText(Combo1->currentText(), txtborder->text(), txtrow->text(), txtcol->text()));
}
