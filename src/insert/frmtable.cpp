/*
 * Asks for a table's alignment, border, rows and columns and passes the four texts to tableText.
 * Each number box is read-only and filled by its own scroll bar, so Insert sends either an empty
 * text or a number within that bar's range.
 */
#include "frmtable.h"

#include "tablebuilders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// A read-only number box with the scroll bar that sets it; the box shows a number only once the bar moved.
QScrollBar *numberScrollBar(QWidget *parent, const QString &name, int maximum, QLineEdit *box)
{
    auto *bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(1, maximum);
    // Set before the connection below, so this 1 is not written to the box. As valueChanged
    // reports changes only, the box shows 1 only after the bar has gone to 2 and back.
    bar->setValue(1);
    // As tall as its box, the pair reads as one spin control.
    bar->setFixedHeight(box->sizeHint().height());
    box->setReadOnly(true);
    // The box is also the connection's context, so the captured pointer is not used once the box
    // is destroyed.
    QObject::connect(
        bar, &QScrollBar::valueChanged, box, [box](int value) { box->setText(QString::number(value)); });
    return bar;
}

} // namespace

// Each bar needs its box already built, so the header must keep declaring the box before its bar.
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
