/*
 * Saves pages over existing files under hard conditions, such as full disks, read-only folders,
 * foreign owners, cut-off writes and kills, and checks that a complete version survives. One
 * table-driven test saves inside this process while acting as another user; the others start this
 * program again as a child that saves, and kill it at chosen moments. A save can end in a new file
 * at the path or in the old file rewritten in place with a backup kept elsewhere, and the tests
 * tell the two apart by inode and by the files left over. The set-up needs root, and without it
 * the whole class is skipped.
 */
#include "actingas.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "savebackups.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char SaveArgument[] = "--save";
// Counts the CR LF: 78 characters and two line-end bytes. Dividing a size by it gives the number
// of lines for that size.
constexpr qsizetype LineLength = 80;

// The result is a temporary in the calls below. Its constData lives until the end of the full
// expression, which is long enough for a system call but not for a pointer kept afterwards.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// lines of "xxx…x" and CR LF, as the file holds them
QByteArray pageBytes(char c, qsizetype lines)
{
    const QByteArray line = QByteArray(LineLength - 2, c) + "\r\n";
    return line.repeated(lines);
}

// The same lines as pageBytes but with a bare LF, as text in memory. Saved with a format read from
// a CR LF file, ten such lines come out equal to pageBytes of ten.
QString editorText(char c, qsizetype lines)
{
    return (QString(LineLength - 2, QLatin1Char(c)) + u'\n').repeated(lines);
}

// Run as a child: saves a page of new lines over the page at the path, saying when it starts.
int saveAsChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString path = QString::fromLocal8Bit(argv[2]);
    const FileSystemObject fileSystem;
    // The page is read first to learn its format, so the save keeps the line ends the file had.
    const auto file = readDocumentFile(fileSystem, path);
    // Exit codes: 2 for a page that could not be read, 1 for a failed save, 0 for success.
    if (!file)
        return 2;
    // The text is built before "ready" is printed, so that the time after that line belongs to the
    // save.
    const QString text = editorText('n', QByteArray(argv[3]).toLongLong());
    std::printf("ready\n");
    std::fflush(stdout);
    return writeDocumentFile(fileSystem, path, text, file->format, WriteMode::ExistingFile) ? 0 : 1;
}

