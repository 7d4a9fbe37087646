#include "filesystemobject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

void setError(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

std::unique_ptr<TextStream> openForWriting(const QString &path, QString *error, EncodedForm form)
{
    auto file = std::make_unique<QSaveFile>(path);
    // A folder we may not create files in can still hold a writable file; keep saving possible there.
    file->setDirectWriteFallback(true);
    if (!file->open(QIODevice::WriteOnly)) {
        setError(error, file->errorString());
        return nullptr;
    }
    return TextStream::forWriting(std::move(file), form);
}

} // namespace

std::unique_ptr<TextStream> FileSystemObject::OpenTextFile(const QString &path, IOMode mode, QString *error,
                                                           EncodedForm form) const
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        setError(error, QStringLiteral("The file does not exist."));
        return nullptr;
    }
    if (mode == IOMode::ForWriting)
        return openForWriting(path, error, form);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(error, file.errorString());
        return nullptr;
    }
    return TextStream::forReading(decodeText(bytes));
}

std::unique_ptr<TextStream> FileSystemObject::CreateTextFile(const QString &path, QString *error,
                                                             EncodedForm form) const
{
    return openForWriting(path, error, form);
}

bool FileSystemObject::CopyFile(const QString &source, const QString &destination, QString *error) const
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    QSaveFile out(destination);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, out.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        setError(error, out.errorString());
        return false;
    }
    return true;
}

std::optional<FileEntry> FileSystemObject::GetFile(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return std::nullopt;
    return FileEntry { info.fileName(), QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath())) };
}

bool FileSystemObject::SetAttributes(const QString &path, int) const
{
    return QFileInfo::exists(path);
}

QString FileSystemObject::GetSpecialFolder(SpecialFolder) const
{
    if (!m_privateTemp)
        m_privateTemp = std::make_unique<QTemporaryDir>();
    return QDir::toNativeSeparators(m_privateTemp->path());
}

std::optional<FolderListing> FileSystemObject::GetFolder(const QString &path) const
{
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    FolderListing listing { dir.dirName(), QDir::toNativeSeparators(dir.absolutePath()), {}, {} };
    // Hidden entries and dangling links are left out.
    const auto entries = dir.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                           QDir::Name | QDir::IgnoreCase | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        FileEntry item { entry.fileName(), QDir::toNativeSeparators(entry.absoluteFilePath()) };
        (entry.isDir() ? listing.SubFolders : listing.Files).append(item);
    }
    return listing;
}

namespace {

// Volumes that hold the system's own machinery or memory, not a user's files.
bool isSystemVolume(const QStorageInfo &volume)
{
    static const QList<QByteArray> memoryTypes { "tmpfs", "devtmpfs", "ramfs", "squashfs", "overlay", "autofs" };
    static const QStringList systemFolders { "/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi" };
    const QString root = volume.rootPath();
    if (root.startsWith(QStringLiteral("/run/media/")))
        return false;
    for (const QString &folder : systemFolders) {
        if (root == folder || root.startsWith(folder + u'/'))
            return true;
    }
    return memoryTypes.contains(volume.fileSystemType());
}

bool isRemovable(const QStorageInfo &volume)
{
    const QString root = volume.rootPath();
    return volume.device().startsWith("/dev/sr") || root.startsWith(QStringLiteral("/media/"))
        || root.startsWith(QStringLiteral("/run/media/"));
}

} // namespace

QList<Drive> FileSystemObject::Drives() const
{
    QList<Drive> drives;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || (!volume.isRoot() && isSystemVolume(volume)))
            continue;
        const Drive drive { QDir::toNativeSeparators(volume.rootPath()), volume.name(), volume.isReady(),
                            isRemovable(volume) };
        if (volume.isRoot())
            drives.prepend(drive);
        else
            drives.append(drive);
    }
    return drives;
}

Drive FileSystemObject::GetDrive(const QString &mountPoint) const
{
    QStorageInfo volume(mountPoint);
    volume.refresh();
    const bool mountedHere = volume.isValid() && QDir::cleanPath(volume.rootPath()) == QDir::cleanPath(mountPoint);
    Drive drive { QDir::toNativeSeparators(mountPoint), QString(), false, false };
    if (mountedHere) {
        drive.VolumeName = volume.name();
        drive.IsReady = volume.isReady();
        drive.IsRemovable = isRemovable(volume);
    }
    return drive;
}
