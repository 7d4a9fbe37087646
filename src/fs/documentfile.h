#pragma once

#include "filestamp.h"
#include "lineending.h"
#include "regularfile.h"
#include "textcodec.h"

#include <QString>

#include <optional>

class FileSystemObject;

// How a document's file was written, so that saving gives back the same kind of file, byte for byte
// where the text was not changed.
struct FileFormat {
    EncodedForm encoding;
    // Each line's own ending, for the lines as they were last read or written, known by their fingerprints.
    LineEndings lineEndings;
    QList<size_t> lines;
    // The permission bits the file had when read: a file deleted since is made again with them.
    std::optional<uint> mode;
    // The file as it was read or last written, to notice when another program changes it.
    std::optional<FileStamp> stamp;
};

struct DocumentFile {
    // The editor's text: every line break one "\n", and stand-ins (standins.h) for bytes that do not
    // decode and for the characters a QTextDocument reserves.
    QString text;
    FileFormat format;
};

// Reads a whole page in its own encoding, or in the one given (its BOM kept when it has one); error says
// why when it cannot (not a regular file, too large, bytes the given encoding would not give back), and
// tooLarge whether it was the size, so that a caller need not look at the file again.
std::optional<DocumentFile> readDocumentFile(const FileSystemObject &fileSystem, const QString &path,
    QString *error = nullptr, bool *tooLarge = nullptr,
    const std::optional<EncodedForm> &readAs = std::nullopt);

// The bytes of the editor's text in the document's format: its encoding, and each line found unchanged
// with its own ending, a new line with the most common one.
QByteArray documentBytes(const QString &editorText, const FileFormat &format);

// What a write may do about the file's name: write an existing file only, make it when it is missing, or
// make a new file only (WriteRule::mustBeNew), for a name chosen as free.
enum class WriteMode { ExistingFile, CreateIfMissing, NewFile };

// Writes the editor's text in the document's format (writeFileSafely), as documentBytes gives it.
bool writeDocumentFile(const FileSystemObject &fileSystem, const QString &path, const QString &editorText,
    const FileFormat &format, WriteMode mode, QString *error = nullptr, FileStamp *written = nullptr);

// After the text was written to the document's own file: its lines, endings and stamp are the ones the
// next save starts from.
void noteWritten(FileFormat &format, QStringView editorText, const FileStamp &written);
