/*
 * Lets derived dialogs gather texts in a list widget, which is also their only store, so items
 * reads its rows from top to bottom at each call. The constructor creates the list but puts it in
 * no layout; a derived dialog has to place it through itemList.
 */
#include "listbuildingdialog.h"

#include <QListWidget>

ListBuildingDialog::ListBuildingDialog(Prompts &prompts, QWidget *parent, const QString &objectName,
    const QString &caption, const QString &heading, const QString &listName, const Messages &messages)
    : InsertionDialog(parent, objectName, caption, heading)
    , m_prompts(prompts)
    , m_messages(messages)
    , m_list(new QListWidget(this))
{
    m_list->setObjectName(listName);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
}

QStringList ListBuildingDialog::items() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts << m_list->item(row)->text();
    return texts;
}

bool ListBuildingDialog::addItem(const QString &text)
{
    if (text.isEmpty()) {
        tell(m_prompts, m_messages.emptyText);
        return false;
    }
    m_list->addItem(text);
    return true;
}

void ListBuildingDialog::deleteSelectedItem()
{
    if (m_list->count() == 0) {
        tell(m_prompts, m_messages.emptyList);
        return;
    }
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // Single selection leaves at most one item here. takeItem only detaches it and passes on its
    // ownership, so the delete is what frees it.
    if (!selected.isEmpty())
        delete m_list->takeItem(m_list->row(selected.first()));
}

void ListBuildingDialog::clearItems()
{
    m_list->clear();
}
