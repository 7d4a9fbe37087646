#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// While a file is written in place, a copy of its old bytes lies in the folder "Backups" of the per-user
// data folder (mode 0700): <id>.origin holds the file's full path as the system names it and <id>.backup
// (mode 0600) the bytes, renamed to that name only once whole. A save that ends removes both, so a pair left
// behind is what a killed save left: the file's old contents, to be offered back. (An <id>.origin alone, or
// with an <id>.partial, is a save killed before it touched the file.)
struct SaveBackup {
    QString backupPath;
    QString originalPath;
};

QString saveBackupFolder();

// Writes the backup and makes sure it is on the disk; error says why it could not.
std::optional<SaveBackup> makeSaveBackup(
    const QString &originalPath, QByteArrayView oldBytes, QString *error);
void removeSaveBackup(const SaveBackup &backup);

// The backups that saves left behind, oldest first.
QList<SaveBackup> leftoverSaveBackups();
