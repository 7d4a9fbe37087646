/*
 * Exercises file access by running it against real files, links, FIFOs and folders on disk, then
 * comparing the bytes, modes and names found there afterwards. Many tests share one temporary
 * folder and keep apart by using different file names; those that count entries or need a fresh
 * tree make their own folder. The program also plays a second role: started with a special
 * argument, it becomes a child that holds a private temporary folder until it is killed, so that a
 * test can see what a dead process leaves. Test mode for standard paths has to be on in both
 * roles, or parent and child would look in different places.
 */
#include "documentfile.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "privatetemporaryfolder.h"
#include "programfolder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The same constant is passed to the child and compared in main, so the two sides cannot drift
// apart.
const char HoldFolderArgument[] = "--hold-temporary-folder";

// Run as a child: makes a private temporary folder, says where, and waits to be killed.
int holdTemporaryFolder(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The child is a new process, so the setting made in initTestCase does not reach it and must
    // be made again.
    QStandardPaths::setTestModeEnabled(true);
    FileSystemObject fileSystem;
    std::printf("%s\n", qPrintable(fileSystem.GetSpecialFolder(SpecialFolder::Temporary)));
    // Standard output is a pipe here and therefore fully buffered. Without the flush the parent
    // would wait for a line that stays in the child's buffer while getchar blocks.
    std::fflush(stdout);
    // Blocks for as long as the parent keeps the input pipe open. fileSystem stays in scope
    // meanwhile, so the folder is still held when the kill comes.
    std::getchar();
    return 0;
}

// Gives the permission bits with the set-id and sticky bits, following links. A path that cannot
// be examined gives 0, which differs from the modes expected in these tests, so a missing file
// fails the comparison.
uint modeOf(const QString &path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? uint(info.st_mode & 07777) : 0u;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first. A slot ending in
// _data fills the rows for the slot of the same name without that ending, which then runs once per
// row.
class TestFileSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsLinesWithAnyTerminator();
    void writingRequiresAnExistingFileAndCreatingDoesNot();
    void unclosedWriteLeavesTheOldFileWhole();
    void writesThroughSymbolicLinks();
    void keepsTheBomOnceAndTheFilePermissions();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void writesOnlyRegularFiles();
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
    void aNewFileReplacesNothing_data();
    void aNewFileReplacesNothing();
    void boundedReadKeepsTheCompleteLines();
    void copyReplacesALinkInsteadOfFollowingIt();
    void temporaryFolderIsPrivate();
    void temporaryFoldersOfDeadRunsAreRemoved();
    void noTemporaryFolderWithoutAPrivatePlace();
    void programFolder_data();
    void programFolder();

private:
    // Lives as long as the test object and is removed with it. Files made here stay for later
    // tests, so a new test needs a file name that is not yet taken.
    QTemporaryDir m_dir;
};

