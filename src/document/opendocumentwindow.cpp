/*
 * Builds a document window in a fixed order: created, registered with the context, captioned,
 * added to the frame, then filled and focused. The overload taking loose text packs it into a
 * LoadedPage and forwards it, so both share that order.
 */
#include "opendocumentwindow.h"

#include "appcontext.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "richtextbox.h"

frmMain *OpenDocumentWindow(
    AppContext &context, const QString &text, const QString &caption, bool isNew, const QString &filePath)
{
    LoadedPage page;
    page.text = text;
    // A new page keeps an empty path, whatever filePath holds.
    if (!isNew)
        page.path = filePath;
    // A document opened from its file starts without unsaved changes; a new one starts unsaved.
    page.saved = !isNew;
    return OpenDocumentWindow(context, page, caption);
}

frmMain *OpenDocumentWindow(AppContext &context, const LoadedPage &page, const QString &caption)
{
    FrameInterface &frame = context.frame();
    auto *window = new frmMain(context);
    context.loadedWindows.load(window);
    window->setCaption(caption);
    frame.addDocumentWindow(window);

    RichTextBox *editor = window->editor();
    // Hidden while the page loads, and shown again before it takes the focus.
    editor->hide();
    window->previewPane()->hide();
    window->editPane()->show();
    window->document().load(page);
    editor->show();
    editor->SetFocus();
    frame.setPreviewButtonMode(PreviewButtonMode::Preview);
    window->markCounted();
    return window;
}
