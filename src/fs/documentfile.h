#pragma once

#include "lineending.h"
#include "textcodec.h"

#include <QString>

#include <optional>

class FileSystemObject;

// How a document's file was written, so that saving gives back the same kind of file.
struct FileFormat
{
    EncodedForm encoding;
    LineEnding lineEnding = LineEnding::CrLf;
};

struct DocumentFile
{
    QString text; // as the file holds it
    FileFormat format;
};

// Pages above this size are not opened: the editor could not work with them.
constexpr qint64 LargestEditablePage = 100 * 1024 * 1024;

// Reads the whole file; error says why when it cannot, a file too large to edit included.
std::optional<DocumentFile> readDocumentFile(const FileSystemObject &fileSystem, const QString &path,
                                             QString *error = nullptr);

// Writes the editor's text in the document's format. An existing file is replaced atomically; with
// createIfMissing false, a file that does not exist is not created.
bool writeDocumentFile(const FileSystemObject &fileSystem, const QString &path, const QString &editorText,
                       const FileFormat &format, bool createIfMissing, QString *error = nullptr);
