#include "documentfile.h"

#include "filesystemobject.h"
#include "standins.h"

#include <QCoreApplication>

namespace {

QString tooLargeReason()
{
    return QCoreApplication::translate("DocumentFile", "The file is larger than %1 MB, too large to edit.")
        .arg(LargestEditablePage / (1024 * 1024));
}

} // namespace

std::optional<DocumentFile> readDocumentFile(const FileSystemObject &fileSystem, const QString &path,
    QString *error, bool *tooLarge, const std::optional<EncodedForm> &readAs)
{
    const auto contents = fileSystem.readFile(path, LargestEditablePage, error);
    // Set before the first return, so a file that could not be read at all gives false here.
    if (tooLarge)
        *tooLarge = contents && !contents->complete;
    if (!contents)
        return std::nullopt;
    // A page cut at the limit is refused, since saving it would lose the rest.
    if (!contents->complete) {
        if (error)
            *error = tooLargeReason();
        return std::nullopt;
    }
    std::optional<DecodedText> read = readAs
        ? decodeAs(contents->bytes, readAs->encoding, readAs->declaredName)
        : std::optional<DecodedText>(decodePage(contents->bytes));
    // Only decodeAs can give nothing, so readAs holds a value here.
    if (!read) {
        if (error)
            *error = QCoreApplication::translate("DocumentFile", "Its bytes are not text in %1.")
                         .arg(QString::fromLatin1(encodingLabel(*readAs)));
        return std::nullopt;
    }
    DecodedText decoded = std::move(*read);
    DocumentFile file;
    file.format.encoding = decoded.form;
    file.format.lineEndings = LineEndings::split(decoded.text);
    file.format.mode = contents->mode;
    file.format.stamp = stampOf(contents->status, contents->bytes);
    file.text = StandIns::hideReserved(std::move(decoded.text));
    file.format.lines = LineEndings::fingerprints(file.text);
    return file;
}

QByteArray documentBytes(const QString &editorText, const FileFormat &format)
{
    const LineEndings endings = format.lineEndings.following(format.lines, editorText);
    return encodeText(endings.join(StandIns::restoreReserved(editorText)), format.encoding);
}

bool writeDocumentFile(const FileSystemObject &fileSystem, const QString &path, const QString &editorText,
    const FileFormat &format, WriteMode mode, QString *error, FileStamp *written)
{
    const QByteArray bytes = documentBytes(editorText, format);
    // For example, CreateIfMissing gives true first and false last, and ExistingFile gives false
    // for both.
    const WriteRule rule { mode != WriteMode::ExistingFile, true, format.mode, mode == WriteMode::NewFile };
    if (!fileSystem.writeFile(path, bytes, rule, error))
        return false;
    if (written)
        *written = stampOf(path, bytes);
    return true;
}

void noteWritten(FileFormat &format, QStringView editorText, const FileStamp &written)
{
    format.stamp = written;
    // Needs the fingerprints from the previous read or write, so it must come before they are
    // replaced.
    format.lineEndings = format.lineEndings.following(format.lines, editorText);
    format.lines = LineEndings::fingerprints(editorText);
}
