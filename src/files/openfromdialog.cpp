/*
 * Opens a page picked in the desktop's dialog, or the last one picked, and turns what openPage
 * reports into messages. OpenFromDialog only settles the path; openPageOrReport does the rest.
 */
#include "openfromdialog.h"

#include "appcontext.h"
#include "filenames.h"
#include "fixedtexts.h"
#include "frameinterface.h"
#include "openpage.h"
#include "prompts.h"
#include "warnings.h"

frmMain *OpenFromDialog(AppContext &context, bool ShowDialog)
{
    QWidget *parent = context.frame().dialogParent();
    if (ShowDialog) {
        const QString path
            = context.prompts.openFileName(parent, context.lastDialogFileName, FixedTexts::PageFileFilter);
        if (path.isEmpty())
            return nullptr;
        // Remembered before the page is opened, so a page that fails to open is still where the
        // next dialog starts.
        context.lastDialogFileName = path;
    }
    return openPageOrReport(context, context.lastDialogFileName, parent);
}

frmMain *openPageOrReport(
    AppContext &context, const QString &path, QWidget *parent, std::optional<PageRead> readAhead)
{
    const OpenedPage opened
        = openPage(context, path, RecentListUpdate::AddUnlessListed, std::move(readAhead));
    if (!opened.window) {
        Prompts::Message message;
        message.title = FixedTexts::ApplicationTitle;
        message.text
            = QObject::tr("The page %1 cannot be opened.\n\n%2").arg(readableFileName(path), opened.error);
        message.icon = QMessageBox::Warning;
        context.prompts.message(parent, message);
    }
    // Separate from the test above, because the page can open although the recent list could not
    // be written.
    if (!opened.recentError.isEmpty())
        reportRecentListFailure(context, parent, opened.recentError);
    return opened.window;
}
