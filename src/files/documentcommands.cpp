#include "documentcommands.h"

#include "appcontext.h"
#include "diskchanges.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "fixedtexts.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "prompts.h"
#include "recentlist.h"
#include "recentlistwarning.h"
#include "richtextbox.h"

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
    message.text = QObject::tr("The document could not be saved to %1.\n\n%2").arg(path, reason);
    message.icon = QMessageBox::Warning;
    m_context.prompts.message(dialogParent(), message);
}

bool DocumentCommands::writeTo(frmMain *window, const QString &path, bool createIfMissing, bool reportFailure)
{
    if (!mayReplaceOwnFile(m_context, window, path, dialogParent()))
        return false;
    QString error;
    const QString text = window->editor()->Text();
    FileStamp written;
    if (writeDocumentFile(m_context.fileSystem, path, text, window->format,
            createIfMissing ? WriteMode::CreateIfMissing : WriteMode::ExistingFile, &error, &written)) {
        noteWritten(window->format, text, written);
        return true;
    }
    if (reportFailure)
        reportWriteFailure(path, error);
    return false;
}

QString DocumentCommands::askForFile(frmMain *window)
{
    QString initialName = window->caption();
    // A document that has a file starts the dialog in its folder.
    if (window->SavedBefore)
        initialName = window->SavedBeforePath;
    const QString path
        = m_context.prompts.saveFileName(dialogParent(), initialName, FixedTexts::PageFileFilter);
    if (!path.isEmpty())
        m_context.lastDialogFileName = path;
    return path;
}

void DocumentCommands::addToRecent(const QString &path)
{
    // The page is saved whatever becomes of the list; a list that cannot be written is told.
    const auto file = m_context.fileSystem.GetFile(path);
    QString error;
    if (file && !recentList().AddRecentDocument(file->Name, file->Path, &error))
        reportRecentListFailure(m_context, dialogParent(), error);
}

bool DocumentCommands::Save(frmMain *window)
{
    if (!window)
        return false;
    if (window->Saved)
        return true;
    if (!window->SavedBefore)
        return SaveAs(window);
    // A file deleted since is made anew.
    if (!writeTo(window, window->SavedBeforePath, true))
        return false;
    window->Saved = true;
    return true;
}

bool DocumentCommands::SaveAs(frmMain *window)
{
    if (!window)
        return false;
    // When the list has to be made, the command would start over; it has shown nothing yet, so it goes on.
    recentList().EnsureRecentFile();
    const QString path = askForFile(window);
    if (path.isEmpty())
        return false;
    if (!writeTo(window, path, true))
        return false;
    addToRecent(path);
    const auto file = m_context.fileSystem.GetFile(path);
    window->Saved = true;
    window->SavedBefore = true;
    window->SavedBeforePath = file ? file->Path : path;
    window->setCaption(file ? file->Name : path);
    return true;
}

void DocumentCommands::Close(frmMain *window)
{
    if (!window)
        return;
    if (window->Saved) {
        window->unload();
        return;
    }
    Prompts::Message question;
    question.text = QObject::tr("Do you want to save the changes you made to %1 ?").arg(window->caption());
    question.title = FixedTexts::ApplicationTitle;
    question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Yes;
    question.icon = QMessageBox::Question;
    const QMessageBox::StandardButton answer = m_context.prompts.message(window, question);
    if (answer == QMessageBox::No) {
        window->unload();
        return;
    }
    if (answer != QMessageBox::Yes)
        return;
    if (window->SavedBefore) {
        // A failed save keeps the window, and its text, open.
        if (Save(window))
            window->unload();
        return;
    }
    recentList().EnsureRecentFile();
    const QString path = askForFile(window);
    if (path.isEmpty() || !writeTo(window, path, true))
        return;
    addToRecent(path);
    window->unload();
}
