#include "openfromdialog.h"

#include "appcontext.h"
#include "documentcommands.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "fixedtexts.h"
#include "frameinterface.h"
#include "openfile.h"
#include "prompts.h"
#include "recentlist.h"

#include <QMdiArea>

frmMain *OpenFromDialog(AppContext &context, bool ShowDialog)
{
    QWidget *parent = context.frame ? context.frame->documentArea()->window() : nullptr;
    if (ShowDialog) {
        const QString path = context.prompts.openFileName(parent, context.lastDialogFileName, FixedTexts::PageFileFilter);
        if (path.isEmpty())
            return nullptr;
        context.lastDialogFileName = path;
    }
    const QString path = context.lastDialogFileName;
    QString error;
    const auto file = readDocumentFile(context.fileSystem, path, &error);
    if (!file || !context.fileSystem.GetFile(path)) {
        Prompts::Message message;
        message.title = FixedTexts::ApplicationTitle;
        message.text = QObject::tr("The page %1 cannot be opened.\n\n%2").arg(path, error);
        message.icon = QMessageBox::Warning;
        context.prompts.message(parent, message);
        return nullptr;
    }
    // A list that had to be made is empty: the file goes straight in, as on a second run of these steps.
    const RecentList recent(context.fileSystem, context.programFolder);
    recent.EnsureRecentFile();
    const auto entry = context.fileSystem.GetFile(path);
    recent.AddRecentDocument(entry->Name, entry->Path);
    return openReadDocument(context, *file, path);
}
