#pragma once

#include <QList>
#include <QString>

#include <optional>

class FileSystemObject;

struct RecentEntry {
    QString name; // the file's name with its extension
    QString folder; // its folder, ending in the path separator
};

// The list of recently used documents in the file "Recent" of the program's folder: two lines an
// entry, newest first, at most one entry per file name. A new entry is written in UTF-8 (a name's bytes
// that are no UTF-8 as they are); the lines after it are written back byte for byte. Each line is read
// on its own: UTF-8 when it is valid, otherwise as the bytes of a file name when the entry names a file
// that way, otherwise Windows-1252 (a list an older copy wrote).
class RecentList {
public:
    RecentList(const FileSystemObject &fileSystem, const QString &programFolder);

    QString path() const { return m_path; }

    enum class Ensured { Existed, Created, Unavailable };
    // Creates the file empty when it is missing; error says why when it cannot.
    Ensured EnsureRecentFile(QString *error = nullptr) const;
    // Adds the file at the top unless a line of the list already equals its name. False, with the
    // reason in error, when the list could not be written; it is then left as it was.
    bool AddRecentDocument(const QString &name, const QString &filePath, QString *error = nullptr) const;
    // Adds without the duplicate test, for callers that made it against what they show. A file whose
    // name or folder holds a line break is left out, which is no failure.
    bool addEntry(const QString &name, const QString &filePath, QString *error = nullptr) const;
    // The entries, read pairwise; a trailing name without a folder is left out.
    QList<RecentEntry> entries() const;

private:
    // The file's bytes, of a very long one only its complete lines; nothing when it cannot be read.
    std::optional<QByteArray> bytesOf(const QString &path, QString *error) const;

    const FileSystemObject &m_fileSystem;
    QString m_path;
};