// A cap on the size of files this process writes, as a quota or a full device would cut a write short.
class WriteLimit {
public:
    // A limit of 0 means no limit. The object then changes nothing, and the destructor finds
    // m_active false.
    explicit WriteLimit(rlim_t bytes)
    {
        if (bytes == 0)
            return;
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, the
        // write fails with "File too large" instead, an error the save can handle.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, so even an unprivileged user may
        // raise the soft limit again in the destructor.
        const struct rlimit limit {
            bytes, m_saved.rlim_max
        };
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~WriteLimit()
    {
        if (!m_active)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    struct rlimit m_saved { };
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};

// What a save must preserve besides the bytes: owner, group, mode and number of links. The inode
// tells whether the file was rewritten in place or replaced.
struct Identity {
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    nlink_t links = 0;
};

// Follows links. If the path cannot be examined, info keeps its zeros and so does the result.
Identity identityOf(const QString &path)
{
    struct stat info { };
    ::stat(native(path).constData(), &info);
    return { info.st_ino, info.st_uid, info.st_gid, mode_t(info.st_mode & 07777), info.st_nlink };
}

bool chownPath(const QString &path, uid_t owner, gid_t group)
{
    return ::chown(native(path).constData(), owner, group) == 0;
}

// Unlike the mode given when a file is made, this one is not reduced by the umask, so the tests
// get exactly the bits they name.
bool chmodPath(const QString &path, mode_t mode)
{
    return ::chmod(native(path).constData(), mode) == 0;
}

// This test program copied into folder, with the leak checker's suppressions it is told of, so that another
// user can start it wherever the build tree is (a checkout in a 0700 home folder); the environment for it.
QProcessEnvironment reachableCopyOfThisProgram(const QString &folder, QString *program)
{
    // The path of the copy goes out through program. An empty environment as the result means
    // failure, and the caller tests for that.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    *program = QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::copy(QCoreApplication::applicationFilePath(), *program) || !chmodPath(*program, 0755))
        return {};
    // The variable is a list separated by colons. Only the path in a suppressions entry is changed
    // to the copy; the other options pass through as they were.
    QStringList options = environment.value("LSAN_OPTIONS").split(u':', Qt::SkipEmptyParts);
    for (QString &option : options) {
        if (!option.startsWith("suppressions="))
            continue;
        const QString suppressions = QDir(folder).filePath("lsan.supp");
        if (!QFile::copy(option.mid(int(qstrlen("suppressions="))), suppressions)
            || !chmodPath(suppressions, 0644))
            return {};
        // option is a reference into the list, so this changes the entry that is joined again
        // below.
        option = "suppressions=" + suppressions;
    }
    if (!options.isEmpty())
        environment.insert("LSAN_OPTIONS", options.join(u':'));
    return environment;
}

// The backup folder depends on HOME, so it is switched for the one call and put back. That gives
// the parent the folder a child with this home will use.
QString backupFolderOf(const QString &home)
{
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", native(home));
    const QString folder = saveBackupFolder();
    qputenv("HOME", saved);
    return folder;
}

} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void saveFaultsLeaveOneWholeFile_data();
    void saveFaultsLeaveOneWholeFile();
    void killDuringAnInPlaceSaveNeverLeavesAShortFile();
    void whatAKilledSaveLeftIsRemovedByTheNext_data();
    void whatAKilledSaveLeftIsRemovedByTheNext();

private:
    // True when the process has its own mount namespace with propagation turned off. unshare alone
    // is not enough: where the root mount is shared, new mounts would still spread to the rest of
    // the system.
    bool m_privateMounts = false;
};

void TestSafeSave::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A skip in initTestCase skips the remaining tests of the class too.
    if (::geteuid() != 0)
        QSKIP("the faults are set up as root: other owners, read-only folders, small file systems");
    // Mounts made from here on are this process's own and vanish with it.
    m_privateMounts
        = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!m_privateMounts)
        qWarning(
            "no private mount namespace here (%s): the full-disk rows are skipped", std::strerror(errno));
}

