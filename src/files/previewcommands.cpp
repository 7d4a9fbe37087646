/*
 * Switches the active document window between its editor and its browser pane, and passes browser
 * commands to the pane on show. A preview first settles which file to load: the page's own, its
 * own after a save, or a temporary one written from the editor's text. The pane then navigates
 * there, and the outcome comes back as the status text. The status area is tied to one window's
 * browser at a time by a list of signal connections, which is replaced as a whole when a window is
 * followed.
 */
#include "previewcommands.h"

#include "appcontext.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "documentregistry.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "previewpane.h"
#include "previewsource.h"
#include "richtextbox.h"
#include "statustexts.h"

#include <QLineEdit>
#include <QPointer>

// m_status takes its controls and window lookup from m_frame, not from the moved-from parameter,
// so m_frame must stay declared before m_status in the class.
PreviewCommands::PreviewCommands(
    AppContext &context, DocumentCommands &documentCommands, PreviewFrame frame, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_documentCommands(documentCommands)
    , m_frame(std::move(frame))
    , m_status(m_frame.status, m_frame.activeWindow)
{
}

void PreviewCommands::TogglePreview()
{
    if (m_context.frame().documents().count() == 0)
        return;
    frmMain *window = m_frame.activeWindow();
    if (!window)
        return;
    // The button's mode names what the next press does: Edit means the preview is on show, so the
    // press leads back to the editor.
    if (m_frame.previewButtonMode() == PreviewButtonMode::Edit)
        showEditor(window);
    else
        showPreview(window);
}

void PreviewCommands::showEditor(frmMain *window)
{
    // Focus moves into the editor before the browser holding it is hidden, so it never wanders to
    // another window.
    window->editPane()->show();
    window->editor()->SetFocus();
    window->previewPane()->hide();
    m_frame.setPreviewButtonMode(PreviewButtonMode::Preview);
}

void PreviewCommands::showPreview(frmMain *window)
{
    PreviewPane *pane = PreviewPane::in(window->previewPane());
    // Connected before the page is loaded, so that events the navigation sends at once already
    // reach the status area.
    followWindow(window);
    const QPointer<frmMain> guarded(window);
    const QString status = showPage(window, pane);
    // An empty status does not tell that the window is gone; the guard does, and past this point
    // both window and pane are used again.
    if (!guarded)
        return;
    window->previewPane()->show();
    pane->setFocus();
    window->editPane()->hide();
    // Last, after the editor's loss of focus has had the frame reset its status area.
    m_frame.setPreviewButtonMode(PreviewButtonMode::Edit);
    m_frame.status.txtStatus->setText(status);
}

QString PreviewCommands::showPage(frmMain *window, PreviewPane *pane)
{
    QString path = window->SavedBeforePath();
    switch (choosePreviewSource(window->Saved(), window->SavedBefore())) {
    case PreviewSource::OwnFile:
        break;
    case PreviewSource::SaveFirst: {
        // A failed save has told the user why; the file is shown as it stands. Its questions may outlast
        // the window, which a session's end closes.
        const QPointer<frmMain> guarded(window);
        m_documentCommands.Save(window);
        if (!guarded)
            return {};
        break;
    }
    case PreviewSource::TemporaryFile: {
        const QString folder = m_context.fileSystem.GetSpecialFolder(SpecialFolder::Temporary);
        if (folder.isEmpty())
            return showReason(pane, tr("No private temporary folder could be made for the preview."));
        path = temporaryPreviewPath(folder, window->caption());
        QString error;
        if (!writeDocumentFile(m_context.fileSystem, path, window->editor()->Text(), window->format(),
                WriteMode::CreateIfMissing, &error))
            return showReason(
                pane, tr("The preview could not be written to %1: %2").arg(readableFileName(path), error));
        break;
    }
    }
    // The encoding is the one a temporary file was just written in. When the pane refuses the
    // page, its reason becomes the status text instead.
    if (!pane->Navigate(path, window->format().encoding))
        return pane->reason();
    return StatusTexts::openingPage(path);
}

QString PreviewCommands::showReason(PreviewPane *pane, const QString &reason)
{
    pane->showReason(reason);
    return reason;
}

void PreviewCommands::Back()
{
    if (PreviewPane *pane = m_status.shownPreview())
        pane->GoBack();
}

void PreviewCommands::Forward()
{
    if (PreviewPane *pane = m_status.shownPreview())
        pane->GoForward();
}

void PreviewCommands::Stop()
{
    if (PreviewPane *pane = m_status.shownPreview())
        pane->Stop();
}

void PreviewCommands::Refresh()
{
    if (PreviewPane *pane = m_status.shownPreview())
        pane->Refresh();
}

void PreviewCommands::followWindow(frmMain *window)
{
    // The old connections go first: following the same window again, as showPreview may, would
    // otherwise deliver each event twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_browserConnections))
        disconnect(connection);
    m_browserConnections.clear();
    if (PreviewPane *pane = window ? PreviewPane::findIn(window->previewPane()) : nullptr) {
        // The handlers hold a bare pane pointer; Qt drops a connection when its sender is
        // destroyed, so none runs for a pane that is gone.
        m_browserConnections = {
            connect(pane, &PreviewPane::StatusTextChange, this,
                [this, pane](const QString &text) { m_status.WebBrowser_StatusTextChange(pane, text); }),
            connect(pane, &PreviewPane::ProgressChange, this,
                [this, pane](int progress, int maximum) {
                    m_status.WebBrowser_ProgressChange(pane, progress, maximum);
                }),
            connect(pane, &PreviewPane::NavigateComplete2, this,
                [this, pane](
                    const QString &address) { m_status.WebBrowser_NavigateComplete2(pane, address); }),
            connect(pane, &PreviewPane::NavigateError, this,
                [this, pane](const QString &text) { m_status.WebBrowser_NavigateError(pane, text); }),
        };
    }
}
