/*
 * Collects frame sizes in a list and turns them into frameset text, divided into rows or columns
 * by the kind passed in. That kind picks the object name and captions during construction and is
 * kept for the insert step. Add copies the combo box's text into the base class's list, Delete and
 * Clear edit that list, and Insert builds the text from its items and hands it to finish.
 */
#include "framesetdialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

// Works from its argument alone, as it runs for the base class's initialiser, before m_kind or any
// other member is set.
QString objectNameOf(FramesetKind kind)
{
    return kind == FramesetKind::Rows ? QStringLiteral("frmframerow") : QStringLiteral("frmframecol");
}

} // namespace

FramesetDialog::FramesetDialog(FramesetKind kind, Prompts &prompts, QWidget *parent)
    : ListBuildingDialog(prompts, parent, objectNameOf(kind),
        kind == FramesetKind::Rows ? tr("Frame Rows") : tr("Frameset Col"),
        kind == FramesetKind::Rows ? tr("Frame Rows") : tr("Frame Coloumn"), QStringLiteral("lstrow"),
        { tr("Enter some text"), tr("List is empty") })
    , Combo1(newCombo(QStringLiteral("Combo1"),
          { QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%") }))
    , lstrow(itemList())
    , cmdadd(newButton(tr("Add"), QStringLiteral("cmdadd")))
    , cmddelete(newButton(tr("Delete"), QStringLiteral("cmddelete")))
    , cmdclear(newButton(tr("Clear"), QStringLiteral("cmdclear")))
    , cmdinsert(newButton(tr("Insert"), QStringLiteral("cmdinsert")))
    , cmdcancel(newButton(tr("Cancel"), QStringLiteral("cmdcancel")))
    , m_kind(kind)
{
    addRow(tr("Division"), Combo1, cmdadd);
    addRow(lstrow);
    addButtons({ cmddelete, cmdclear, cmdinsert, cmdcancel });
    // Enter in the Division box adds it, as the list is what is being built; typing starts there.
    cmdadd->setDefault(true);
    Combo1->setFocus();
    // The list comes from the base class through itemList(), not from this constructor, so its tab
    // stop is placed explicitly, right after Add.
    setTabOrder(cmdadd, lstrow);
    // The division stays in its box, so pressing Add again adds it again.
    connect(cmdadd, &QPushButton::clicked, this, [this] { addItem(Combo1->currentText()); });
    connect(cmddelete, &QPushButton::clicked, this, &FramesetDialog::deleteSelectedItem);
    connect(cmdclear, &QPushButton::clicked, this, &FramesetDialog::clearItems);
    connect(cmdinsert, &QPushButton::clicked, this, &FramesetDialog::cmdinsert_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FramesetDialog::cmdinsert_Click()
{
    finish(framesetText(m_kind, items()));
}
