#include "savetemporaries.h"

#include "filenames.h"
#include "posixfile.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Marker = ".tagwright-";
const QByteArray Suffix = ".tmp";
// Room for the dot, the marker, a pid, a random number in base 36 and the suffix within NAME_MAX (255).
constexpr qsizetype LongestPageName = 200;

// ".<page name>.tagwright-", the page's name cut short, never inside a character, where it is too long.
QByteArray prefixFor(const QString &pageName)
{
    QString name = pageName;
    QByteArray bytes = nativePath(name);
    while (bytes.size() > LongestPageName) {
        name.chop(name.size() > 1 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = nativePath(name);
    }
    return '.' + bytes + Marker;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBase36Digit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z');
}

// One to longest characters, each of them one that isOfIt takes.
bool isNumberOf(QByteArrayView text, qsizetype longest, bool (*isOfIt)(char))
{
    return !text.isEmpty() && text.size() <= longest && std::all_of(text.begin(), text.end(), isOfIt);
}

// The pid in a name of exactly the form "<prefix><pid>-<random>.tmp"; 0 for any other name.
pid_t writerOf(QByteArrayView name, QByteArrayView prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(Suffix))
        return 0;
    const QByteArrayView middle = name.sliced(prefix.size(), name.size() - prefix.size() - Suffix.size());
    const qsizetype dash = middle.indexOf('-');
    // A pid of at most ten digits; a 64-bit random number in base 36, of at most thirteen.
    if (dash < 0 || !isNumberOf(middle.first(dash), 10, isDigit)
        || !isNumberOf(middle.sliced(dash + 1), 13, isBase36Digit))
        return 0;
    const qlonglong pid = middle.first(dash).toLongLong();
    return pid > 0 && pid <= INT_MAX ? pid_t(pid) : 0;
}

bool isRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

QString temporaryNameFor(const QString &pageName)
{
    return decodeFileName(prefixFor(pageName)) + QString::number(::getpid()) + u'-'
        + QString::number(QRandomGenerator::global()->generate64(), 36) + QString::fromLatin1(Suffix);
}

void removeLeftoverTemporaries(const QString &folder, const QString &pageName)
{
    const int folderFd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return;
    DIR *entries = ::fdopendir(folderFd);
    if (!entries) {
        ::close(folderFd);
        return;
    }
    const QByteArray prefix = prefixFor(pageName);
    while (const dirent *entry = ::readdir(entries)) {
        const pid_t writer = writerOf(entry->d_name, prefix);
        if (writer == 0 || isRunning(writer))
            continue;
        struct stat info { };
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid())
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}
