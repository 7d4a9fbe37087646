#include "settingsfile.h"

#include "filesystemobject.h"
#include "fixedtexts.h"

#include <QDir>
#include <QStringList>

namespace {

// Twelve lines, each a word, a number, a name or a folder path: far below this. A larger file is read
// only up to here.
constexpr qint64 SettingsReadLimit = 64 * 1024;

} // namespace

SettingsFile::SettingsFile(const FileSystemObject &fileSystem, const QString &programFolder)
    : m_fileSystem(fileSystem)
    , m_path(QDir(programFolder).filePath(QStringLiteral("Settings")))
{
}

SettingsStore SettingsFile::LoadSettings() const
{
    if (!m_fileSystem.GetFile(m_path))
        WriteDefaultSettingsFile();

    // Anything but a regular file (a FIFO, a link to a device) loads the defaults, without waiting on it.
    auto stream = m_fileSystem.OpenTextFile(m_path, IOMode::ForReading, nullptr, {}, SettingsReadLimit);
    if (!stream)
        return SettingsStore();
    QStringList lines;
    while (!stream->AtEndOfStream() && lines.size() < int(SettingsLines().size()))
        lines << stream->ReadLine();
    return SettingsStore::fromLines(lines);
}

bool SettingsFile::WriteSettingsFile(const SettingsLines &lines, QString *error) const
{
    if (writeLines(lines, false, nullptr))
        return true;
    QString defaultError;
    const bool defaultWritten = WriteDefaultSettingsFile(&defaultError);
    QString retryError;
    if (writeLines(lines, false, &retryError))
        return true;
    // When even the default file could not be made, that is the cause the user can act on.
    if (error)
        *error = defaultWritten ? retryError : defaultError;
    return false;
}

bool SettingsFile::WriteDefaultSettingsFile(QString *error) const
{
    if (!writeLines(SettingsStore().toLines(), true, error))
        return false;
    m_fileSystem.SetAttributes(m_path, HiddenAndSystemAttributes);
    return true;
}

bool SettingsFile::writeLines(const SettingsLines &lines, bool create, QString *error) const
{
    auto stream = create ? m_fileSystem.CreateTextFile(m_path, error)
                         : m_fileSystem.OpenTextFile(m_path, IOMode::ForWriting, error);
    if (!stream)
        return false;
    for (const QString &line : lines) {
        if (!stream->WriteLine(line)) {
            if (error)
                *error = stream->errorString();
            return false;
        }
    }
    if (stream->Close())
        return true;
    if (error)
        *error = stream->errorString();
    return false;
}
