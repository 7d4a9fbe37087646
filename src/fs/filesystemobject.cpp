/*
 * Opens, copies and lists files and folders, and describes mounted volumes. Contents are read
 * through readFile; they are written through writeFile or through a TextStream that carries the
 * path, the encoding and a WriteRule. Paths reach the system calls made here by way of nativePath,
 * and names read from a folder come back through decodeFileName, so bytes that are no UTF-8
 * survive the round trip. The one thing kept between calls is the private temporary folder, which
 * GetSpecialFolder makes on demand.
 */
#include "filesystemobject.h"

#include "filenames.h"
#include "posixfile.h"
#include "privatetemporaryfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
}

// Of a list cut at the limit, the lines it holds whole.
void keepCompleteLines(QByteArray &bytes)
{
    // Without any break lastBreak is -1 and nothing is kept. "one\ntwo\nthr" has its last break at
    // 7, so 8 bytes stay. A cut between CR and LF leaves the CR, which still ends its line.
    const qsizetype lastBreak = qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
    bytes.truncate(lastBreak + 1);
}

} // namespace

// Constructor and destructor are defined here because the header only declares
// PrivateTemporaryFolder, and unique_ptr needs the complete type to delete it.
FileSystemObject::FileSystemObject() = default;
FileSystemObject::~FileSystemObject() = default;

std::unique_ptr<TextStream> FileSystemObject::OpenTextFile(
    const QString &path, IOMode mode, QString *error, EncodedForm form, qint64 readLimit) const
{
    if (mode == IOMode::ForWriting) {
        if (!GetFile(path)) {
            setError(error, QCoreApplication::translate("FileSystemObject", "The file does not exist."));
            return nullptr;
        }
        return TextStream::forWriting(path, std::move(form), WriteRule { false, true, std::nullopt });
    }
    auto contents = readFile(path, readLimit, error);
    if (!contents)
        return nullptr;
    // Trimmed before decoding, so a character cut in half at the limit goes with its unfinished
    // line.
    if (!contents->complete)
        keepCompleteLines(contents->bytes);
    return TextStream::forReading(decodeText(contents->bytes));
}

std::unique_ptr<TextStream> FileSystemObject::CreateTextFile(
    const QString &path, QString *error, EncodedForm form) const
{
    // Only the folder is checked, through links; a relative path is taken from the current
    // directory.
    struct stat folder { };
    if (::stat(nativePath(QFileInfo(path).absolutePath()).constData(), &folder) != 0
        || !S_ISDIR(folder.st_mode)) {
        setError(error, QCoreApplication::translate("FileSystemObject", "The folder does not exist."));
        return nullptr;
    }
    return TextStream::forWriting(path, std::move(form), WriteRule {});
}

bool FileSystemObject::CopyFile(const QString &source, const QString &destination, QString *error) const
{
    const auto contents = readFile(source, LargestEditablePage, error);
    if (!contents)
        return false;
    // The whole file passes through memory, hence the limit. A partial read is refused here, since
    // writing it would replace the destination with a shortened copy.
    if (!contents->complete) {
        setError(error,
            QCoreApplication::translate(
                "FileSystemObject", "The file is larger than %1 MB, too large to copy.")
                .arg(LargestEditablePage / (1024 * 1024)));
        return false;
    }
    return writeFile(destination, contents->bytes, WriteRule { true, false, contents->mode }, error);
}

std::optional<FileContents> FileSystemObject::readFile(
    const QString &path, qint64 limit, QString *error) const
{
    return readRegularFile(path, limit, error);
}

bool FileSystemObject::writeFile(
    const QString &path, QByteArrayView bytes, const WriteRule &rule, QString *error) const
{
    return writeFileSafely(path, bytes, rule, error);
}

std::optional<FileEntry> FileSystemObject::GetFile(const QString &path) const
{
    // Anything but a folder passes, a FIFO or a device too. Links are followed for this test, so a
    // dangling one gives nothing, but the entry keeps the link's own name.
    struct stat status { };
    if (::stat(nativePath(path).constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return std::nullopt;
    // Names taken apart as text, never through Qt's own mapping of names, which loses bytes.
    const QFileInfo info(path);
    return FileEntry { info.fileName(), QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath())) };
}

