#pragma once

#include "settingsstore.h"

class FileSystemObject;

// The settings file "Settings" in the program's folder: twelve lines, CR LF, no keys.
class SettingsFile {
public:
    SettingsFile(const FileSystemObject &fileSystem, const QString &programFolder);

    QString path() const { return m_path; }

    // Creates the default file when there is none; never fails, whatever the file holds.
    SettingsStore LoadSettings() const;
    // Replaces the file's lines; when that fails, writes the default file and tries once more.
    // Returns whether the file finally holds the given lines; error says why when it does not.
    bool WriteSettingsFile(const SettingsLines &lines, QString *error = nullptr) const;
    bool WriteDefaultSettingsFile(QString *error = nullptr) const;

private:
    bool writeLines(const SettingsLines &lines, bool create, QString *error) const;

    const FileSystemObject &m_fileSystem;
    QString m_path;
};
