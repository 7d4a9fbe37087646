#include "documentfile.h"

#include "filesystemobject.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<DocumentFile> readDocumentFile(const FileSystemObject &fileSystem, const QString &path,
                                             QString *error)
{
    if (QFileInfo(path).size() > LargestEditablePage) {
        if (error)
            *error = QCoreApplication::translate("DocumentFile", "The file is larger than %1 MB, too large to edit.")
                         .arg(LargestEditablePage / (1024 * 1024));
        return std::nullopt;
    }
    auto stream = fileSystem.OpenTextFile(path, IOMode::ForReading, error);
    if (!stream)
        return std::nullopt;
    DocumentFile file;
    file.format.encoding = stream->form();
    file.text = stream->ReadAll();
    file.format.lineEnding = detectLineEnding(file.text);
    return file;
}

bool writeDocumentFile(const FileSystemObject &fileSystem, const QString &path, const QString &editorText,
                       const FileFormat &format, bool createIfMissing, QString *error)
{
    auto stream = createIfMissing ? fileSystem.CreateTextFile(path, error, format.encoding)
                                  : fileSystem.OpenTextFile(path, IOMode::ForWriting, error, format.encoding);
    if (!stream)
        return false;
    if (!stream->Write(toFileText(editorText, format.lineEnding)) || !stream->Close()) {
        if (error)
            *error = stream->errorString();
        return false;
    }
    return true;
}
