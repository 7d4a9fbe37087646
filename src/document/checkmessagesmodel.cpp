/*
 * Holds the check messages that pass the errors-only filter and serves them to a view as a flat
 * table. setMessages filters the new list and compares it with the rows held: a reset is announced
 * only when a row differs, so a view keeps its selection and scroll place when nothing visible
 * changed. data, rowOf and message all read the filtered list, so a row number counts shown
 * messages, not those passed in.
 */
#include "checkmessagesmodel.h"

#include <QApplication>
#include <QStyle>

namespace {

// Messages are the same row whatever their position, which moves with edits above them.
bool sameRow(const CheckMessage &a, const CheckMessage &b)
{
    return a.kind == b.kind && a.line == b.line && a.column == b.column && a.code == b.code
        && a.text == b.text;
}

} // namespace

bool CheckMessagesModel::setMessages(const QList<CheckMessage> &messages, bool errorsOnly)
{
    QList<CheckMessage> shown;
    for (const CheckMessage &message : messages) {
        if (!errorsOnly || message.kind == CheckMessage::Kind::Error)
            shown.append(message);
    }
    // The sizes are compared first because std::equal takes its length from shown alone and would
    // read past the end of a shorter m_shown.
    const bool same = shown.size() == m_shown.size()
        && std::equal(shown.cbegin(), shown.cend(), m_shown.cbegin(), sameRow);
    // The positions follow the text even where the rows stay.
    if (same) {
        // Views need no signal here: what data returns is the same for both lists, and only the
        // positions read through message() are new.
        m_shown = shown;
        return false;
    }
    beginResetModel();
    m_shown = shown;
    endResetModel();
    return true;
}

int CheckMessagesModel::rowOf(const CheckMessage &message) const
{
    // Of several equal messages the first row is returned, so a caller looking for a later
    // duplicate gets the earlier one.
    for (int row = 0; row < m_shown.size(); ++row) {
        if (sameRow(m_shown[row], message))
            return row;
    }
    return -1;
}

int CheckMessagesModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none; only the invalid root index has the
    // messages under it.
    return parent.isValid() ? 0 : int(m_shown.size());
}

int CheckMessagesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CheckMessagesModel::kindName(CheckMessage::Kind kind)
{
    switch (kind) {
    case CheckMessage::Kind::Error:
        return tr("Error");
    case CheckMessage::Kind::Warning:
        return tr("Warning");
    case CheckMessage::Kind::Access:
        return tr("Accessibility");
    }
    return {};
}

QVariant CheckMessagesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size())
        return {};
    const CheckMessage &message = m_shown[index.row()];
    // Line and column numbers count from 1: a 3 is shown as 3, while 0 or less leaves the cell
    // empty.
    const auto place = [](int number) { return number > 0 ? QVariant(number) : QVariant(); };
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case KindColumn:
            return kindName(message.kind);
        case LineColumn:
            return place(message.line);
        case ColumnColumn:
            return place(message.column);
        case MessageColumn:
            return message.text;
        default:
            return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == KindColumn) {
        const QStyle::StandardPixmap icon = message.kind == CheckMessage::Kind::Error
            ? QStyle::SP_MessageBoxCritical
            : message.kind == CheckMessage::Kind::Warning ? QStyle::SP_MessageBoxWarning
                                                          : QStyle::SP_MessageBoxInformation;
        return QApplication::style()->standardIcon(icon);
    }
    if (role == Qt::ToolTipRole && index.column() == MessageColumn)
        return QStringLiteral("%1 (%2)").arg(message.text, message.code);
    return {};
}

QVariant CheckMessagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case KindColumn:
        return tr("Kind");
    case LineColumn:
        return tr("Line");
    case ColumnColumn:
        return tr("Column");
    case MessageColumn:
        return tr("Message");
    default:
        return {};
    }
}
