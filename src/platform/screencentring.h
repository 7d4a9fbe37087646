#pragma once

#include <QObject>
#include <QPoint>

class QRect;
class QSize;
class QWidget;

// Centres a dialog on the screen of the window it belongs to (the frame's screen), each time it is shown,
// where the platform would centre it over that window.
class ScreenCentring final : public QObject {
    Q_OBJECT

public:
    // From now on the window is centred at every showing; what does it lives as long as the window.
    static void keepCentred(QWidget *window);
    // Where a window of this outer size, its frame included, sits centred in the area.
    static QPoint centredPosition(const QSize &outerSize, const QRect &area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScreenCentring(QWidget *window);
    // The window it belongs to, whose screen it is centred on.
    const QWidget *owner() const;
    void centre();

    QWidget *m_window;
    // Set once the window manager's frame of this showing is known.
    bool m_framed = false;
};
