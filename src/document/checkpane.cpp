/*
 * Shows a check's summary and its messages, and turns a chosen row into a position in the text.
 * setResult stores the result and showMessages hands its messages to the model, which filters
 * them; toggling the check box runs showMessages again on the stored result, so no new check is
 * needed. When the model reports changed rows, the scroll place and selection are put back.
 * Double-click and Enter both end in choose, which emits placeChosen.
 */
#include "checkpane.h"

#include "checkmessagesmodel.h"
#include "pagecheck.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

CheckPane::CheckPane(QWidget *parent)
    : QWidget(parent)
    , m_lblState(new QLabel(this))
    , m_chkErrorsOnly(new QCheckBox(tr("Errors only"), this))
    , m_lstMessages(new QTreeView(this))
    , m_model(new CheckMessagesModel(this))
{
    setObjectName(QStringLiteral("CheckPane"));
    m_lblState->setObjectName(QStringLiteral("lblState"));
    m_chkErrorsOnly->setObjectName(QStringLiteral("chkErrorsOnly"));
    m_lstMessages->setObjectName(QStringLiteral("lstMessages"));
    m_lstMessages->setAccessibleName(tr("Messages of HTML Tidy"));
    m_lstMessages->setModel(m_model);
    m_lstMessages->setRootIsDecorated(false);
    m_lstMessages->setUniformRowHeights(true);
    m_lstMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstMessages->header()->setStretchLastSection(true);
    m_lstMessages->header()->setSectionResizeMode(QHeaderView::Interactive);
    const auto width = [this](const QString &text) { return fontMetrics().horizontalAdvance(text); };
    m_lstMessages->setColumnWidth(CheckMessagesModel::KindColumn, width(tr("Accessibility")) + 40);
    m_lstMessages->setColumnWidth(CheckMessagesModel::LineColumn, width(tr("Column")) + 20);
    m_lstMessages->setColumnWidth(CheckMessagesModel::ColumnColumn, width(tr("Column")) + 20);
    // Keys go to the focused list and not to this widget, so they have to be caught on the list
    // itself.
    m_lstMessages->installEventFilter(this);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 0);
    bar->addWidget(m_lblState, 1);
    bar->addWidget(m_chkErrorsOnly);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(bar);
    layout->addWidget(m_lstMessages);

    connect(m_chkErrorsOnly, &QCheckBox::toggled, this, &CheckPane::showMessages);
    // Double-click, and Enter in the event filter: in every style, whatever it makes activation.
    connect(m_lstMessages, &QAbstractItemView::doubleClicked, this, &CheckPane::choose);
}

void CheckPane::setResult(const CheckResult &result)
{
    // Stored before showMessages runs, since that reads m_result and not the argument.
    m_result = result;
    m_lblState->setText(checkSummary(result));
    showMessages();
}

void CheckPane::setChecking(bool checking)
{
    // Only an empty label takes this text: once a summary is there, it stays until the next result
    // replaces it, so repeated checks don't make the label flicker.
    if (checking && m_lblState->text().isEmpty())
        m_lblState->setText(tr("Checking..."));
}

void CheckPane::showMessages()
{
    const QModelIndex current = m_lstMessages->currentIndex();
    // This is a copy of the message, because setMessages replaces the list that message() refers
    // into.
    const std::optional<CheckMessage> selected
        = current.isValid() ? std::optional(m_model->message(current.row())) : std::nullopt;
    const int column = current.isValid() ? current.column() : 0;
    const int scrolled = m_lstMessages->verticalScrollBar()->value();
    if (!m_model->setMessages(m_result.messages, m_chkErrorsOnly->isChecked()))
        return;
    // A reset forgets both; the same message, where it is still there, is selected again.
    m_lstMessages->verticalScrollBar()->setValue(scrolled);
    // The row may have moved or gone: with a warning selected, ticking the errors-only box gives
    // -1 and nothing is selected again.
    const int row = selected ? m_model->rowOf(*selected) : -1;
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, column);
        m_lstMessages->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void CheckPane::choose(const QModelIndex &index)
{
    // The index is invalid when Enter is pressed with no current row, and message() must not be
    // called with its row of -1.
    if (index.isValid())
        emit placeChosen(m_model->message(index.row()).position);
}

bool CheckPane::eventFilter(QObject *watched, QEvent *event)
{
    // Enter chooses in every style, as a double-click does.
    if (watched == m_lstMessages && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_lstMessages->currentIndex());
            // Returning true ends the event here, so the list does not handle the same key as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