// The attributes are ignored; the result tells only whether something can be reached at the path.
bool FileSystemObject::SetAttributes(const QString &path, int) const
{
    struct stat status { };
    return ::stat(nativePath(path).constData(), &status) == 0;
}

QString FileSystemObject::GetSpecialFolder(SpecialFolder) const
{
    // A folder that could not be made is tried again at the next call.
    if (!m_privateTemp || m_privateTemp->path().isEmpty())
        m_privateTemp = std::make_unique<PrivateTemporaryFolder>();
    // An empty path passes through unchanged, which is how the caller learns that no folder could
    // be made.
    return QDir::toNativeSeparators(m_privateTemp->path());
}

std::optional<FolderListing> FileSystemObject::GetFolder(const QString &path) const
{
    // O_DIRECTORY makes the open fail on anything that is not a folder.
    const int folderFd = ::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return std::nullopt;
    // On success the stream owns folderFd and closedir closes it; only after a failure must it be
    // closed by hand.
    DIR *entries = ::fdopendir(folderFd);
    if (!entries) {
        ::close(folderFd);
        return std::nullopt;
    }
    const QDir dir(path);
    FolderListing listing { dir.dirName(), QDir::toNativeSeparators(dir.absolutePath()), {}, {} };
    // Hidden entries, dangling links and what is neither folder nor regular file are left out.
    while (const dirent *entry = ::readdir(entries)) {
        // Looked up relative to the open folder, so renaming that folder meanwhile does no harm.
        // The flags of 0 follow links: a link to a folder is listed among the folders.
        struct stat status { };
        if (entry->d_name[0] == '.' || ::fstatat(folderFd, entry->d_name, &status, 0) != 0)
            continue;
        const QString name = decodeFileName(entry->d_name);
        const FileEntry item { name, joinFolder(listing.Path, name) };
        if (S_ISDIR(status.st_mode))
            listing.SubFolders.append(item);
        else if (S_ISREG(status.st_mode))
            listing.Files.append(item);
    }
    ::closedir(entries);
    // Names that differ only in case are ordered by their code units, "A" before "a"; otherwise
    // their order could vary, as std::sort does not keep equal items in place.
    const auto byName = [](const FileEntry &a, const FileEntry &b) {
        const int order = QString::compare(a.Name, b.Name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.Name < b.Name;
    };
    std::sort(listing.SubFolders.begin(), listing.SubFolders.end(), byName);
    std::sort(listing.Files.begin(), listing.Files.end(), byName);
    return listing;
}

namespace {

// Volumes that hold the system's own machinery or memory, not a user's files.
bool isSystemVolume(const QStorageInfo &volume)
{
    static const QList<QByteArray> memoryTypes { "tmpfs", "devtmpfs", "ramfs", "squashfs", "overlay",
        "autofs" };
    static const QStringList systemFolders { "/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi" };
    const QString root = volume.rootPath();
    // Must come before the loop, where "/run" would hide the removable media mounted below it.
    if (root.startsWith(QStringLiteral("/run/media/")))
        return false;
    for (const QString &folder : systemFolders) {
        // The added slash keeps the match to whole folder names: "/run" covers "/run/user" but not
        // "/runner".
        if (root == folder || root.startsWith(folder + u'/'))
            return true;
    }
    return memoryTypes.contains(volume.fileSystemType());
}

bool isRemovable(const QStorageInfo &volume)
{
    // Judged by device name and mount point alone, so a USB disk mounted under /mnt does not count
    // as removable.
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
        // The root is exempt from the system test, since it can itself be of a listed type, such
        // as an overlay in a container.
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
    // QStorageInfo describes the volume that contains a path. With nothing mounted at "/media/x"
    // it may report "/", so the roots are compared, cleaned of trailing slashes.
    const bool mountedHere
        = volume.isValid() && QDir::cleanPath(volume.rootPath()) == QDir::cleanPath(mountPoint);
    Drive drive { QDir::toNativeSeparators(mountPoint), QString(), false, false };
    if (mountedHere) {
        drive.VolumeName = volume.name();
        drive.IsReady = volume.isReady();
        drive.IsRemovable = isRemovable(volume);
    }
    return drive;
}