void TestSafeSave::saveFaultsLeaveOneWholeFile_data()
{
    QTest::addColumn<int>("diskKiB"); // a file system of this size; 0: the ordinary disk
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("secondLink");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("savedByNobody"); // otherwise by root
    QTest::addColumn<bool>("homeWritable"); // where the backup of an in-place save goes
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("reason");
    // Only true is checked. False leaves open which way the save went, which also suits the rows
    // where it fails.
    QTest::addColumn<bool>("inPlace"); // the file stays the same inode
    // The last row sets 100000 for a page of 200000 bytes, so the write is stopped midway. The old
    // 6000 bytes must then be back in the same inode.
    QTest::addColumn<int>("writeLimit"); // bytes a process may write into a file (RLIMIT_FSIZE); 0: any

    const int root = 0;
    const int nobody = int(Nobody);
    const int nogroup = int(NoGroup);
    const QString full = QStringLiteral("No space left on device");
    QTest::newRow("writable folder") << 0 << false << false << root << root << 0640 << false << true << 6000
                                     << 8000 << true << QString() << false << 0;
    // The user may write the page but not make a file beside it, so the save has to go in place.
    QTest::newRow("read-only folder of a user") << 0 << true << false << nobody << nogroup << 0644 << true
                                                << true << 6000 << 8000 << true << QString() << true << 0;
    // The volume holds 65536 bytes, so 70000 cannot fit whichever way the save goes.
    QTest::newRow("disk full") << 64 << false << false << root << root << 0644 << false << true << 6000
                               << 70000 << false << full << false << 0;
    QTest::newRow("disk full, read-only folder") << 64 << true << false << nobody << nogroup << 0644 << true
                                                 << true << 6000 << 70000 << false << full << false << 0;
    // Old and new together need 80000 of 65536 bytes, but rewriting in place reuses the old file's
    // room. The backup is no burden on the volume, since home lies outside it.
    QTest::newRow("read-only folder, full disk, new fits the old's room")
        << 64 << true << false << nobody << nogroup << 0644 << true << true << 40000 << 40000 << true
        << QString() << true << 0;
    // The same sizes in a writable folder: the new file would stand beside the old one, 80000
    // bytes in all. The save is expected to fail here, not to fall back to rewriting in place.
    QTest::newRow("writable folder, full disk, no room for both")
        << 64 << false << false << root << root << 0644 << false << true << 40000 << 40000 << false << full
        << false << 0;
    // Replacing the file would leave the second name with the old contents, so both names must
    // keep one inode.
    QTest::newRow("second hard link") << 0 << false << true << root << root << 0644 << false << true << 6000
                                      << 8000 << true << QString() << true << 0;
    QTest::newRow("second hard link, disk full") << 64 << false << true << root << root << 0644 << false
                                                 << true << 6000 << 70000 << false << full << false << 0;
    // Root can give a new file to its former owner, so the save need not go in place, but owner,
    // group and mode 0600 must all come out as before.
    QTest::newRow("another owner, saved by root") << 0 << false << false << nobody << nogroup << 0600 << false
                                                  << true << 6000 << 8000 << true << QString() << false << 0;
    // The folder lets the user make a new file, but it would belong to that user and not to root.
    // Mode 0666 allows writing into the old one, which keeps its owner.
    QTest::newRow("an owner we cannot give") << 0 << false << false << root << root << 0666 << true << true
                                             << 6000 << 8000 << true << QString() << true << 0;
    QTest::newRow("a group we cannot give") << 0 << false << false << nobody << root << 0664 << true << true
                                            << 6000 << 8000 << true << QString() << true << 0;
    // The folder is writable, so a replacement would be possible. The file's own mode has to be
    // respected all the same.
    QTest::newRow("a file we may not write")
        << 0 << false << false << nobody << nogroup << 0444 << true << true << 6000 << 8000 << false
        << "Permission denied" << false << 0;
    // Home belongs to root here, so no backup can be made in it. Without a backup an in-place save
    // must not begin, and the page keeps its old bytes.
    QTest::newRow("read-only folder, no room for the backup")
        << 0 << true << false << nobody << nogroup << 0644 << true << false << 6000 << 8000 << false
        << "A copy of the old file could not be kept aside: Permission denied" << false << 0;
    // The write stops part way, after the room was found: the old bytes are put back.
    QTest::newRow("read-only folder, write cut off part way")
        << 0 << true << false << nobody << nogroup << 0644 << true << true << 6000 << 200000 << false
        << "File too large" << true << 100000;
}

