/*
 * Saves a small page through writeDocumentFile() in a real temporary folder and compares what is
 * on disk before and after. One table-driven test records the page's inode, mode and extended
 * attributes, saves, and expects mode and attributes back, with the inode kept or changed as the
 * row says. The other puts an entry beside the page, named like a save's temporary file, and
 * checks whether the save took it away. The helpers wrap system calls and give zero, false or an
 * empty result on failure. Rows that need root or setfacl are skipped without them.
 */
#include "actingas.h"
#include "documentfile.h"
#include "filesystemobject.h"
#include "testfiles.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// lstat() looks at the entry itself, so a link put in the page's place would show its own inode. A
// failed call gives 0.
ino_t inodeOf(const QString &path)
{
    struct stat info { };
    return ::lstat(native(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The mask keeps the permission bits and the set-ID and sticky bits but drops the file type:
// 0100644 becomes 0644.
mode_t modeOf(const QString &path)
{
    struct stat info { };
    return ::lstat(native(path).constData(), &info) == 0 ? mode_t(info.st_mode & 07777) : 0;
}

// Every extended attribute of the file and its value.
QMap<QByteArray, QByteArray> attributesOf(const QString &path)
{
    QMap<QByteArray, QByteArray> attributes;
    // Linux caps both the name list and a single value at 64 KiB, so one call with this much room
    // is enough and the size need not be asked for first.
    QByteArray names(64 * 1024, Qt::Uninitialized);
    const ssize_t size = ::llistxattr(native(path).constData(), names.data(), size_t(names.size()));
    if (size <= 0)
        return attributes;
    names.truncate(size);
    // Each name ends in a null byte, so the split leaves an empty last piece, which the loop
    // skips.
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(64 * 1024, Qt::Uninitialized);
        const ssize_t got
            = ::lgetxattr(native(path).constData(), name.constData(), value.data(), size_t(value.size()));
        // A failed read returns -1, which becomes length 0: the name stays in the map with an
        // empty value.
        value.truncate(qMax<ssize_t>(got, 0));
        attributes.insert(name, value);
    }
    return attributes;
}

bool setAttribute(const QString &path, const QByteArray &name, const QByteArray &value)
{
    // Flags of 0 create the attribute or replace an existing one. After false, the caller reads
    // errno to tell a refusing file system from another failure.
    return ::setxattr(native(path).constData(), name.constData(), value.constData(), size_t(value.size()), 0)
        == 0;
}

// A file capability (CAP_NET_BIND_SERVICE), which only a privileged process may give a file.
QByteArray fileCapability()
{
    const uint32_t words[5] = { 0x02000000, 1u << 10, 0, 0, 0 };
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words);
}

bool setfacl(const QStringList &arguments)
{
    // A tool that cannot start or that crashes gives a negative number, so it counts as failure
    // like a non-zero exit.
    return QProcess::execute(QStringLiteral("setfacl"), arguments) == 0;
}

// Returns an id that was real but no longer belongs to the child: waiting for the end also reaps
// it, while an unreaped child would still hold its id. Zero means that it could not be started.
pid_t pidOfAFinishedProcess()
{
    QProcess child;
    child.start(QStringLiteral("true"), QStringList());
    if (!child.waitForStarted())
        return 0;
    // Read before the wait, because QProcess gives 0 once the process has ended.
    const pid_t pid = pid_t(child.processId());
    child.waitForFinished();
    return pid;
}

} // namespace

class TestSaveRoute : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void newFileIsWhatTheOldOneWas_data();
    void newFileIsWhatTheOldOneWas();
    void removesOnlyWhatDeadSavesLeft_data();
    void removesOnlyWhatDeadSavesLeft();
};

