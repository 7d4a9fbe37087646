/*
 * Fills an icon view from the shared template catalogue. The constructor first builds the icons by
 * category key, then sets up the view, and load() last makes one item per entry, looking up its
 * icon by categoryKey(). Each item carries the template's name as its key, which keyOf() reads
 * back for selectedTemplate().
 */
#include "templatelist.h"

#include "templatecatalogue.h"
#include "twips.h"

namespace {

constexpr int KeyRole = Qt::UserRole;

QHash<QString, QIcon> templateIcons()
{
    return {
        { categoryKey(TemplateCategory::Normal), QIcon(QStringLiteral(":/templates/icons/normal.svg")) },
        { categoryKey(TemplateCategory::Frames), QIcon(QStringLiteral(":/templates/icons/frames.svg")) },
    };
}

} // namespace

TemplateList::TemplateList(QWidget *parent)
    : QListWidget(parent)
    , ilsNew(templateIcons())
{
    setObjectName(QStringLiteral("lNew"));
    setAccessibleName(tr("Templates"));
    setViewMode(QListView::IconMode);
    setIconSize(QSize(32, 32));
    // Arranged down the left edge first, column by column.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWordWrap(true);
    setGridSize(twipsToPixels(this, 1950, 1380));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click only selects; the user confirms with the dialog's button.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    load();
}

void TemplateList::load()
{
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        // Passing the list as parent both appends the item and gives the list its ownership.
        auto *item = new QListWidgetItem(ilsNew.value(categoryKey(entry.category)), entry.name, this);
        item->setData(KeyRole, entry.name);
        item->setToolTip(entry.name);
    }
    setCurrentRow(0);
}

QString TemplateList::keyOf(const QListWidgetItem *item)
{
    // A null item gives an empty text, so callers need not check first.
    return item ? item->data(KeyRole).toString() : QString();
}

QString TemplateList::selectedTemplate() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : keyOf(selected.first());
}
