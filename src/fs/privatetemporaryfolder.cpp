#include "privatetemporaryfolder.h"

#include "posixfile.h"

#include <QDir>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString LockSuffix = QStringLiteral(".lock");

// A lock that can be taken belongs to no living run.
void removeFoldersOfDeadRuns(const QDir &runs)
{
    const auto locks = runs.entryList({ QLatin1Char('*') + LockSuffix }, QDir::Files | QDir::Hidden);
    for (const QString &lockName : locks) {
        QLockFile lock(runs.filePath(lockName));
        // Only a lock whose process is gone is free; age alone says nothing of a run that lasts.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        QDir(runs.filePath(lockName.chopped(LockSuffix.size()))).removeRecursively();
        lock.unlock();
    }
    // A folder without its lock is what a removal cut short left: a living run takes its lock first.
    const auto folders = runs.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &folder : folders) {
        if (!runs.exists(folder + LockSuffix))
            QDir(runs.filePath(folder)).removeRecursively();
    }
}

} // namespace

QString PrivateTemporaryFolder::runsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/runs");
}

PrivateTemporaryFolder::PrivateTemporaryFolder()
{
    const QString base = runsFolder();
    if (!QDir().mkpath(base) || ::chmod(nativePath(base).constData(), 0700) != 0)
        return;
    const QDir runs(base);
    removeFoldersOfDeadRuns(runs);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString id = QString::number(QRandomGenerator::global()->generate64(), 36);
        auto lock = std::make_unique<QLockFile>(runs.filePath(id + LockSuffix));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        const QString folder = runs.filePath(id);
        if (::mkdir(nativePath(folder).constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        m_lock = std::move(lock);
        m_path = folder;
        return;
    }
}

PrivateTemporaryFolder::~PrivateTemporaryFolder()
{
    if (m_path.isEmpty())
        return;
    QDir(m_path).removeRecursively();
    m_lock->unlock();
}