void TestFileSystem::initTestCase()
{
    // Sends the standard writable locations to test folders, so the runs do not touch the user's
    // own data. It must come before a test asks for a temporary or data folder.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestFileSystem::readsLinesWithAnyTerminator()
{
    const QString path = m_dir.filePath("lines");
    // Mixes CR LF, LF and a lone CR. The doubled CR LF after "four" must give one empty line, and
    // "last" must count as a line although nothing ends it.
    writeBytes(path, "one\r\ntwo\nthree\rfour\r\n\r\nlast");
    auto stream = FileSystemObject().OpenTextFile(path, IOMode::ForReading);
    QVERIFY(stream);
    QStringList lines;
    while (!stream->AtEndOfStream())
        lines << stream->ReadLine();
    QCOMPARE(lines, QStringList({ "one", "two", "three", "four", "", "last" }));
}

void TestFileSystem::writingRequiresAnExistingFileAndCreatingDoesNot()
{
    const FileSystemObject fs;
    const QString path = m_dir.filePath("new.txt");
    QString error;
    // Opening for writing does not create: the result is null, the reason goes into error, and the
    // next check but one shows that no file appeared.
    QVERIFY(!fs.OpenTextFile(path, IOMode::ForWriting, &error));
    QCOMPARE(error, QStringLiteral("The file does not exist."));
    QVERIFY(!fs.GetFile(path));

    auto created = fs.CreateTextFile(path);
    // WriteLine ends its text with CR LF and Write adds nothing, hence "a\r\nb" on disk. Close is
    // part of the condition because it reports whether the contents arrived.
    QVERIFY(created && created->WriteLine("a") && created->Write("b") && created->Close());
    QCOMPARE(readBytes(path), QByteArray("a\r\nb"));
    QCOMPARE(fs.GetFile(path)->Name, QStringLiteral("new.txt"));

    auto rewritten = fs.OpenTextFile(path, IOMode::ForWriting);
    // Writing starts from nothing rather than appending: after "a\r\nb" the file holds just "c".
    QVERIFY(rewritten && rewritten->Write("c") && rewritten->Close());
    QCOMPARE(readBytes(path), QByteArray("c"));

    QVERIFY(!fs.OpenTextFile(m_dir.filePath("missing"), IOMode::ForReading, &error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    // Creating makes the file but not the folders above it.
    QVERIFY(!fs.CreateTextFile(m_dir.filePath("no/such/folder/file")));
}

void TestFileSystem::unclosedWriteLeavesTheOldFileWhole()
{
    const QString path = m_dir.filePath("whole.htm");
    writeBytes(path, "old contents");
    {
        // The stream goes out of scope without Close, and the text written so far must then be
        // dropped. Only a successful Close may change what the path holds.
        auto stream = FileSystemObject().OpenTextFile(path, IOMode::ForWriting);
        QVERIFY(stream && stream->Write("half of the new"));
    }
    QCOMPARE(readBytes(path), QByteArray("old contents"));
}

void TestFileSystem::writesThroughSymbolicLinks()
{
    const QString target = m_dir.filePath("target.htm");
    const QString link = m_dir.filePath("link.htm");
    writeBytes(target, "old");
    QVERIFY(QFile::link(target, link));
    auto stream = FileSystemObject().OpenTextFile(link, IOMode::ForWriting);
    // Replacing the link's own directory entry would turn it into a regular file and leave the
    // target old. So both are checked: the link is still a link, and the target has the new bytes.
    QVERIFY(stream && stream->Write("new") && stream->Close());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("new"));

    // A link whose target is gone makes the target.
    const QString dangling = m_dir.filePath("dangling.htm");
    QVERIFY(QFile::link(m_dir.filePath("made.htm"), dangling));
    auto created = FileSystemObject().CreateTextFile(dangling);
    QVERIFY(created && created->Write("made") && created->Close());
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(readBytes(m_dir.filePath("made.htm")), QByteArray("made"));
}

void TestFileSystem::keepsTheBomOnceAndTheFilePermissions()
{
    const QString path = m_dir.filePath("bom.htm");
    writeBytes(path, "x");
    // Owner read and write plus group read is 0640, the mode checked at the end. The write has to
    // carry it over to the file that results.
    QVERIFY(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    auto stream = FileSystemObject().OpenTextFile(
        path, IOMode::ForWriting, nullptr, { TextEncoding::Utf8, true, {} });
    // Two writes on one stream show that the byte order mark goes before the first text and is not
    // repeated before the second.
    QVERIFY(stream && stream->Write(QString::fromUtf8("é")) && stream->Write("a") && stream->Close());
    // EF BB BF is the mark and C3 A9 is "é". The literal is split because a hex escape takes as
    // many hex digits as follow, so an "a" directly after \xA9 would be read as part of it.
    QCOMPARE(readBytes(path),
        QByteArray("\xEF\xBB\xBF\xC3\xA9"
                   "a"));
    QCOMPARE(modeOf(path), 0640u);
}

void TestFileSystem::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("target"); // what the path is a link to; "fifo" makes a FIFO
    QTest::newRow("FIFO") << "fifo";
    // This device never reaches an end, so a reader that did not look at the file type first would
    // go on reading.
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("folder") << "/";
}

void TestFileSystem::readsOnlyRegularFiles()
{
    QFETCH(QString, target);
    // The row's tag becomes part of the name to keep the rows apart in the shared folder. Its
    // slashes are replaced because they would name subfolders: "link to /dev/zero" gives
    // "not-regular-link to _dev_zero".
    const QString path
        = m_dir.filePath(QStringLiteral("not-regular-%1").arg(QTest::currentDataTag()).replace(u'/', u'_'));
    if (target == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path));
    QString error;
    // A plain blocking open of a FIFO with no writer would hang, so the refusal has to come
    // without waiting for one.
    QVERIFY(!FileSystemObject().OpenTextFile(path, IOMode::ForReading, &error));
    QCOMPARE(error, QStringLiteral("This is not a regular file, so it cannot be read as text."));
}

void TestFileSystem::writesOnlyRegularFiles()
{
    const QString path = m_dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto stream = FileSystemObject().CreateTextFile(path);
    // Creating and writing succeed because the text is still held by the stream. The kind of file
    // at the path is reported by Close.
    QVERIFY(stream && stream->Write("x"));
    QVERIFY(!stream->Close());
    QCOMPARE(stream->errorString(),
        QStringLiteral("This is not a regular file, so it cannot be written as text."));
    struct stat info { };
    // lstat looks at the entry itself. It must still be the FIFO, not a regular file put in its
    // place.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

void TestFileSystem::fileNamesKeepTheirBytes_data()
{
    // The first column is the name as the system stores it, the second what readableFileName must
    // show for it: bytes that are not valid UTF-8 appear as \xNN.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readable");
    QTest::newRow("ASCII") << QByteArray("page 1.html") << "page 1.html";
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80.html")
                           << QString::fromUtf8("café 😀.html");
    // E9 would start a three-byte sequence, but a full stop follows, so the byte stands alone and
    // is shown as an escape.
    QTest::newRow("Windows-1252 byte") << QByteArray("caf\xE9.html") << "caf\\xE9.html";
    QTest::newRow("cut sequence") << QByteArray("a\xC3") << "a\\xC3";
    // A lax decoder would turn these two bytes into a slash, and the name into a path.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << "\\xC0\\xAF";
    // Decoded loosely this gives U+DCE9, a lone low surrogate, which UTF-8 does not allow. It must
    // not be confused with however a stray byte is represented in a decoded name.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xB3\xA9") << "\\xED\\xB3\\xA9";
    // The bits work out to 0x110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << "\\xF4\\x90\\x80\\x80";
    // Percent and hash have a meaning in URLs, so this row tests the escaping on the way through a
    // URL along with a stray byte.
    QTest::newRow("percent and hash") << QByteArray("100%#\xFF.htm") << "100%#\\xFF.htm";
}

void TestFileSystem::fileNamesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readable);
    const QString name = decodeFileName(bytes);
    QCOMPARE(encodeFileName(name), bytes);
    // The decoded name equals the ordinary UTF-8 decoding exactly when the bytes are valid. For
    // invalid bytes the ordinary decoding loses them to replacement characters, so the two must
    // differ.
    QCOMPARE(isValidUtf8(bytes), name == QString::fromUtf8(bytes));
    QCOMPARE(readableFileName(name), readable);
    // Through a URL, as a drop or a second start hands a page over.
    const QString path = decodeFileName("/pages/" + bytes);
    const QString uri = urlOfLocalFile(path).toString(QUrl::FullyEncoded);
    QVERIFY(uri.startsWith(QStringLiteral("file:///pages/")));
    QCOMPARE(localFileOf(QUrl(uri)), path);
    // And through the system: the file made under the name is found by it.
    const QTemporaryDir dir;
    const QString file = decodeFileName(QFile::encodeName(dir.path()) + '/' + bytes);
    QVERIFY(FileSystemObject().writeFile(file, "x", WriteRule {}));
    // Reads through the raw bytes instead of the decoded name. A mistake made alike in encoding
    // and decoding would otherwise cancel out.
    QCOMPARE(readBytesAt(QFile::encodeName(dir.path()) + '/' + bytes), QByteArray("x"));
    const auto listing = FileSystemObject().GetFolder(dir.path());
    QVERIFY(listing);
    // The folder is fresh for each row, so the file just written is its sole entry.
    QCOMPARE(listing->Files.size(), 1);
    QCOMPARE(listing->Files.first().Name, name);
    QCOMPARE(FileSystemObject().GetFile(file)->Name, name);
}

