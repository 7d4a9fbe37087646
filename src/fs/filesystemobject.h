#pragma once

#include "textcodec.h"
#include "textstream.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

enum class IOMode { ForReading = 1, ForWriting = 2 };
enum class SpecialFolder { Temporary = 2 };

struct FileEntry
{
    QString Name; // file name with extension
    QString Path; // full path
};

struct FolderListing
{
    QString Name;
    QString Path;
    QList<FileEntry> SubFolders;
    QList<FileEntry> Files;
};

struct Drive
{
    QString Path;       // the mount point
    QString VolumeName; // may be empty
    bool IsReady = false;
    bool IsRemovable = false;
};

// The disk operations everything else goes through. Every operation can fail; the failure comes back
// to the caller as an empty result and, where asked, the reason.
class FileSystemObject
{
public:
    // ForReading decodes the whole file; ForWriting replaces an existing file atomically on Close and
    // fails when the file does not exist.
    std::unique_ptr<TextStream> OpenTextFile(const QString &path, IOMode mode, QString *error = nullptr,
                                             EncodedForm form = {}) const;
    // Creates the file, or replaces an existing one, atomically on Close.
    std::unique_ptr<TextStream> CreateTextFile(const QString &path, QString *error = nullptr,
                                               EncodedForm form = {}) const;
    bool CopyFile(const QString &source, const QString &destination, QString *error = nullptr) const;

    std::optional<FileEntry> GetFile(const QString &path) const;
    // Hidden and system attributes have no counterpart on POSIX file systems.
    bool SetAttributes(const QString &path, int attributes) const;

    // A private folder of this user (mode 0700), without a trailing separator.
    QString GetSpecialFolder(SpecialFolder folder) const;
    // Sub-folders and files, each sorted by name regardless of case; nothing when it cannot be read.
    std::optional<FolderListing> GetFolder(const QString &path) const;
    // The mounted file systems that hold files, the root first; not the system's memory and device ones.
    QList<Drive> Drives() const;
    // The drive mounted at that folder, read afresh; not ready when nothing is mounted there now.
    Drive GetDrive(const QString &mountPoint) const;

private:
    // Made on first use, so a file-system object costs nothing until it is asked for the folder.
    mutable std::unique_ptr<QTemporaryDir> m_privateTemp;
};
