#pragma once

#include <QWidget>

class QKeyEvent;
class QListView;
class QStringListModel;

// The list of names offered at the caret, over the editor. It never takes the focus: the editor hands
// it the keys it answers (the arrows, Page Up and Down, Enter, Tab, Escape) while it is shown.
class TagCompletion final : public QWidget {
    Q_OBJECT

public:
    explicit TagCompletion(QWidget *parent);

    // Shows the names with the first chosen, its top left corner at position in the parent. Enter takes
    // the choice only when enterTakes is set or a name was chosen with the keys: after a character or
    // two, Enter may well be meant for the text.
    void offer(const QStringList &names, QPoint position, bool enterTakes);
    QStringList names() const;
    QString current() const;
    // Whether the key was the list's: moved the choice, took it, or closed the list.
    bool handleKey(const QKeyEvent *event);

signals:
    void accepted(const QString &name);

private:
    void moveBy(int rows);

    bool m_enterTakes = false;
    QListView *m_view;
    QStringListModel *m_model;
};
