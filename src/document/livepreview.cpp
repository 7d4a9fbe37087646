#include "livepreview.h"

#include "documentfile.h"
#include "filenames.h"
#include "frmmain.h"
#include "livepane.h"
#include "richtextbox.h"

#include <QEvent>
#include <QLayout>
#include <QSplitter>
#include <QTimer>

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
{
    setObjectName(QStringLiteral("LivePreview"));
    m_splitter->setObjectName(QStringLiteral("splLive"));
    m_splitter->setChildrenCollapsible(false);
    RichTextBox *editor = window->editor();
    // The editor keeps its focus through the move into the split.
    const bool focused = editor->hasFocus();
    delete window->editPane()->layout()->replaceWidget(editor, m_splitter);
    m_splitter->addWidget(editor);
    m_splitter->addWidget(m_pane);
    m_pane->hide();
    if (focused)
        editor->SetFocus();

    m_pause->setObjectName(QStringLiteral("tmrPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &LivePreview::refresh);
    connect(editor, &RichTextBox::Change, this, &LivePreview::RichTextBox_Change);
    window->installEventFilter(this);
    followShape();
}

void LivePreview::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_pane->setVisible(on);
    if (on)
        refresh();
    else
        m_pause->stop();
}

QString LivePreview::pagePath() const
{
    if (m_window->SavedBefore)
        return m_window->SavedBeforePath;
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
    m_pane->showPage(
        pagePath(), documentBytes(m_window->editor()->Text(), m_window->format), m_window->format.encoding);
}

bool LivePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        followShape();
    return QObject::eventFilter(watched, event);
}

void LivePreview::followShape()
{
    const QSize size = m_window->size();
    m_splitter->setOrientation(size.width() > size.height() ? Qt::Horizontal : Qt::Vertical);
}
