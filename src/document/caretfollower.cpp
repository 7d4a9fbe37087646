#include "caretfollower.h"

#include "livepane.h"
#include "livepreview.h"
#include "richtextbox.h"

#include <QPromise>
#include <QThreadPool>
#include <QTimer>

CaretFollower::CaretFollower(LivePreview *live, LivePane *pane, RichTextBox *editor)
    : QObject(live)
    , m_live(live)
    , m_pane(pane)
    , m_editor(editor)
    , m_rest(new QTimer(this))
    , m_mapping(new QFutureWatcher<std::shared_ptr<const PageMap>>(this))
{
    m_rest->setSingleShot(true);
    m_rest->setInterval(RestMs);
    connect(m_rest, &QTimer::timeout, this, [this] { outlineCaret(true); });
    connect(editor, &RichTextBox::caretMoved, m_rest, qOverload<>(&QTimer::start));
    connect(editor, &RichTextBox::Change, this, [this] { ++m_changes; });
    // A page shown whole holds the latest text: its map is the text's, and its document a new one.
    connect(live, &LivePreview::pageShown, this, &CaretFollower::mapShownPage);
    connect(m_mapping, &QFutureWatcherBase::finished, this, &CaretFollower::takeMap);
    connect(pane, &LivePane::elementClicked, this, &CaretFollower::showElementOfPane);
}

const PageMap *CaretFollower::currentMap() const
{
    return m_map && m_mapChanges == m_changes ? m_map.get() : nullptr;
}

void CaretFollower::mapShownPage()
{
    m_map.reset();
    m_pendingChanges = m_changes;
    auto promise = std::make_shared<QPromise<std::shared_ptr<const PageMap>>>();
    promise->start();
    m_mapping->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, text = m_editor->Text()] {
        promise->addResult(std::make_shared<const PageMap>(PageMap::of(text)));
        promise->finish();
    });
}

void CaretFollower::takeMap()
{
    if (m_mapping->future().resultCount() != 1)
        return;
    m_map = m_mapping->result();
    m_mapChanges = m_pendingChanges;
    // A new document in the pane: its outline is drawn again, where the user has the pane.
    m_drawn = false;
    outlineCaret(false);
}

void CaretFollower::outlineCaret(bool scroll)
{
    const PageMap *map = currentMap();
    if (!m_live->isOn() || !map)
        return;
    const std::optional<int> element = map->elementAt(m_editor->SelStart());
    std::optional<QList<int>> path;
    if (element)
        path = map->elements()[*element].path;
    // Within the same element, the pane stays as it is.
    if (path == m_outlined && m_drawn)
        return;
    const bool another = path != m_outlined;
    m_outlined = path;
    m_drawn = true;
    if (element)
        m_pane->outline(*path, map->checkFor(*element), scroll && another);
    else
        m_pane->clearOutline();
    emit outlined(element.value_or(-1));
}

void CaretFollower::showElementOfPane(
    const QList<int> &path, const QStringList &names, const QList<int> &counts)
{
    const PageMap *map = currentMap();
    if (!map)
        return;
    // Only the element the map knows by that place, with the same names and children on its way.
    const std::optional<int> element = map->elementAtPath(path);
    if (!element || map->checkFor(*element) != PageMap::Check { names, counts })
        return;
    const std::optional<int> tagged = map->caretFor(*element);
    if (!tagged)
        return;
    m_editor->setSelStart(map->elements()[*tagged].start);
    m_editor->showCaret();
    m_editor->SetFocus();
}
