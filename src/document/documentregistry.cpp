/*
 * Lists each document at most once; repeated adds and removals of unlisted documents emit nothing.
 */
#include "documentregistry.h"

#include "document.h"

void DocumentRegistry::add(Document *document)
{
    if (m_documents.contains(document))
        return;
    m_documents.append(document);
    // Emitted after the append, so directly connected slots find it listed.
    emit added(document);
}

void DocumentRegistry::remove(Document *document)
{
    if (!m_documents.contains(document))
        return;
    emit aboutToRemove(document);
    m_documents.removeOne(document);
}
