#include "paneplace.h"

#include <QLayout>
#include <QSplitter>

void splitInPlaceOf(QWidget *old, QSplitter *splitter)
{
    QWidget *parent = old->parentWidget();
    if (auto *outer = qobject_cast<QSplitter *>(parent)) {
        // Moved, not replaced: a splitter hides the part it gives up for another, and one shown again
        // inside a splitter keeps only its least size.
        const QList<int> sizes = outer->sizes();
        const int index = outer->indexOf(old);
        splitter->insertWidget(0, old);
        outer->insertWidget(index, splitter);
        outer->setSizes(sizes);
        return;
    }
    if (parent && parent->layout())
        delete parent->layout()->replaceWidget(old, splitter);
    splitter->insertWidget(0, old);
}
