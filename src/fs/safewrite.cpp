#include "safewrite.h"

#include "extendedattributes.h"
#include "filenames.h"
#include "inplacewrite.h"
#include "posixfile.h"
#include "savetemporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileSystemObject", text);
}

// Symbolic links followed as the system follows them; a dangling link names the file it would make.
std::optional<QString> resolveTarget(const QString &path, bool followLinks, QString *error)
{
    QString current = QFileInfo(path).absoluteFilePath();
    if (!followLinks)
        return current;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info { };
        if (::lstat(nativePath(current).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        // Through the system's own names: Qt's mapping of names loses bytes that are no UTF-8.
        if (char *canonical = ::realpath(nativePath(current).constData(), nullptr)) {
            const QString resolved = decodeFileName(canonical);
            std::free(canonical);
            return resolved;
        }
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length
            = ::readlink(nativePath(current).constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return current;
        target.truncate(length);
        const QString linked = decodeFileName(target);
        current = QDir::isAbsolutePath(linked) ? linked : QFileInfo(current).absolutePath() + u'/' + linked;
    }
    *error = systemError(ELOOP);
    return std::nullopt;
}

enum class Outcome { Done, Failed, InPlaceNeeded };

// Removes the temporary file unless it was renamed into place.
struct TemporaryName {
    QByteArray path;
    bool renamed = false;
    ~TemporaryName()
    {
        if (!path.isEmpty() && !renamed)
            ::unlink(path.constData());
    }
};

bool isNoRightToMake(int errorNumber)
{
    return errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS;
}

// oldInfo is null for a file made anew. The temporary file is made here, never a link followed.
Outcome replaceByRename(const QString &target, QByteArrayView bytes, const struct stat *oldInfo,
    std::optional<uint> modeIfCreated, QString *error)
{
    const QFileInfo targetInfo(target);
    const auto fail = [error](int errorNumber) {
        *error = systemError(errorNumber);
        return Outcome::Failed;
    };
    TemporaryName temporary;
    UniqueFd fd;
    const mode_t creationMode = oldInfo || modeIfCreated ? 0600 : 0666;
    for (int attempt = 0; attempt < 16 && !fd.isValid(); ++attempt) {
        temporary.path
            = nativePath(targetInfo.absolutePath() + u'/' + temporaryNameFor(targetInfo.fileName()));
        fd = UniqueFd(::open(
            temporary.path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creationMode));
        if (!fd.isValid() && errno != EEXIST) {
            const int reason = errno;
            temporary.path.clear();
            if (oldInfo && isNoRightToMake(reason))
                return Outcome::InPlaceNeeded;
            return fail(reason);
        }
    }
    if (!fd.isValid()) {
        temporary.path.clear();
        return fail(EEXIST);
    }
    if (oldInfo) {
        // The new file must be the old one's: its owner and group first (that clears set-id bits), its
        // extended attributes and ACL, then its mode (after the ACL, which sets mode bits of its own).
        struct stat mine { };
        if (::fstat(fd.get(), &mine) != 0)
            return fail(errno);
        if ((mine.st_uid != oldInfo->st_uid || mine.st_gid != oldInfo->st_gid)
            && ::fchown(fd.get(), oldInfo->st_uid, oldInfo->st_gid) != 0)
            return Outcome::InPlaceNeeded;
        if (!giveExtendedAttributes(nativePath(target), fd.get()))
            return Outcome::InPlaceNeeded;
        if (::fchmod(fd.get(), oldInfo->st_mode & 07777) != 0)
            return Outcome::InPlaceNeeded;
    } else if (modeIfCreated) {
        ::fchmod(fd.get(), mode_t(*modeIfCreated & 0777));
    }
    if (!writeAllAt(fd.get(), bytes, 0) || ::fsync(fd.get()) != 0 || !fd.close())
        return fail(errno);
    if (::rename(temporary.path.constData(), nativePath(target).constData()) != 0) {
        const int reason = errno;
        if (oldInfo && (isNoRightToMake(reason) || reason == EBUSY))
            return Outcome::InPlaceNeeded;
        return fail(reason);
    }
    temporary.renamed = true;
    syncFolder(targetInfo.absolutePath());
    return Outcome::Done;
}

bool refuse(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// A save that ends well clears what saves of the same file that were killed left beside it.
bool saved(const QString &target)
{
    const QFileInfo info(target);
    removeLeftoverTemporaries(info.absolutePath(), info.fileName());
    return true;
}

// The name is claimed first, so that nothing that appears under it meanwhile is replaced; a failed
// write gives the name up again, unless something else stands there by then.
bool createNewFile(
    const QString &path, QByteArrayView bytes, std::optional<uint> modeIfCreated, QString *error)
{
    const QString target = QFileInfo(path).absoluteFilePath();
    const QByteArray native = nativePath(target);
    UniqueFd claim(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!claim.isValid()) {
        return refuse(error,
            errno == EEXIST ? tr("Something of that name is there already, so nothing was written.")
                            : systemError(errno));
    }
    struct stat claimed { };
    const bool known = ::fstat(claim.get(), &claimed) == 0;
    claim.close();
    QString reason;
    if (replaceByRename(target, bytes, nullptr, modeIfCreated, &reason) == Outcome::Done)
        return saved(target);
    struct stat now { };
    if (known && ::lstat(native.constData(), &now) == 0 && now.st_dev == claimed.st_dev
        && now.st_ino == claimed.st_ino)
        ::unlink(native.constData());
    return refuse(error, reason);
}

} // namespace

bool writeFileSafely(const QString &path, QByteArrayView bytes, const WriteRule &rule, QString *error)
{
    if (rule.mustBeNew)
        return createNewFile(path, bytes, rule.modeIfCreated, error);
    QString reason;
    const auto target = resolveTarget(path, rule.followLinks, &reason);
    if (!target)
        return refuse(error, reason);
    const QByteArray native = nativePath(*target);
    struct stat info { };
    const bool exists = ::lstat(native.constData(), &info) == 0;
    if (!exists && errno != ENOENT)
        return refuse(error, systemError(errno));
    const bool replacesLink = exists && S_ISLNK(info.st_mode) && !rule.followLinks;
    if (!exists || replacesLink) {
        if (!rule.createIfMissing)
            return refuse(error, tr("The file does not exist."));
        return replaceByRename(*target, bytes, nullptr, rule.modeIfCreated, &reason) == Outcome::Done
            ? saved(*target)
            : refuse(error, reason);
    }
    if (!S_ISREG(info.st_mode))
        return refuse(error, tr("This is not a regular file, so it cannot be written as text."));
    // The right to write the file itself, asked of the system with our own identity.
    UniqueFd writable(::open(native.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!writable.isValid())
        return refuse(error, systemError(errno));
    if (::fstat(writable.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return refuse(error, tr("This is not a regular file, so it cannot be written as text."));
    writable.close();

    Outcome outcome = Outcome::InPlaceNeeded;
    if (info.st_nlink <= 1)
        outcome = replaceByRename(*target, bytes, &info, std::nullopt, &reason);
    if (outcome == Outcome::InPlaceNeeded)
        outcome = writeInPlace(*target, info, bytes, &reason) ? Outcome::Done : Outcome::Failed;
    return outcome == Outcome::Done ? saved(*target) : refuse(error, reason);
}
