#include "openfile.h"

#include "appcontext.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "frmmain.h"
#include "opendocumentwindow.h"

#include <QFileInfo>

frmMain *openDocumentFile(AppContext &context, const QString &path, QString *error)
{
    const auto file = readDocumentFile(context.fileSystem, path, error);
    if (!file)
        return nullptr;
    frmMain *window = OpenDocumentWindow(context, file->text, QFileInfo(path).fileName(), false, path);
    window->format = file->format;
    return window;
}
