/*
 * Shows a list of names over the parent widget and turns keys into moves of the choice or an
 * accepted signal. offer fills, places and shows the list; after that handleKey acts on keys for
 * as long as it is visible, and its result tells the caller whether the key was used up. A mouse
 * click on a name emits the same signal. Emitting accepted does not hide the list here.
 */
#include "tagcompletion.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr int RowsShown = 10;

} // namespace

TagCompletion::TagCompletion(QWidget *parent)
    : QWidget(parent)
    , m_view(new QListView(this))
    , m_model(new QStringListModel(this))
{
    setObjectName(QStringLiteral("TagCompletion"));
    setFocusPolicy(Qt::NoFocus);
    // The view needs this as well, or a click on a name would take the focus from the editor.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setModel(m_model);
    m_view->setUniformItemSizes(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAccessibleName(tr("Completions"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_view, &QListView::clicked, this,
        [this](const QModelIndex &index) { emit accepted(index.data().toString()); });
    // Otherwise the list would appear together with its parent, before anything was offered.
    hide();
}

void TagCompletion::offer(const QStringList &names, QPoint position, bool enterTakes)
{
    m_enterTakes = enterTakes;
    m_model->setStringList(names);
    m_view->setCurrentIndex(m_model->index(0));
    // The size hint is -1 when there are no rows, so the font's height stands in.
    const int row = qMax(m_view->sizeHintForRow(0), fontMetrics().height());
    const int width = qMax(160, m_view->sizeHintForColumn(0) + 40);
    const int height = row * qMin(RowsShown, int(names.size())) + 2 * m_view->frameWidth();
    QPoint place = position;
    // Above the caret's line when the list would run past the bottom.
    if (parentWidget() && place.y() + height > parentWidget()->height())
        place.setY(qMax(0, place.y() - height - fontMetrics().height()));
    setGeometry(QRect(place, QSize(width, height)));
    show();
    raise();
}

QStringList TagCompletion::names() const
{
    return m_model->stringList();
}

QString TagCompletion::current() const
{
    return m_view->currentIndex().data().toString();
}

void TagCompletion::moveBy(int rows)
{
    const int last = m_model->rowCount() - 1;
    // Stops at the ends instead of wrapping round: Page Down from row 3 of 12 names lands on row
    // 11.
    const int row = qBound(0, m_view->currentIndex().row() + rows, last);
    m_enterTakes = true;
    m_view->setCurrentIndex(m_model->index(row));
}

bool TagCompletion::handleKey(const QKeyEvent *event)
{
    // Shift is let through for the Enter and Tab cases below, and the keypad modifier for the
    // keypad's own keys; with Ctrl or Alt the key is not the list's.
    if (!isVisible() || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
        moveBy(-1);
        return true;
    case Qt::Key_Down:
        moveBy(1);
        return true;
    case Qt::Key_PageUp:
        moveBy(-RowsShown);
        return true;
    case Qt::Key_PageDown:
        moveBy(RowsShown);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_enterTakes || (event->modifiers() & Qt::ShiftModifier)) {
            // The list closes but the key is reported as unused, so the caller can still put the
            // line break into the text.
            hide();
            return false;
        }
        emit accepted(current());
        return true;
    case Qt::Key_Tab:
        if (event->modifiers() & Qt::ShiftModifier)
            return false;
        emit accepted(current());
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}
