#pragma once

#include "lineending.h"
#include "regularfile.h"
#include "textcodec.h"

#include <QString>

#include <optional>

class FileSystemObject;

// How a document's file was written, so that saving gives back the same kind of file, byte for byte
// where the text was not changed.
struct FileFormat
{
    EncodedForm encoding;
    // Each line's own ending; the editor layer updates it as lines are added or removed.
    LineEndings lineEndings;
    // The permission bits the file had when read: a file deleted since is made again with them.
    std::optional<uint> mode;
};

struct DocumentFile
{
    // The editor's text: every line break one "\n", and stand-ins (standins.h) for bytes that do not
    // decode and for the characters a QTextDocument reserves.
    QString text;
    FileFormat format;
};

// Reads a whole page in its own encoding; error says why when it cannot (not a regular file, too large).
std::optional<DocumentFile> readDocumentFile(const FileSystemObject &fileSystem, const QString &path,
                                             QString *error = nullptr);

// Writes the editor's text in the document's format (writeFileSafely); with createIfMissing false, a
// file that does not exist is not created.
bool writeDocumentFile(const FileSystemObject &fileSystem, const QString &path, const QString &editorText,
                       const FileFormat &format, bool createIfMissing, QString *error = nullptr);
