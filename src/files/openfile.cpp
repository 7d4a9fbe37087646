/*
 * Turns a file into a document window in two steps, reading and then opening, so a caller that
 * already holds the contents can start at the second without reading the disk again.
 */
#include "openfile.h"

#include "appcontext.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "frmmain.h"
#include "opendocumentwindow.h"

#include <QFileInfo>

frmMain *openReadDocument(AppContext &context, const DocumentFile &file, const QString &path)
{
    frmMain *window = OpenDocumentWindow(context, file.text, QFileInfo(path).fileName(), false, path);
    window->format = file.format;
    return window;
}

frmMain *openDocumentFile(AppContext &context, const QString &path, QString *error)
{
    const auto file = readDocumentFile(context.fileSystem, path, error);
    return file ? openReadDocument(context, *file, path) : nullptr;
}
