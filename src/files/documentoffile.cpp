/*
 * Finds the registered document of a file, comparing paths in resolved form so that a link and its
 * target match.
 */
#include "documentoffile.h"

#include "document.h"
#include "documentregistry.h"

#include <QDir>
#include <QFileInfo>

QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // Qt gives an empty canonical path for a file that does not exist; the cleaned absolute path
    // serves then.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

Document *documentOfFile(const DocumentRegistry &documents, const QString &path)
{
    const QString wanted = comparablePath(path);
    for (Document *document : documents.documents()) {
        if (document->SavedBefore() && comparablePath(document->SavedBeforePath()) == wanted)
            return document;
    }
    return nullptr;
}
