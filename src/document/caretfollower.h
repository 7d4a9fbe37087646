#pragma once

#include "pagemap.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

class LivePane;
class LivePreview;
class QTimer;
class RichTextBox;

// Keeps the live pane and the editor pointing at the same element: the element that holds the caret is
// outlined in the pane a moment after the caret stops, and an element Ctrl+clicked in the pane brings the
// caret to its start tag. Both go by a map of the page the pane shows, made away from the typing thread;
// while the text differs from that page, nothing is outlined.
class CaretFollower final : public QObject {
    Q_OBJECT

public:
    // How long the caret rests before the pane outlines its element.
    static constexpr int RestMs = 60;

    CaretFollower(LivePreview *live, LivePane *pane, RichTextBox *editor);

    // The map of the page shown, once made and while the text is still that page's; null otherwise.
    const PageMap *currentMap() const;

signals:
    // The pane was told to outline this element of the map, or to show none (-1).
    void outlined(int element);

private:
    void mapShownPage();
    void takeMap();
    // Scrolls the pane to the element when it is another than the one outlined before and out of view:
    // after the caret moved, not after a refresh, which keeps the user's place.
    void outlineCaret(bool scroll);
    void showElementOfPane(const QList<int> &path, const QStringList &names, const QList<int> &counts);

    LivePreview *m_live;
    LivePane *m_pane;
    RichTextBox *m_editor;
    QTimer *m_rest;
    QFutureWatcher<std::shared_ptr<const PageMap>> *m_mapping;
    std::shared_ptr<const PageMap> m_map;
    // Changes of the text so far, and how many there had been when the map's text was taken.
    quint64 m_changes = 0;
    quint64 m_mapChanges = 0;
    quint64 m_pendingChanges = 0;
    // The place in the tree of the element outlined, kept across refreshes.
    std::optional<QList<int>> m_outlined;
    // The outline is drawn in the document the pane shows now.
    bool m_drawn = false;
};