void TestFileSystem::aNewFileReplacesNothing_data()
{
    QTest::addColumn<QString>("there"); // "file", "folder", "dangling link", "link to a file" or nothing
    QTest::newRow("nothing") << QString();
    QTest::newRow("a file") << "file";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to nothing") << "dangling link";
    QTest::newRow("a link to a file") << "link to a file";
}

void TestFileSystem::aNewFileReplacesNothing()
{
    QFETCH(QString, there);
    // The rows use the same two names and the entries are counted at the end, so each row gets its
    // own folder.
    const QTemporaryDir dir;
    const QString path = dir.filePath("new.html");
    const QString target = dir.filePath("elsewhere.html");
    if (there == u"file")
        writeBytes(path, "theirs");
    if (there == u"folder")
        QVERIFY(QDir(dir.path()).mkdir("new.html"));
    // Both link rows get the same link here. The target is written only for "link to a file",
    // which leaves the other link dangling.
    if (there.startsWith(u"link") || there.startsWith(u"dangling"))
        QVERIFY(QFile::link(target, path));
    if (there == u"link to a file")
        writeBytes(target, "theirs");
    QString error;
    const bool written = writeDocumentFile(
        FileSystemObject(), path, "<p>mine</p>", FileFormat(), WriteMode::NewFile, &error);
    // Only the row with nothing there may write. A dangling link counts as taken too, although an
    // existence test that follows links would call the path free.
    QCOMPARE(written, there.isEmpty());
    if (written) {
        QCOMPARE(readBytes(path), QByteArray("<p>mine</p>"));
    } else {
        QCOMPARE(error, QStringLiteral("Something of that name is there already, so nothing was written."));
        QCOMPARE(QFileInfo(path).isSymLink(), there.contains(u"link"));
        // "<missing>" is what readBytes gives for a file that is not there. It shows that the
        // write did not go through the dangling link and create its target.
        QCOMPARE(
            readBytes(target), there == u"link to a file" ? QByteArray("theirs") : QByteArray("<missing>"));
        if (there == u"file")
            QCOMPARE(readBytes(path), QByteArray("theirs"));
    }
    // Nothing of the write is left beside.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System)
                 .size(),
        there == u"link to a file" ? 2 : 1);
}

