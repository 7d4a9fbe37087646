#pragma once

#include "insertiondialog.h"

class QListWidget;

// An insertion dialog that builds a list of texts before inserting: add at the end, delete the selected one,
// clear. What each refusal says is the dialog's own.
class ListBuildingDialog : public InsertionDialog {
    Q_OBJECT

public:
    struct Messages {
        QString emptyText; // adding an empty text
        QString emptyList; // deleting from an empty list
    };

protected:
    ListBuildingDialog(Prompts &prompts, QWidget *parent, const QString &objectName, const QString &caption,
        const QString &heading, const QString &listName, const Messages &messages);

    QListWidget *itemList() const { return m_list; }
    QStringList items() const;
    Prompts &prompts() const { return m_prompts; }

    // Adds the text at the end; an empty text is refused with a message. True when added.
    bool addItem(const QString &text);
    // Removes the selected item; with none selected nothing goes. An empty list is refused with a message.
    void deleteSelectedItem();
    void clearItems();

private:
    Prompts &m_prompts;
    Messages m_messages;
    QListWidget *m_list;
};
