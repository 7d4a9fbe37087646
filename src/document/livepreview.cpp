#include "livepreview.h"

#include "caretfollower.h"
#include "documentfile.h"
#include "filenames.h"
#include "freedmemory.h"
#include "frmmain.h"
#include "livepane.h"
#include "paneplace.h"
#include "richtextbox.h"

#include <QEvent>
#include <QPromise>
#include <QSplitter>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <utility>

LivePreview *LivePreview::in(frmMain *window, const QString &programFolder)
{
    if (LivePreview *live = findIn(window))
        return live;
    return new LivePreview(window, programFolder);
}

LivePreview *LivePreview::findIn(const frmMain *window)
{
    return window->findChild<LivePreview *>(QString(), Qt::FindDirectChildrenOnly);
}

bool LivePreview::isOnIn(const frmMain *window)
{
    const LivePreview *live = findIn(window);
    return live && live->isOn();
}

LivePreview::LivePreview(frmMain *window, const QString &programFolder)
    : QObject(window)
    , m_window(window)
    , m_programFolder(programFolder)
    , m_splitter(new QSplitter(window->editPane()))
    , m_pane(new LivePane(m_splitter))
    , m_pause(new QTimer(this))
    , m_bytes(new QFutureWatcher<QByteArray>(this))
{
    setObjectName(QStringLiteral("LivePreview"));
    m_splitter->setObjectName(QStringLiteral("splLive"));
    m_splitter->setChildrenCollapsible(false);
    RichTextBox *editor = window->editor();
    // The editor keeps its focus through the move into the split.
    const bool focused = editor->hasFocus();
    splitInPlaceOf(editor, m_splitter);
    m_splitter->addWidget(m_pane);
    m_pane->hide();
    if (focused)
        editor->SetFocus();

    m_pause->setObjectName(QStringLiteral("tmrPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &LivePreview::refresh);
    connect(m_bytes, &QFutureWatcherBase::finished, this, &LivePreview::showBytes);
    connect(m_pane, &LivePane::loadEnded, this, &LivePreview::LivePane_LoadEnded);
    connect(m_pane, &LivePane::loadGaveUp, this, &LivePreview::LivePane_LoadGaveUp);
    connect(editor, &RichTextBox::Change, this, &LivePreview::RichTextBox_Change);
    window->installEventFilter(this);
    new CaretFollower(this, m_pane, editor);
    followShape();
}

void LivePreview::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_pane->setVisible(on);
    // The first time, the editor and the pane share the window equally; later, as the user left them.
    if (on && !m_splitMade) {
        m_splitMade = true;
        // Equal shares of at least each one's least size.
        const int share = qMax(m_splitter->width(), m_splitter->height());
        m_splitter->setSizes({ share, share });
    }
    if (on)
        refresh();
    else
        m_pause->stop();
}

QString LivePreview::pagePath() const
{
    if (m_window->SavedBefore())
        return m_window->SavedBeforePath();
    return joinFolder(m_programFolder, fileNameFromCaption(m_window->caption()));
}

void LivePreview::RichTextBox_Change()
{
    // Every change starts the pause again; only the last one of a burst refreshes the pane.
    if (m_on)
        m_pause->start();
}

void LivePreview::refresh()
{
    m_pause->stop();
    // One page at a time, never more often than the engine shows them: a load cut short by the next
    // would leave a large page, whose load takes longer than a pause in typing, never shown whole.
    if (m_makingBytes || m_pane->isLoading()) {
        m_newerText = true;
        return;
    }
    m_newerText = false;
    m_makingBytes = true;
    // Only the text is taken here; its bytes, a matter of many milliseconds for a large page, are made
    // on another thread while the user types on.
    m_bytesPath = pagePath();
    m_bytesEncoding = m_window->format().encoding;
    m_bytesText = m_window->editor()->Text();
    auto promise = std::make_shared<QPromise<QByteArray>>();
    promise->start();
    m_bytes->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, text = m_bytesText, format = m_window->format()] {
        promise->addResult(documentBytes(text, format));
        promise->finish();
    });
}

void LivePreview::showBytes()
{
    m_makingBytes = false;
    // Once shown, the end of the pane's load ends the refresh.
    const bool shown = m_on && m_bytes->future().resultCount() == 1
        && m_pane->showPage(m_bytesPath, m_bytes->result(), m_bytesEncoding, std::exchange(m_bytesText, {}));
    if (!shown)
        showNewerText();
}

void LivePreview::showNewerText()
{
    // The newest text, taken now: however many refreshes came due meanwhile, one is made.
    if (m_on && m_newerText)
        refresh();
}

void LivePreview::LivePane_LoadEnded(bool shown)
{
    // Each refresh copies the whole page a few times over, here and in the engine.
    giveBackFreedMemorySoon();
    if (m_newerText)
        showNewerText();
    else if (shown && !m_makingBytes && !m_pause->isActive())
        emit pageShown();
}

void LivePreview::LivePane_LoadGaveUp()
{
    // What that load was to show may never have been shown: the text goes to the pane afresh.
    m_newerText = true;
}

bool LivePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        followShape();
    // Saved under another name, the page resolves its relative addresses in its new folder.
    if (watched == m_window && event->type() == QEvent::WindowTitleChange && m_on)
        m_pause->start();
    return QObject::eventFilter(watched, event);
}

void LivePreview::followShape()
{
    const QSize size = m_window->size();
    m_splitter->setOrientation(size.width() > size.height() ? Qt::Horizontal : Qt::Vertical);
}
