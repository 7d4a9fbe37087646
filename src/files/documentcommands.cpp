/*
 * Saves a window's text to its file and closes windows, asking the user on the way. Every write
 * goes through saveTo, which settles another program's change first, then writes, then tells the
 * document, and last the recent list. A window may be gone once a dialog returns, so a QPointer
 * made before the dialog is looked at before the window is used again.
 */
#include "documentcommands.h"

#include "appcontext.h"
#include "diskchanges.h"
#include "documentfile.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "fixedtexts.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "prompts.h"
#include "recentlist.h"
#include "richtextbox.h"
#include "warnings.h"

#include <QPointer>

DocumentCommands::DocumentCommands(AppContext &context)
    : m_context(context)
{
}

RecentList DocumentCommands::recentList() const
{
    return RecentList(m_context.fileSystem, m_context.programFolder);
}

QWidget *DocumentCommands::dialogParent() const
{
    return m_context.frame().dialogParent();
}

void DocumentCommands::reportWriteFailure(const QString &path, const QString &reason)
{
    Prompts::Message message;
    message.title = FixedTexts::ApplicationTitle;
    message.text
        = QObject::tr("The document could not be saved to %1.\n\n%2").arg(readableFileName(path), reason);
    message.icon = QMessageBox::Warning;
    m_context.prompts.message(dialogParent(), message);
}

bool DocumentCommands::saveTo(
    frmMain *window, const QString &path, RecentEntry recent, bool reportFailure, WriteMode mode)
{
    // A question about another program's change may outlast the window: a session's end closes it.
    const QPointer<frmMain> guarded(window);
    // The order counts: the guard is looked at only after the question has returned. A refusal
    // gives false without a failure message, and a caller that is closing the window then leaves
    // it open.
    if (!mayReplaceOwnFile(m_context, window, path, dialogParent()) || !guarded)
        return false;
    QString error;
    // Taken once, after the question, so that savedAs gets the very text that was written,
    // together with the stamp of that write.
    const QString text = window->editor()->Text();
    FileStamp written;
    if (!writeDocumentFile(m_context.fileSystem, path, text, window->format(), mode, &error, &written)) {
        if (reportFailure)
            reportWriteFailure(path, error);
        return false;
    }
    // When no file object comes back after the write, the path as given stands in for both the
    // file's path and its name.
    const auto file = m_context.fileSystem.GetFile(path);
    const QString filePath = file ? file->Path : path;
    // Worked out before savedAs, which gives the document the new path this one is compared with.
    const bool renamed = filePath != window->SavedBeforePath();
    window->document().savedAs(filePath, text, written);
    if (renamed)
        window->setCaption(file ? file->Name : path);
    if (recent == RecentEntry::Add)
        addToRecent(filePath);
    return true;
}

QString DocumentCommands::askForFile(frmMain *window)
{
    QString initialName = window->caption();
    // A document that has a file starts the dialog in its folder.
    if (window->SavedBefore())
        initialName = window->SavedBeforePath();
    const QString path
        = m_context.prompts.saveFileName(dialogParent(), initialName, FixedTexts::PageFileFilter);
    // An empty path means no file was chosen; the last one remembered then stays.
    if (!path.isEmpty())
        m_context.lastDialogFileName = path;
    return path;
}

void DocumentCommands::addToRecent(const QString &path)
{
    // The page is saved whatever becomes of the list; a list that cannot be written is told.
    const auto file = m_context.fileSystem.GetFile(path);
    QString error;
    if (!file)
        return;
    const RecentList list = recentList();
    // An entry is added only when the list is available. Both calls are given the same error text,
    // so the report carries the reason of whichever failed.
    if (list.EnsureRecentFile(&error) == RecentList::Ensured::Unavailable
        || !list.AddRecentDocument(file->Name, file->Path, &error))
        reportRecentListFailure(m_context, dialogParent(), error);
}

bool DocumentCommands::Save(frmMain *window)
{
    if (!window)
        return false;
    // With no changes to save, this is true without a look at the disk.
    if (window->Saved())
        return true;
    if (!window->SavedBefore())
        return SaveAs(window);
    // A file deleted since is made anew.
    return saveTo(window, window->SavedBeforePath(), RecentEntry::Leave);
}

bool DocumentCommands::SaveAs(frmMain *window)
{
    if (!window)
        return false;
    // When the list has to be made, the command would start over; it has shown nothing yet, so it goes on.
    recentList().EnsureRecentFile();
    const QPointer<frmMain> guarded(window);
    const QString path = askForFile(window);
    return !path.isEmpty() && guarded && saveTo(window, path, RecentEntry::Add);
}

// The window is unloaded when it has no changes, on No, or after a save that returned true.
// Cancel, a dismissed file dialog and a refused or failed save leave it open.
void DocumentCommands::Close(frmMain *window)
{
    if (!window)
        return;
    if (window->Saved()) {
        window->unload();
        return;
    }
    Prompts::Message question;
    question.text = QObject::tr("Do you want to save the changes you made to %1 ?").arg(window->caption());
    question.title = FixedTexts::ApplicationTitle;
    question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Yes;
    question.icon = QMessageBox::Question;
    const QPointer<frmMain> guarded(window);
    const QMessageBox::StandardButton answer = m_context.prompts.message(window, question);
    if (!guarded)
        return;
    if (answer == QMessageBox::No) {
        window->unload();
        return;
    }
    if (answer != QMessageBox::Yes)
        return;
    if (window->SavedBefore()) {
        // A failed save keeps the window, and its text, open.
        if (Save(window) && guarded)
            window->unload();
        return;
    }
    recentList().EnsureRecentFile();
    const QString path = askForFile(window);
    if (path.isEmpty() || !guarded || !saveTo(window, path, RecentEntry::Add))
        return;
    // Even a save that succeeds may have shown a message, about the recent list, so the window is
    // looked at once more.
    if (guarded)
        window->unload();
}
