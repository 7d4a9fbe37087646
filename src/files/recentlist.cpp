#include "recentlist.h"

#include "filesystemobject.h"
#include "fixedtexts.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString TemporaryCopyName = QStringLiteral("tmpRecent.Quillon");

// Enough for tens of thousands of entries; a larger file is read up to here.
constexpr qint64 RecentReadLimit = 16 * 1024 * 1024;

// A line break inside a name would shift every older entry of the list.
bool fitsOnOneLine(const QString &text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

void setError(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

} // namespace

RecentList::RecentList(const FileSystemObject &fileSystem, const QString &programFolder)
    : m_fileSystem(fileSystem)
    , m_path(QDir(programFolder).filePath(QStringLiteral("Recent")))
{
}

RecentList::Ensured RecentList::EnsureRecentFile(QString *error) const
{
    if (m_fileSystem.GetFile(m_path))
        return Ensured::Existed;
    auto stream = m_fileSystem.CreateTextFile(m_path, error);
    if (!stream)
        return Ensured::Unavailable;
    if (!stream->Close()) {
        setError(error, stream->errorString());
        return Ensured::Unavailable;
    }
    m_fileSystem.SetAttributes(m_path, HiddenAndSystemAttributes);
    return Ensured::Created;
}

QStringList RecentList::lines() const
{
    QStringList lines;
    auto stream = m_fileSystem.OpenTextFile(m_path, IOMode::ForReading, nullptr, {}, RecentReadLimit);
    while (stream && !stream->AtEndOfStream())
        lines << stream->ReadLine();
    return lines;
}

bool RecentList::AddRecentDocument(const QString &name, const QString &filePath, QString *error) const
{
    if (lines().contains(name))
        return true;
    return addEntry(name, filePath, error);
}

bool RecentList::addEntry(const QString &name, const QString &filePath, QString *error) const
{
    if (!fitsOnOneLine(name) || !fitsOnOneLine(filePath))
        return true;
    // The old list goes to a copy in the private temporary folder and is written back after the new entry.
    // Recent itself is replaced in one step on close, so a failure anywhere leaves the old list whole.
    const QString temporaryFolder = m_fileSystem.GetSpecialFolder(SpecialFolder::Temporary);
    if (temporaryFolder.isEmpty()) {
        setError(error,
            QCoreApplication::translate(
                "RecentList", "No private temporary folder for its copy can be made."));
        return false;
    }
    const QString copy = QDir(temporaryFolder).filePath(TemporaryCopyName);
    if (!m_fileSystem.CopyFile(m_path, copy, error))
        return false;
    auto previous = m_fileSystem.OpenTextFile(copy, IOMode::ForReading, error, {}, RecentReadLimit);
    if (!previous)
        return false;
    // UTF-8 holds any name; a list an older copy wrote in Windows-1252 was read as such and is now UTF-8.
    auto recent = m_fileSystem.OpenTextFile(m_path, IOMode::ForWriting, error, EncodedForm {});
    if (!recent)
        return false;
    recent->WriteLine(name);
    recent->WriteLine(filePath.left(filePath.size() - name.size()));
    while (!previous->AtEndOfStream())
        recent->WriteLine(previous->ReadLine());
    if (!recent->Close()) {
        setError(error, recent->errorString());
        return false;
    }
    return true;
}

QList<RecentEntry> RecentList::entries() const
{
    const QStringList all = lines();
    QList<RecentEntry> entries;
    for (qsizetype i = 0; i + 1 < all.size(); i += 2) {
        QString folder = all[i + 1];
        if (!folder.endsWith(QDir::separator()))
            folder += QDir::separator();
        entries.append({ all[i], folder });
    }
    return entries;
}
