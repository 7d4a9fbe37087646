#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// The windows and dialogs the program has loaded, in the order they were loaded, the frame first. A
// window leaves when it is unloaded or destroyed, and the later ones move up.
class LoadedWindows {
public:
    void load(QWidget *window);
    void unload(QWidget *window);

    // The windows still loaded, each at its position.
    QList<QWidget *> windows() const;

private:
    // Guarded, so a window destroyed without unloading simply drops out.
    QList<QPointer<QWidget>> m_windows;
};
