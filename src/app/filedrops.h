#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

// Pages dropped from a file manager anywhere on the frame (its editors included) open as documents;
// every other drop goes on to the widget under it, so text dropped into an editor is inserted there.
class FileDrops final : public QObject {
    Q_OBJECT

public:
    FileDrops(QWidget *frame, std::function<void(const QStringList &)> openPages);

    // The local files a drag carries, in its order.
    static QStringList localFiles(const QMimeData *data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_frame;
    std::function<void(const QStringList &)> m_openPages;
};
