#include "filedrops.h"

#include "filenames.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

FileDrops::FileDrops(QWidget *frame, std::function<void(const QStringList &)> openPages)
    : QObject(frame)
    , m_frame(frame)
    , m_openPages(std::move(openPages))
{
    // Drops on the toolbar, the status area or between windows reach the frame; those on an editor,
    // which takes drops of its own, are caught on their way there.
    frame->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

QStringList FileDrops::localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << localFileOf(url);
    }
    return files;
}

bool FileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_frame)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    // Opening reads the file and leaves it where it is: a move would let the file manager delete it.
    if (!(drop->possibleActions() & Qt::CopyAction))
        return false;
    const QStringList files = localFiles(drop->mimeData());
    if (files.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // After the drop has returned: the file manager waits for it, and a page may ask something.
        QTimer::singleShot(0, this, [this, files] { m_openPages(files); });
    }
    return true;
}
