/*
 * Checks the name, takes a number, builds the text, closes the caller and opens the window, in
 * that order.
 */
#include "newdocumentfromtemplate.h"

#include "appcontext.h"
#include "buildtemplatepage.h"
#include "opendocumentwindow.h"
#include "templatecatalogue.h"

frmMain *NewDocumentFromTemplate(
    AppContext &context, const QString &name, const std::function<void()> &closeCaller)
{
    if (!findTemplate(name))
        return nullptr;
    const QString title = context.takeNewDocumentName();
    // The check above guarantees a text to dereference.
    const QString text = *BuildTemplatePage(name, title, programPictureFolder());
    closeCaller();
    return OpenDocumentWindow(context, text, title, true, QString());
}
