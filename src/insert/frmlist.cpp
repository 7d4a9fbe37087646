/*
 * Builds a select element, list or combo, from a name, a size and items gathered one at a time.
 * The first Insert button, cmdins, adds the item box's text to the base class's list, which Delete
 * and Clear edit through base class methods. The second, cmdfinalinsert, needs at least one item,
 * then passes everything to selectText and the result to finish.
 */
#include "frmlist.h"

#include "formbuilders.h"
#include "screencentring.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

frmlist::frmlist(Prompts &prompts, QWidget *parent)
    : ListBuildingDialog(prompts, parent, QStringLiteral("frmlist"), tr("List"), tr("Select"),
        QStringLiteral("listitem"), { tr("Enter some Text"), tr("no item present") })
    , optlist(newOption(tr("List Type"), QStringLiteral("optlist"), true))
    , optcmb(newOption(tr("Combo Type"), QStringLiteral("optcmb")))
    , txtitem(newLineEdit(QStringLiteral("txtitem")))
    , cmdins(newButton(tr("Insert"), QStringLiteral("cmdins")))
    , txtname(newLineEdit(QStringLiteral("txtname")))
    , txtsize(newLineEdit(QStringLiteral("txtsize")))
    , listitem(itemList())
    , cmddelete(newButton(tr("Delete"), QStringLiteral("cmddelete")))
    , cmdclear(newButton(tr("Clear"), QStringLiteral("cmdclear")))
    , cmdfinalinsert(newButton(tr("Insert"), QStringLiteral("cmdfinalinsert")))
    , Command1(newButton(tr("Cancel"), QStringLiteral("Command1")))
{
    ScreenCentring::keepCentred(this);
    auto *kinds = new QWidget(this);
    auto *kindsLayout = new QHBoxLayout(kinds);
    kindsLayout->setContentsMargins(0, 0, 0, 0);
    // Adding both options to this layout makes kinds their parent; radio buttons with the same
    // parent exclude each other, so checking one clears the other.
    kindsLayout->addWidget(optlist);
    kindsLayout->addWidget(optcmb);
    kindsLayout->addStretch(1);
    addRow(kinds);
    addRow(tr("Insert Item"), txtitem, cmdins);
    addRow(tr("Name"), txtname);
    addRow(tr("Size"), txtsize);
    addRow(listitem);
    addButtons({ cmddelete, cmdclear, cmdfinalinsert, Command1 });
    // Enter in the item box adds the item, as the list is what is being built; typing starts there.
    cmdins->setDefault(true);
    txtitem->setFocus();
    // The list comes from the base class, so its tab stop is placed explicitly, after the size
    // box.
    setTabOrder(txtsize, listitem);
    connect(cmdins, &QPushButton::clicked, this, &frmlist::cmdins_Click);
    connect(cmddelete, &QPushButton::clicked, this, &frmlist::deleteSelectedItem);
    connect(cmdclear, &QPushButton::clicked, this, &frmlist::clearItems);
    connect(cmdfinalinsert, &QPushButton::clicked, this, &frmlist::cmdfinalinsert_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmlist::Getlistdata()
{
    return showForResult();
}

// The box is emptied only when addItem reports success, so text it turns down stays there to be
// corrected.
void frmlist::cmdins_Click()
{
    if (addItem(txtitem->text()))
        txtitem->clear();
}

void frmlist::cmdfinalinsert_Click()
{
    // Returning before finish leaves the dialog open with its fields as they were, so items can
    // still be added.
    if (listitem->count() == 0) {
        tell(prompts(), tr("List is empty"));
        return;
    }
    // Checking optlist is enough, as the only other option is the combo. The size is passed either
    // way; selectText uses none for a combo, so a "5" typed there has no effect on one.
    const SelectKind kind = optlist->isChecked() ? SelectKind::List : SelectKind::Combo;
    finish(selectText(kind, txtname->text(), txtsize->text(), items()));
}
