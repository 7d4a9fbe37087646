#include "livepreviewcommand.h"

#include "frameinterface.h"
#include "frmmain.h"
#include "livepreview.h"

#include <QAction>

LivePreviewCommand::LivePreviewCommand(FrameInterface &frame, const QString &programFolder, QObject *parent)
    : QObject(parent)
    , m_frame(frame)
    , m_programFolder(programFolder)
    , m_action(frame.commandAction(FrameCommand::LivePreview))
{
    m_action->setCheckable(true);
}

void LivePreviewCommand::toggle()
{
    frmMain *window = m_frame.activeDocumentWindow();
    if (window) {
        LivePreview *live = LivePreview::in(window, m_programFolder);
        live->setOn(!live->isOn());
    }
    // Whatever the click made of the check mark, it shows the window as it now is.
    followWindow(window);
}

void LivePreviewCommand::followWindow(const frmMain *window)
{
    m_action->setChecked(window && LivePreview::isOnIn(window));
}
