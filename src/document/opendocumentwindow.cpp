/*
 * Builds a window in a fixed order: it is registered and put in the frame, given its saved state,
 * filled and given the default font while the editor is hidden and colouring held, then shown and
 * counted. For a new document filePath is ignored.
 */
#include "opendocumentwindow.h"

#include "appcontext.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "richtextbox.h"

frmMain *OpenDocumentWindow(
    AppContext &context, const QString &text, const QString &caption, bool isNew, const QString &filePath)
{
    FrameInterface &frame = context.frame();
    auto *window = new frmMain(context);
    context.loadedWindows.load(window);
    window->setCaption(caption);
    frame.addDocumentWindow(window);

    if (isNew) {
        window->Saved = false;
        window->SavedBefore = false;
        window->SavedBeforePath.clear();
    } else {
        window->SavedBefore = true;
        window->SavedBeforePath = filePath;
    }

    RichTextBox *editor = window->editor();
    editor->hide();
    window->holdColoring();
    editor->setText(text);
    // The font is set on the selection, so the whole text is selected first and the selection
    // dropped after.
    editor->setSelStart(0);
    editor->setSelLength(int(text.size()));
    editor->setSelFont(context.settings.DefaultFontName, context.settings.DefaultFontSize);
    editor->setSelLength(0);
    // The pass of the text's change handling, with the same caret; the same colours as before the font.
    window->releaseColoring();

    window->previewPane()->hide();
    window->editPane()->show();

    window->FirstLoad = true;
    window->RichTextBox_Change();
    window->FirstLoad = false;

    editor->show();
    editor->SetFocus();
    frame.setPreviewButtonMode(PreviewButtonMode::Preview);
    // Set only now, so that nothing the filling did to the flag remains.
    if (!isNew)
        window->Saved = true;
    window->markCounted();
    return window;
}
