#pragma once

#include "checkmessage.h"

#include <QWidget>

class CheckMessagesModel;
class QCheckBox;
class QLabel;
class QTreeView;

// The messages pane under the editor: Tidy's messages by line, errors alone on request. Choosing one
// (double-click or Enter) asks for its place in the text.
class CheckPane final : public QWidget {
    Q_OBJECT

public:
    explicit CheckPane(QWidget *parent = nullptr);

    // Keeps the scroll place and the selected message where the messages shown did not change.
    void setResult(const CheckResult &result);
    void setChecking(bool checking);

    QTreeView *lstMessages() const { return m_lstMessages; }
    QCheckBox *chkErrorsOnly() const { return m_chkErrorsOnly; }
    CheckMessagesModel *model() const { return m_model; }

signals:
    void placeChosen(int position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessages();
    void choose(const QModelIndex &index);

    QLabel *m_lblState;
    QCheckBox *m_chkErrorsOnly;
    QTreeView *m_lstMessages;
    CheckMessagesModel *m_model;
    CheckResult m_result;
};
