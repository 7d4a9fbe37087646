#pragma once

#include "checkmessage.h"

#include <QAbstractTableModel>

// Tidy's messages as the rows of the messages pane: kind, line, column, message; errors alone on request.
class CheckMessagesModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { KindColumn, LineColumn, ColumnColumn, MessageColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Whether the rows shown changed.
    bool setMessages(const QList<CheckMessage> &messages, bool errorsOnly);
    const CheckMessage &message(int row) const { return m_shown.at(row); }
    // The row of the message equal to this one, or -1.
    int rowOf(const CheckMessage &message) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static QString kindName(CheckMessage::Kind kind);

private:
    QList<CheckMessage> m_shown;
};
