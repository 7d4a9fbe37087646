/*
 * Turns a page on disk, or one already read, into a document window, updating the recent list on
 * the way. Failures come back in the result for the caller to report.
 */
#include "openpage.h"

#include "appcontext.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "recentlist.h"

OpenedPage openPage(
    AppContext &context, const QString &path, RecentListUpdate recent, std::optional<PageRead> readAhead)
{
    OpenedPage opened;
    // Text read ahead is taken over as it is, so the file is not read a second time.
    const PageRead page = readAhead ? std::move(*readAhead) : readPage(context.fileSystem, path);
    const std::optional<DocumentFile> &file = page.file;
    opened.error = page.error;
    opened.tooLarge = page.tooLarge;
    // Looked up even for a page read ahead: its name and path feed the recent list and the window.
    const auto entry = context.fileSystem.GetFile(path);
    if (!file || !entry)
        return opened;
    const RecentList list(context.fileSystem, context.programFolder);
    switch (recent) {
    case RecentListUpdate::None:
        break;
    case RecentListUpdate::AddUnlessListed:
        // A list that had to be made is empty: the file goes straight in, as on a second run of these steps.
        if (list.EnsureRecentFile(&opened.recentError) != RecentList::Ensured::Unavailable)
            list.AddRecentDocument(entry->Name, entry->Path, &opened.recentError);
        break;
    case RecentListUpdate::Add:
        list.addEntry(entry->Name, entry->Path, &opened.recentError);
        break;
    }
    // Reached whatever became of the recent list; a failure there only fills recentError.
    opened.window = OpenDocumentWindow(context, { file->text, entry->Path, file->format, true }, entry->Name);
    return opened;
}
