/*
 * Keeps the loaded windows as guarded pointers in load order.
 */
#include "loadedwindows.h"

void LoadedWindows::load(QWidget *window)
{
    // Loading a window again moves it to the end instead of listing it twice.
    unload(window);
    m_windows.append(window);
}

void LoadedWindows::unload(QWidget *window)
{
    // Entries whose window is already gone are dropped on the same occasion.
    m_windows.removeIf(
        [window](const QPointer<QWidget> &loaded) { return loaded.isNull() || loaded == window; });
}

QList<QWidget *> LoadedWindows::windows() const
{
    QList<QWidget *> loaded;
    for (const QPointer<QWidget> &window : m_windows) {
        if (window)
            loaded.append(window.data());
    }
    return loaded;
}
