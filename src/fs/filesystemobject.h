#pragma once

#include "regularfile.h"
#include "safewrite.h"
#include "textcodec.h"
#include "textstream.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

enum class IOMode { ForReading = 1, ForWriting = 2 };
enum class SpecialFolder { Temporary = 2 };

class PrivateTemporaryFolder;

struct FileEntry {
    QString Name; // file name with extension
    QString Path; // full path
};

struct FolderListing {
    QString Name;
    QString Path;
    QList<FileEntry> SubFolders;
    QList<FileEntry> Files;
};

struct Drive {
    QString Path; // the mount point
    QString VolumeName; // may be empty
    bool IsReady = false;
    bool IsRemovable = false;
};

// The disk operations everything else goes through. Every operation can fail; the failure comes back
// to the caller as an empty result and, where asked, the reason.
class FileSystemObject {
public:
    FileSystemObject();
    ~FileSystemObject();

    // ForReading: a regular file only, decoded as our own lists are (decodeText), at most readLimit
    // bytes of it: of a longer file, the complete lines within the limit. ForWriting fails when the file
    // does not exist; its Close replaces the contents safely (writeFileSafely).
    std::unique_ptr<TextStream> OpenTextFile(const QString &path, IOMode mode, QString *error = nullptr,
        EncodedForm form = {}, qint64 readLimit = LargestEditablePage) const;
    // Creates the file, or replaces an existing one, safely on Close.
    std::unique_ptr<TextStream> CreateTextFile(
        const QString &path, QString *error = nullptr, EncodedForm form = {}) const;
    // Replaces the destination, a link there included (it is not followed), with the source's bytes.
    bool CopyFile(const QString &source, const QString &destination, QString *error = nullptr) const;

    // The bytes of a regular file (readRegularFile) and the safe replacement of a file's bytes.
    std::optional<FileContents> readFile(const QString &path, qint64 limit, QString *error = nullptr) const;
    bool writeFile(
        const QString &path, QByteArrayView bytes, const WriteRule &rule, QString *error = nullptr) const;

    std::optional<FileEntry> GetFile(const QString &path) const;
    // Hidden and system attributes have no counterpart on POSIX file systems.
    bool SetAttributes(const QString &path, int attributes) const;

    // This run's private folder (mode 0700, PrivateTemporaryFolder), without a trailing separator;
    // empty when it cannot be made: there is no shared folder to fall back on.
    QString GetSpecialFolder(SpecialFolder folder) const;
    // Sub-folders and files, each sorted by name regardless of case; nothing when it cannot be read.
    std::optional<FolderListing> GetFolder(const QString &path) const;
    // The mounted file systems that hold files, the root first; not the system's memory and device ones.
    QList<Drive> Drives() const;
    // The drive mounted at that folder, read afresh; not ready when nothing is mounted there now.
    Drive GetDrive(const QString &mountPoint) const;

private:
    // Made on first use, so a file-system object costs nothing until it is asked for the folder.
    mutable std::unique_ptr<PrivateTemporaryFolder> m_privateTemp;
};