void TestFileSystem::boundedReadKeepsTheCompleteLines()
{
    const QString path = m_dir.filePath("huge");
    writeBytes(path, "one\r\ntwo\r\nthree");
    // A gigabyte of nothing after the lines: sparse, so it costs no disk.
    QFile file(path);
    QVERIFY(file.resize(qint64(1) << 30));
    // The limit of 12 bytes covers "one\r\n" (5), "two\r\n" (10) and then "th". The cut piece is
    // dropped rather than handed out as a line, so two lines remain.
    auto stream = FileSystemObject().OpenTextFile(path, IOMode::ForReading, nullptr, {}, 12);
    QVERIFY(stream);
    QStringList lines;
    while (!stream->AtEndOfStream())
        lines << stream->ReadLine();
    QCOMPARE(lines, QStringList({ "one", "two" }));
}

void TestFileSystem::copyReplacesALinkInsteadOfFollowingIt()
{
    const QString source = m_dir.filePath("source");
    const QString victim = m_dir.filePath("victim");
    const QString destination = m_dir.filePath("planted-link");
    writeBytes(source, "copied");
    writeBytes(victim, "someone else's");
    QVERIFY(QFile::link(victim, destination));
    QString error;
    // Following the link would overwrite victim. The copy must instead put a regular file where
    // the link was.
    QVERIFY2(FileSystemObject().CopyFile(source, destination, &error), qPrintable(error));
    QCOMPARE(readBytes(victim), QByteArray("someone else's"));
    QVERIFY(!QFileInfo(destination).isSymLink());
    QCOMPARE(readBytes(destination), QByteArray("copied"));
}

void TestFileSystem::temporaryFolderIsPrivate()
{
    const FileSystemObject fs;
    const QString folder = fs.GetSpecialFolder(SpecialFolder::Temporary);
    QVERIFY(!folder.isEmpty() && !folder.endsWith(u'/'));
    QVERIFY(folder.startsWith(PrivateTemporaryFolder::runsFolder() + u'/'));
    QCOMPARE(modeOf(folder), 0700u);
    QCOMPARE(modeOf(PrivateTemporaryFolder::runsFolder()), 0700u);
    // Asking the same object again gives the same folder, not a second one.
    QCOMPARE(fs.GetSpecialFolder(SpecialFolder::Temporary), folder);
}