void TestSaveRoute::initTestCase()
{
    // Turns the standard user folders to test locations, away from the real user's settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSaveRoute::newFileIsWhatTheOldOneWas_data()
{
    QTest::addColumn<QByteArrayList>("userAttributes"); // "name=value"
    QTest::addColumn<QString>("acl"); // given to the page with setfacl -m
    QTest::addColumn<QString>("folderDefaultAcl"); // given to its folder with setfacl -d -m
    QTest::addColumn<bool>("capability"); // the page bears one, and its owner (not root) saves it
    // True expects the same inode after the save, false a new one.
    QTest::addColumn<bool>("inPlace");

    // The length is given because the value holds a null byte: 12 characters up to the equals sign
    // and 3 bytes after it make 15.
    QTest::newRow("user attributes") << QByteArrayList { "user.colour=blue",
        QByteArray("user.binary=\0\x01\xFF", 15) }
                                     << QString() << QString() << false << false;
    QTest::newRow("ACL") << QByteArrayList() << "u:nobody:rw,g:nogroup:r,m::rw" << QString() << false
                         << false;
    QTest::newRow("ACL and user attributes")
        << QByteArrayList { "user.origin=upload" } << "u:nobody:r" << QString() << false << false;
    // The page is written before the folder gets its default ACL, so it has no ACL of its own. A
    // file created afterwards inherits one, which the saved page must not show.
    QTest::newRow("the folder's default ACL is not added")
        << QByteArrayList() << QString() << "u:nobody:rwx" << false << false;
    // The system itself drops a file's capability when it is written to, whichever the route.
    QTest::newRow("an attribute its owner cannot give goes in place")
        << QByteArrayList { "user.colour=blue" } << QString() << QString() << true << true;
}

void TestSaveRoute::newFileIsWhatTheOldOneWas()
{
    QFETCH(QByteArrayList, userAttributes);
    QFETCH(QString, acl);
    QFETCH(QString, folderDefaultAcl);
    QFETCH(bool, capability);
    QFETCH(bool, inPlace);
    const bool needsAcl = !acl.isEmpty() || !folderDefaultAcl.isEmpty();
    if (needsAcl && QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
        QSKIP("setfacl is not installed (Debian package acl)");
    if (capability && ::geteuid() != 0)
        QSKIP("a capability is given, and another user acts, as root");

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString home = base.filePath("home");
    const QString folder = base.filePath("site");
    const QString path = folder + "/page.htm";
    QVERIFY(QDir().mkdir(home) && QDir().mkdir(folder));
    writeBytes(path, "<p>old</p>");
    for (const QByteArray &attribute : std::as_const(userAttributes)) {
        // Splits at the first equals sign, so "user.colour=blue" gives "user.colour" and "blue",
        // and the value may hold any bytes.
        const qsizetype equals = attribute.indexOf('=');
        if (!setAttribute(path, attribute.first(equals), attribute.sliced(equals + 1))) {
            if (errno == ENOTSUP || errno == EPERM)
                QSKIP("this file system refuses user extended attributes");
            QFAIL(std::strerror(errno));
        }
    }
    if (!acl.isEmpty())
        QVERIFY(setfacl({ "-m", acl, path }));
    if (!folderDefaultAcl.isEmpty())
        QVERIFY(setfacl({ "-d", "-m", folderDefaultAcl, folder }));
    if (capability) {
        // QTemporaryDir opens its folder to its owner alone; the other user must be able to pass
        // through it to reach the page.
        QVERIFY(QFile::setPermissions(base.path(), QFile::permissions(base.path()) | QFileDevice::ExeOther));
        for (const QString &owned : { home, folder, path })
            QCOMPARE(::chown(native(owned).constData(), Nobody, NoGroup), 0);
        // After the change of owner, which drops it.
        QVERIFY(setAttribute(path, "security.capability", fileCapability()));
    }
    const ino_t inode = inodeOf(path);
    const mode_t mode = modeOf(path);
    QMap<QByteArray, QByteArray> attributes = attributesOf(path);
    // Checks the set-up before the save: without this, an ACL or capability that never arrived
    // would let the later comparison pass on nothing.
    QCOMPARE(attributes.contains("system.posix_acl_access"), !acl.isEmpty());
    QCOMPARE(attributes.contains("security.capability"), capability);

    QString error;
    bool saved = false;
    {
        // The object lives for this block alone, so it is gone before the checks below. Rows
        // without a capability pass the current user's id.
        const ActingAs saver(capability ? Nobody : ::geteuid(), NoGroup, home);
        QVERIFY(saver.isActive());
        saved = writeDocumentFile(
            FileSystemObject(), path, "<p>new</p>", FileFormat(), WriteMode::ExistingFile, &error);
    }
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("<p>new</p>"));
    // Compares two truths: with inPlace false, an unchanged inode is the failure.
    QCOMPARE(inodeOf(path) == inode, inPlace);
    QCOMPARE(modeOf(path), mode);
    attributes.remove("security.capability");
    QCOMPARE(attributesOf(path), attributes);
    // Hidden entries are listed too, so a temporary file left behind under a dotted name would
    // fail the row.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList { "page.htm" });
}

void TestSaveRoute::removesOnlyWhatDeadSavesLeft_data()
{
    QTest::addColumn<QString>("name"); // %1: a process that has ended, %2: this one
    QTest::addColumn<QString>("kind"); // "file", "link", "folder", or "foreign" (another user's file)
    QTest::addColumn<bool>("removed");

    // The one name that is removed. Each later row changes a single thing about it: the process,
    // the page, an end of the name, the tail's case or the kind of entry.
    QTest::newRow("of a dead save") << ".page.htm.tagwright-%1-k3j9.tmp"
                                    << "file" << true;
    QTest::newRow("of a save still running") << ".page.htm.tagwright-%2-k3j9.tmp"
                                             << "file" << false;
    QTest::newRow("of another page") << ".other.htm.tagwright-%1-k3j9.tmp"
                                     << "file" << false;
    QTest::newRow("more after the suffix") << ".page.htm.tagwright-%1-k3j9.tmp~"
                                           << "file" << false;
    QTest::newRow("not hidden") << "page.htm.tagwright-%1-k3j9.tmp"
                                << "file" << false;
    QTest::newRow("no pid") << ".page.htm.tagwright-k3j9.tmp"
                            << "file" << false;
    QTest::newRow("capital letters") << ".page.htm.tagwright-%1-K3J9.tmp"
                                     << "file" << false;
    QTest::newRow("a link") << ".page.htm.tagwright-%1-k3j9.tmp"
                            << "link" << false;
    QTest::newRow("a folder") << ".page.htm.tagwright-%1-k3j9.tmp"
                              << "folder" << false;
    QTest::newRow("another user's file") << ".page.htm.tagwright-%1-k3j9.tmp"
                                         << "foreign" << false;
}

void TestSaveRoute::removesOnlyWhatDeadSavesLeft()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    if (kind == u"foreign" && ::geteuid() != 0)
        QSKIP("another user's file is made as root");
    const pid_t dead = pidOfAFinishedProcess();
    QVERIFY(dead > 0);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("page.htm");
    const QString target = folder.filePath("target.htm");
    // replace() leaves a name without the marker as it is, so one line serves the rows with %1,
    // with %2 and with neither.
    const QString leftover = folder.filePath(
        QString(name).replace("%1", QString::number(dead)).replace("%2", QString::number(::getpid())));
    writeBytes(path, "<p>old</p>");
    writeBytes(target, "<p>target</p>");
    if (kind == u"link")
        QVERIFY(QFile::link(target, leftover));
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(leftover));
    else
        writeBytes(leftover, "<p>half</p>");
    // Root could delete this file, so only its owner can be the reason why it stays.
    if (kind == u"foreign")
        QCOMPARE(::chown(native(leftover).constData(), Nobody, NoGroup), 0);

    QString error;
    QVERIFY2(writeDocumentFile(
                 FileSystemObject(), path, "<p>new</p>", FileFormat(), WriteMode::ExistingFile, &error),
        qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("<p>new</p>"));
    struct stat info { };
    // A link that is still there counts as present whatever it points to, because lstat() does not
    // follow it.
    QCOMPARE(::lstat(native(leftover).constData(), &info) != 0, removed);
    // Matters most for the link row: neither the save nor the clearing up may reach through the
    // link.
    QCOMPARE(readBytes(target), QByteArray("<p>target</p>"));
}

QTEST_GUILESS_MAIN(TestSaveRoute)
#include "tst_saveroute.moc"