void TestSafeSave::saveFaultsLeaveOneWholeFile()
{
    QFETCH(int, diskKiB);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, secondLink);
    QFETCH(int, owner);
    QFETCH(int, group);
    QFETCH(int, mode);
    QFETCH(bool, savedByNobody);
    QFETCH(bool, homeWritable);
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    QFETCH(bool, saved);
    QFETCH(QString, reason);
    QFETCH(bool, inPlace);
    QFETCH(int, writeLimit);
    if (diskKiB > 0 && !m_privateMounts)
        QSKIP("no private mount namespace for a small file system here");

    QTemporaryDir base;
    // A QTemporaryDir is open to its owner alone. The other user must be able to pass through it
    // to reach the page and the home folder.
    QVERIFY(chmodPath(base.path(), 0755));
    QString parent = base.path();
    if (diskKiB > 0) {
        parent = base.filePath("volume");
        QVERIFY(QDir().mkdir(parent));
        const QByteArray options = "size=" + QByteArray::number(diskKiB) + "k,mode=0755";
        QVERIFY(::mount("tmpfs", native(parent).constData(), "tmpfs", 0, options.constData()) == 0);
    }
    // Declared after base, so it runs first: the volume is gone before base removes its folder. It
    // also runs when a check returns early.
    const auto unmount = qScopeGuard([&] {
        if (diskKiB > 0)
            ::umount2(native(parent).constData(), MNT_DETACH);
    });
    const QString home = base.filePath("home");
    const QString folder = parent + "/site";
    const QString path = folder + "/page.htm";
    const QString otherName = folder + "/other.htm";
    QVERIFY(QDir().mkdir(home) && QDir().mkdir(folder));
    QVERIFY(chownPath(home, homeWritable ? Nobody : 0, homeWritable ? NoGroup : 0));
    const QByteArray oldBytes(oldSize, 'o');
    writeBytes(path, oldBytes);
    if (secondLink)
        QCOMPARE(::link(native(path).constData(), native(otherName).constData()), 0);
    QVERIFY(chownPath(path, uid_t(owner), gid_t(group)) && chmodPath(path, mode_t(mode)));
    // Root is not held back by folder permissions, so the read-only rows are saved by the other
    // user. That user owns the folder, and mode 0555 takes even the owner's write permission away.
    QVERIFY(chownPath(folder, savedByNobody ? Nobody : 0, savedByNobody ? NoGroup : 0));
    QVERIFY(chmodPath(folder, readOnlyFolder ? 0555 : 0755));
    const Identity before = identityOf(path);

    // Holds no line ends and only ASCII, so the size in the row is also the number of bytes
    // written.
    const QString newText(newSize, u'n');
    FileFormat format;
    QString error;
    bool written = false;
    QList<SaveBackup> leftovers;
    {
        // Lasts for this block only, so the checks after it run with the test's own rights again.
        const ActingAs saver(savedByNobody ? Nobody : 0, NoGroup, home);
        QVERIFY(saver.isActive());
        // Made after saver and so ended before it. Writes outside this block are not limited.
        const WriteLimit limit(writeLimit);
        written
            = writeDocumentFile(FileSystemObject(), path, newText, format, WriteMode::ExistingFile, &error);
        leftovers = leftoverSaveBackups();
    }

    QCOMPARE(written, saved);
    QCOMPARE(readBytes(path), saved ? newText.toUtf8() : oldBytes);
    if (!saved)
        QCOMPARE(error, reason);
    const Identity after = identityOf(path);
    QCOMPARE(after.owner, before.owner);
    QCOMPARE(after.group, before.group);
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(after.links, before.links);
    // The same inode proves that the old file was rewritten, or restored, and not replaced by a
    // new one.
    if (inPlace)
        QCOMPARE(after.inode, before.inode);
    if (secondLink)
        QCOMPARE(readBytes(otherName), readBytes(path));
    QVERIFY(leftovers.isEmpty());
    // No temporary file is left beside the page.
    const QStringList expected
        = secondLink ? QStringList { "other.htm", "page.htm" } : QStringList { "page.htm" };
    // Hidden files are listed because the temporary files of a save have names starting with a
    // dot.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestSafeSave::killDuringAnInPlaceSaveNeverLeavesAShortFile()
{
    // A page in a folder its owner may not make files in, so the save goes in place.
    QTemporaryDir base;
    QVERIFY(chmodPath(base.path(), 0755));
    const QString home = base.filePath("home");
    const QString folder = base.filePath("site");
    const QString path = folder + "/page.htm";
    QVERIFY(QDir().mkdir(home) && QDir().mkdir(folder));
    QVERIFY(
        chownPath(home, Nobody, NoGroup) && chownPath(folder, Nobody, NoGroup) && chmodPath(folder, 0555));
    // 16 MiB come to 209715 lines and 24 MiB to 314572. The sizes make the write last long enough
    // to be hit, and since the new page is longer, the file has no reason to become shorter than
    // the old one.
    const qsizetype oldLines = 16 * 1024 * 1024 / LineLength;
    const qsizetype newLines = 24 * 1024 * 1024 / LineLength;
    const QByteArray oldBytes = pageBytes('o', oldLines);
    const QByteArray newBytes = pageBytes('n', newLines);
    const QString backups = backupFolderOf(home);
    QString program;
    QProcessEnvironment environment = reachableCopyOfThisProgram(base.path(), &program);
    QVERIFY2(!environment.isEmpty(), "cannot copy this program into its temporary folder");
    environment.insert("HOME", home);
    {
        // Checks beforehand that the other user can start the copy. AT_EACCESS asks with the
        // effective user, where the plain check would use the real one.
        const ActingAs nobody(Nobody, NoGroup, home);
        QVERIFY2(
            nobody.isActive() && ::faccessat(AT_FDCWD, native(program).constData(), X_OK, AT_EACCESS) == 0,
            qPrintable(
                program + " is out of reach of user nobody: a TMPDIR it can enter lets this test run"));
    }

    // The order matters, because the round number modulo 4 is turned into one of these. Eight
    // rounds try each point twice.
    enum KillAt { BackupBegun, FirstByteWritten, HalfWritten, Never };
    int cutShort = 0;
    for (int round = 0; round < 8; ++round) {
        const KillAt killAt = KillAt(round % 4);
        // A backup left by the round before would upset the count of exactly one below.
        QDir(backups).removeRecursively();
        writeBytes(path, oldBytes);
        QVERIFY(chownPath(path, Nobody, NoGroup));

        QProcess child;
        // Runs in the child between fork and exec. The groups go first and the user last, since
        // after setuid the process may no longer change its groups. _exit leaves without running
        // the parent's exit handlers in the child.
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
                ::_exit(127);
        });
        child.setProcessEnvironment(environment);
        child.start(program, { SaveArgument, path, QString::number(newLines) });
        QVERIFY(child.waitForStarted());
        // Also ends when the child has stopped, so a failed start shows up in the next comparison
        // and not as a long wait.
        QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 60000);
        QCOMPARE(child.readLine(), QByteArray("ready\n"));

        QFile probe(path);
        // Unbuffered, so each look reads the file as it is now and not bytes fetched earlier. One
        // open handle is enough because an in-place save keeps the inode.
        QVERIFY(probe.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        // Gives 0 when nothing can be read, which is never taken for the 'n' being waited for.
        const auto byteAt = [&probe](qint64 offset) {
            char c = 0;
            return probe.seek(offset) && probe.read(&c, 1) == 1 ? c : char(0);
        };
        const auto reached = [&] {
            switch (killAt) {
            case BackupBegun:
                return !QDir(backups).entryList({ "*.origin" }, QDir::Files).isEmpty();
            case FirstByteWritten:
                return byteAt(0) == 'n';
            case HalfWritten:
                return byteAt(oldBytes.size() / 2) == 'n';
            case Never:
                return false;
            }
            return false;
        };
        const QDeadlineTimer deadline(60000);
        bool finished = false;
        // Polls without sleeping, so that the kill falls close to the chosen point. The loop ends
        // when the child is seen to finish, the point is reached or a minute has passed.
        while (!(finished = child.waitForFinished(0)) && !reached() && !deadline.hasExpired()) { }
        if (!finished) {
            child.kill();
            QVERIFY(child.waitForFinished(60000));
        }
        probe.close();

        const QByteArray now = readBytes(path);
        // Holds wherever the kill fell: an in-place save that first emptied the file would fail
        // here.
        QVERIFY2(now.size() >= oldBytes.size(), qPrintable(QString::number(now.size())));
        // A kill before the first byte or after the last leaves a complete page, which needs no
        // backup.
        if (now == oldBytes || now == newBytes)
            continue;
        ++cutShort;
        // Cut short while writing: new bytes up to some point, the old ones after it, and the old file whole
        // in the backup.
        qsizetype common = 0;
        // Finds how far the new bytes reach. Old and new share their CR LF positions, so the count
        // may run over a line end that is still old; this does no harm, as those bytes are equal
        // in both.
        while (common < now.size() && common < newBytes.size() && now[common] == newBytes[common])
            ++common;
        // If the new bytes stop within the old length, the rest must be exactly the old tail,
        // length included. If they go beyond it, nothing but new bytes may be in the file.
        if (common < oldBytes.size())
            QVERIFY(now.sliced(common) == oldBytes.sliced(common));
        else
            QCOMPARE(common, now.size());
        const auto leftovers = QDir(backups).entryList({ "*.backup" }, QDir::Files);
        QCOMPARE(leftovers.size(), 1);
        QVERIFY(readBytes(QDir(backups).filePath(leftovers.first())) == oldBytes);
    }
    // For information only. How many kills hit the write depends on timing, so no number is
    // required.
    qInfo("%d of 8 kills came in the middle of the write", cutShort);
}

