#pragma once

class Document;
class DocumentRegistry;
class QString;

// The open document written to the file at path, also when the two name it differently (through a
// symbolic link, with "." or ".." steps); null when no open document is. New pages have no file and
// are never found.
Document *documentOfFile(const DocumentRegistry &documents, const QString &path);

// A path as the file system resolves it, for comparing two names of one file: its links followed when
// it exists, only made absolute and clean when it does not.
QString comparablePath(const QString &path);
