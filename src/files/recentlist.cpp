#include "recentlist.h"

#include "filenames.h"
#include "filestamp.h"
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

const QByteArray Utf8Bom = "\xEF\xBB\xBF";

// The lines of the list without their ends (CR LF, LF or a lone CR), as bytes.
QList<QByteArray> linesOf(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        lines.append(bytes.sliced(start, end - start).toByteArray());
        if (end < bytes.size() && bytes[end] == '\r')
            ++end;
        if (end < bytes.size() && bytes[end] == '\n')
            ++end;
        start = end;
    }
    return lines;
}

// A line of a list an older copy wrote, read as our own lists are (decodeText): Windows-1252 for bytes
// that are no UTF-8.
QString olderCopyLine(const QByteArray &line)
{
    return decodeText(line).text;
}

// A line that is no valid UTF-8 was written by an older copy in its code page, or holds the bytes of a
// file name that are no UTF-8; the file there tells which.
RecentEntry entryOf(const QByteArray &name, const QByteArray &folder)
{
    if (isValidUtf8(name) && isValidUtf8(folder))
        return { QString::fromUtf8(name), QString::fromUtf8(folder) };
    if (statusOf(decodeFileName(folder + (folder.endsWith('/') ? "" : "/") + name)))
        return { decodeFileName(name), decodeFileName(folder) };
    return { olderCopyLine(name), olderCopyLine(folder) };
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

std::optional<QByteArray> RecentList::bytesOf(const QString &path, QString *error) const
{
    auto contents = m_fileSystem.readFile(path, RecentReadLimit, error);
    if (!contents)
        return std::nullopt;
    QByteArray &bytes = contents->bytes;
    if (!contents->complete)
        bytes.truncate(qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    return bytes;
}

bool RecentList::AddRecentDocument(const QString &name, const QString &filePath, QString *error) const
{
    // A line equals the name in its bytes, or as an older copy's code page reads it.
    const QByteArray nameBytes = encodeFileName(name);
    for (const QByteArray &line : linesOf(bytesOf(m_path, nullptr).value_or(QByteArray()))) {
        if (line == nameBytes || (!isValidUtf8(line) && olderCopyLine(line) == name))
            return true;
    }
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
    const auto previous = bytesOf(copy, error);
    if (!previous)
        return false;
    // The new entry in UTF-8, then every old line as it was.
    const bool hasBom = previous->startsWith(Utf8Bom);
    QByteArray bytes = hasBom ? Utf8Bom : QByteArray();
    bytes += encodeFileName(name) + "\r\n";
    bytes += encodeFileName(filePath.left(filePath.size() - name.size())) + "\r\n";
    bytes += QByteArrayView(*previous).sliced(hasBom ? Utf8Bom.size() : 0);
    return m_fileSystem.writeFile(m_path, bytes, WriteRule { false, true, std::nullopt }, error);
}

QList<RecentEntry> RecentList::entries() const
{
    const QList<QByteArray> all = linesOf(bytesOf(m_path, nullptr).value_or(QByteArray()));
    QList<RecentEntry> entries;
    for (qsizetype i = 0; i + 1 < all.size(); i += 2) {
        RecentEntry entry = entryOf(all[i], all[i + 1]);
        if (!entry.folder.endsWith(QDir::separator()))
            entry.folder += QDir::separator();
        entries.append(entry);
    }
    return entries;
}