void TestSafeSave::whatAKilledSaveLeftIsRemovedByTheNext_data()
{
    // The long name is 120 characters of two bytes each plus ".htm". A leading dot, an ending and
    // anything between them soon pass the 255 bytes a name may have.
    QTest::addColumn<QString>("pageName");
    QTest::newRow("short name") << "page.htm";
    // 244 bytes: the temporary file's name must be cut short, and never inside a character.
    QTest::newRow("longest name") << QString(120, QChar(0xE9)) + ".htm";
}

void TestSafeSave::whatAKilledSaveLeftIsRemovedByTheNext()
{
    QFETCH(QString, pageName);
    QTemporaryDir folder;
    const QString path = folder.filePath(pageName);
    const qsizetype newLines = 24 * 1024 * 1024 / LineLength;
    QStringList left;
    // A kill can come too late and leave nothing, so up to eight rounds are tried until one leaves
    // a temporary file.
    for (int round = 0; round < 8 && left.isEmpty(); ++round) {
        writeBytes(path, pageBytes('o', 10));
        QProcess child;
        // Started without a change of user and in an ordinary folder, so the save goes through a
        // temporary file beside the page.
        child.start(
            QCoreApplication::applicationFilePath(), { SaveArgument, path, QString::number(newLines) });
        QVERIFY(child.waitForStarted());
        const auto temporaries
            = [&folder] { return QDir(folder.path()).entryList({ "*.tmp" }, QDir::Files | QDir::Hidden); };
        const QDeadlineTimer deadline(60000);
        // Watches for the temporary file to appear, again without sleeping, so that it is caught
        // before the save is done with it.
        while (!child.waitForFinished(0) && temporaries().isEmpty() && !deadline.hasExpired()) { }
        child.kill();
        QVERIFY(child.waitForFinished(60000));
        left = temporaries();
    }
    QCOMPARE(left.size(), 1);
    QVERIFY2(left.first().startsWith(u'.') && QFile::encodeName(left.first()).size() <= NAME_MAX,
        qPrintable(left.first()));
    // The kill came before the new file took the page's place, so the page is still the old one.
    QCOMPARE(readBytes(path), pageBytes('o', 10));

    const auto file = readDocumentFile(FileSystemObject(), path);
    QVERIFY(file);
    QString error;
    // An ordinary save of the same page is all it takes to clear the remains. Its text has bare
    // LFs, and the format read above turns them back into CR LF.
    QVERIFY2(writeDocumentFile(FileSystemObject(), path, editorText('s', 10), file->format,
                 WriteMode::ExistingFile, &error),
        qPrintable(error));
    QCOMPARE(readBytes(path), pageBytes('s', 10));
    // The page alone is left: neither the dead run's temporary file nor one from this save.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { pageName });
}

int main(int argc, char **argv)
{
    // The count of 4 guarantees the path and the number of lines that saveAsChild reads from argv.
    // This has to be decided before Qt Test parses the arguments.
    if (argc == 4 && qstrcmp(argv[1], SaveArgument) == 0)
        return saveAsChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestSafeSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safesave.moc"