void TestFileSystem::temporaryFoldersOfDeadRunsAreRemoved()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { HoldFolderArgument });
    QVERIFY(child.waitForStarted());
    // Waits for the child's line while events are handled. Once it has come, the folder exists and
    // is held.
    QTRY_VERIFY(child.canReadLine());
    const QString deadFolder = QString::fromLocal8Bit(child.readLine()).trimmed();
    QVERIFY(QFileInfo(deadFolder).isDir());

    const FileSystemObject living;
    // Taken while the child is still running, so this folder belongs to a live holder when the
    // cleanup runs later. It must outlast that cleanup.
    const QString livingFolder = living.GetSpecialFolder(SpecialFolder::Temporary);
    // The kill gives the child no chance to run destructors, so its folder is still there after it
    // has ended.
    child.kill();
    QVERIFY(child.waitForFinished());
    QVERIFY(QFileInfo(deadFolder).isDir());

    const FileSystemObject next;
    // Asking for a folder through a new object is what triggers the removal of dead runs' folders.
    // The lock file beside the folder must go as well, while the folder of the living object
    // stays.
    QVERIFY(!next.GetSpecialFolder(SpecialFolder::Temporary).isEmpty());
    QVERIFY(!QFileInfo::exists(deadFolder));
    QVERIFY(!QFileInfo::exists(deadFolder + ".lock"));
    QVERIFY(QFileInfo(livingFolder).isDir());
}

void TestFileSystem::noTemporaryFolderWithoutAPrivatePlace()
{
    // No cache folder can be made under a home that is a device.
    const QByteArray home = qgetenv("HOME");
    // Runs on leaving the function, also when a comparison fails and returns early, so later tests
    // get the real home back.
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    qputenv("HOME", "/dev/null/home");
    // A new object is used because a folder is kept per object once made. With no private place
    // the answer is an empty string, not a shared folder.
    QCOMPARE(FileSystemObject().GetSpecialFolder(SpecialFolder::Temporary), QString());
}

void TestFileSystem::programFolder_data()
{
    QTest::addColumn<QString>("executableFolder"); // under a fresh folder
    QTest::addColumn<QString>("cacheFile"); // CMakeCache.txt placed here, if anywhere
    QTest::addColumn<bool>("besideTheProgram");

    QTest::newRow("installed copy") << "usr/bin" << QString() << false;
    // The cache file lies two levels above the executable's folder, so the search has to climb
    // more than one step.
    QTest::newRow("build tree") << "build/src/app"
                                << "build/CMakeCache.txt" << true;
    QTest::newRow("build folder itself") << "build"
                                         << "build/CMakeCache.txt" << true;
    // The file is in a sibling of the executable's folder, under a common parent. Only the folder
    // itself and those above it count.
    QTest::newRow("cache file beside, not above") << "a/bin"
                                                  << "a/other/CMakeCache.txt" << false;
}

void TestFileSystem::programFolder()
{
    QFETCH(QString, executableFolder);
    QFETCH(QString, cacheFile);
    QFETCH(bool, besideTheProgram);
    const QTemporaryDir root;
    const QString folder = root.filePath(executableFolder);
    QVERIFY(QDir().mkpath(folder));
    if (!cacheFile.isEmpty()) {
        // The cache file's folder need not lie on the executable's path, as with a/other beside
        // a/bin, so it is made separately.
        QVERIFY(QDir().mkpath(QFileInfo(root.filePath(cacheFile)).absolutePath()));
        writeBytes(root.filePath(cacheFile), "");
    }
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCOMPARE(resolveProgramFolder(folder), besideTheProgram ? folder : dataFolder);
}

int main(int argc, char **argv)
{
    // Must come before Qt Test sees the arguments, since it would reject this one as an unknown
    // option.
    if (argc == 2 && qstrcmp(argv[1], HoldFolderArgument) == 0)
        return holdTemporaryFolder(argc, argv);
    QCoreApplication app(argc, argv);
    TestFileSystem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesystem.moc"
