#include "openpage.h"

#include "appcontext.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "recentlist.h"

#include <QFileInfo>

OpenedPage openPage(
    AppContext &context, const QString &path, RecentListUpdate recent, std::optional<PageRead> readAhead)
{
    OpenedPage opened;
    PageRead page;
    if (readAhead)
        page = std::move(*readAhead);
    else
        page.file = readDocumentFile(context.fileSystem, path, &page.error);
    const std::optional<DocumentFile> &file = page.file;
    opened.error = page.error;
    const auto entry = context.fileSystem.GetFile(path);
    if (!file || !entry) {
        opened.tooLarge = QFileInfo(path).size() > LargestEditablePage;
        return opened;
    }
    const RecentList list(context.fileSystem, context.programFolder);
    switch (recent) {
    case RecentListUpdate::None:
        break;
    case RecentListUpdate::AddUnlessListed:
        // A list that had to be made is empty: the file goes straight in, as on a second run of these steps.
        list.EnsureRecentFile();
        list.AddRecentDocument(entry->Name, entry->Path);
        break;
    case RecentListUpdate::Add:
        list.addEntry(entry->Name, entry->Path);
        break;
    }
    opened.window = OpenDocumentWindow(context, file->text, entry->Name, false, entry->Path);
    opened.window->format = file->format;
    return opened;
}
