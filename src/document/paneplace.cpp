#include "paneplace.h"

#include <QLayout>
#include <QSplitter>

void putInPlaceOf(QWidget *old, QWidget *replacement)
{
    QWidget *parent = old->parentWidget();
    if (auto *splitter = qobject_cast<QSplitter *>(parent)) {
        const QList<int> sizes = splitter->sizes();
        splitter->replaceWidget(splitter->indexOf(old), replacement);
        splitter->setSizes(sizes);
        return;
    }
    if (parent && parent->layout())
        delete parent->layout()->replaceWidget(old, replacement);
}
