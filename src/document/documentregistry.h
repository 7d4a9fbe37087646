#pragma once

#include <QList>
#include <QObject>

class Document;

// The open documents, in the order they were loaded: what the window menu, GoTo Window, closing and
// exit read, and what everything that follows documents (the recovery copies, checks, previews) listens
// to. A document joins when its window is made and leaves as it goes.
class DocumentRegistry final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QList<Document *> &documents() const { return m_documents; }
    int count() const { return int(m_documents.size()); }

    void add(Document *document);
    void remove(Document *document);

signals:
    void added(Document *document);
    // Still whole when this is told; it leaves the list right after.
    void aboutToRemove(Document *document);

private:
    QList<Document *> m_documents;
};
