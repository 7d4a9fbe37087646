/*
 * Checks a list file of recent documents by running it against real files. Most tests seed the
 * file with raw bytes, add an entry, then compare both the parsed entries and the exact bytes left
 * on disk. The format is pairs of lines, a name and then its folder, newest pair first. Every test
 * works in a fresh folder from init(), but the FileSystemObject, and with it the place of the
 * temporary copy, is shared by all tests but one.
 */
#include "filenames.h"
#include "filesystemobject.h"
#include "recentlist.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestRecentList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void ensureCreatesAnEmptyList();
    void firstAdditionGivesTwoLines();
    void newEntryGoesOnTopOfTheOldLines();
    void sameNameIsAddedOnceCaseSensitively();
    void readsWhatItCanOfABadFile_data();
    void readsWhatItCanOfABadFile();
    void unwritableListSaysWhy_data();
    void unwritableListSaysWhy();
    void temporaryCopyIsPrivate();
    void keepsTheLinesOfAnOldWindows1252List();
    void nameThatIsNoUtf8RoundTripsAsBytes();
    void leavesOutANameThatCannotBeOnOneLine_data();
    void leavesOutANameThatCannotBeOnOneLine();
    void withoutAPrivateFolderNothingIsWrittenHere();
    void linkPlantedAtTheTemporaryCopyIsNotFollowed();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives as long as the whole test object, so a temporary copy written by one test can still be
    // there when a later one starts.
    FileSystemObject m_fs;
};

void TestRecentList::initTestCase()
{
    // In test mode QStandardPaths hands out locations kept apart from the user's own, so the paths
    // it gives do not lead to real settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecentList::init()
{
    // Runs before every test function and every data row. Replacing the pointer deletes the
    // previous folder with its contents, so no list carries over.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestRecentList::ensureCreatesAnEmptyList()
{
    const RecentList recent(m_fs, m_dir->path());
    QCOMPARE(recent.path(), m_dir->filePath("Recent"));
    // The first call makes a file of zero bytes and the second finds it there. The two outcomes
    // are told apart, and an empty file reads as no entries.
    QCOMPARE(recent.EnsureRecentFile(), RecentList::Ensured::Created);
    QCOMPARE(readBytes(recent.path()), QByteArray());
    QCOMPARE(recent.EnsureRecentFile(), RecentList::Ensured::Existed);
    QVERIFY(recent.entries().isEmpty());
}

void TestRecentList::firstAdditionGivesTwoLines()
{
    const RecentList recent(m_fs, m_dir->path());
    recent.EnsureRecentFile();
    QString error;
    QVERIFY(recent.AddRecentDocument("index.html", "/srv/site/index.html", &error));
    QCOMPARE(error, QString());
    // Only the folder goes on the second line: "/srv/site/index.html" loses its file name and
    // keeps the closing slash, giving "/srv/site/".
    QCOMPARE(readBytes(recent.path()), QByteArray("index.html\r\n/srv/site/\r\n"));
    QCOMPARE(recent.entries().size(), 1);
    QCOMPARE(recent.entries().first().folder, QStringLiteral("/srv/site/"));
}

void TestRecentList::newEntryGoesOnTopOfTheOldLines()
{
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "b.htm\r\n/b/\r\nc.htm\r\n/c/\r\n");
    recent.AddRecentDocument(QString::fromUtf8("é.htm"), QString::fromUtf8("/x/é.htm"));
    QCOMPARE(readBytes(recent.path()), QByteArray("\xC3\xA9.htm\r\n/x/\r\nb.htm\r\n/b/\r\nc.htm\r\n/c/\r\n"));
}

void TestRecentList::sameNameIsAddedOnceCaseSensitively()
{
    const RecentList recent(m_fs, m_dir->path());
    recent.EnsureRecentFile();
    // Only the name decides what is a duplicate. The index.html in /b/ is dropped although its
    // folder differs, so the entry keeps /a/, while Index.html differs in case and goes on top.
    recent.AddRecentDocument("index.html", "/a/index.html");
    // Listed already: nothing to write, and nothing failed.
    QVERIFY(recent.AddRecentDocument("index.html", "/b/index.html"));
    recent.AddRecentDocument("Index.html", "/a/Index.html");
    QCOMPARE(readBytes(recent.path()), QByteArray("Index.html\r\n/a/\r\nindex.html\r\n/a/\r\n"));
}

void TestRecentList::readsWhatItCanOfABadFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("folders");

    // Three lines make one pair and a leftover; a name without a folder line gives no entry.
    QTest::newRow("odd number of lines")
        << QByteArray("a.htm\r\n/a/\r\nlonely.htm\r\n") << QStringList { "a.htm" } << QStringList { "/a/" };
    QTest::newRow("folder without separator")
        << QByteArray("a.htm\r\n/a\r\n") << QStringList { "a.htm" } << QStringList { "/a/" };
    // Empty lines still count as lines. The first two form an entry with an empty name, whose
    // empty folder becomes "/" once the separator is added.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nb.htm\r\n/b/\r\n") << QStringList { "", "b.htm" }
                                 << QStringList { "/", "/b/" };
    // The length is spelled out because the NUL would otherwise end the array after one byte: 7
    // for the name, 3 for the folder and 2 for each line end make 14. FF is not valid UTF-8 and
    // reads as ÿ.
    QTest::newRow("binary bytes") << QByteArray("\xFF\x00x.htm\r\n/\x81/\r\n", 14)
                                  << QStringList { QString::fromUtf8("ÿ") + QChar(0) + "x.htm" }
                                  << QStringList { QString::fromUtf8("/\u0081/") };
    QTest::newRow("LF lines") << QByteArray("a.htm\n/a/\n") << QStringList { "a.htm" }
                              << QStringList { "/a/" };
    // One bad byte must not change how the other lines are decoded: C3 A9 stays é as UTF-8, while
    // the lone E9 falls back to Windows-1252 and is é too. CR LF, LF and a final CR are mixed to
    // show that each ends a line.
    QTest::newRow("UTF-8 names and one bad byte")
        << QByteArray("caf\xC3\xA9.htm\r\n/\xC3\xBC/\r\nx\xE9.htm\r\n/w/\r\n\xE3\x83\x9A.html\n/p/\r")
        << QStringList { QString::fromUtf8("café.htm"), QString::fromUtf8("xé.htm"),
               QString::fromUtf8("ペ.html") }
        << QStringList { QString::fromUtf8("/ü/"), "/w/", "/p/" };
    // The mark belongs to the file and must not become part of the first name.
    QTest::newRow("UTF-8 byte order mark")
        << QByteArray("\xEF\xBB\xBF\xC3\xA9.htm\r\n/a/\r\n") << QStringList { QString::fromUtf8("é.htm") }
        << QStringList { "/a/" };
}

void TestRecentList::readsWhatItCanOfABadFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, names);
    QFETCH(QStringList, folders);
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), contents);
    QStringList seenNames, seenFolders;
    for (const RecentEntry &entry : recent.entries()) {
        seenNames << entry.name;
        seenFolders << entry.folder;
    }
    QCOMPARE(seenNames, names);
    QCOMPARE(seenFolders, folders);
    // Adding keeps every old line byte for byte, whatever it holds.
    const QList<RecentEntry> before = recent.entries();
    recent.AddRecentDocument("new.htm", "/n/new.htm");
    // A byte order mark has to stay at the very start, so the new pair goes between it and the old
    // lines. Without a mark bom is empty and the whole old content follows the new pair.
    const QByteArray bom = contents.startsWith("\xEF\xBB\xBF") ? contents.first(3) : QByteArray();
    QCOMPARE(readBytes(recent.path()), bom + "new.htm\r\n/n/\r\n" + contents.sliced(bom.size()));
    const QList<RecentEntry> after = recent.entries();
    // The addition puts two whole lines in front, so the old lines keep their pairing. With the
    // odd row, three lines become five and one entry becomes two; the lonely name stays without a
    // partner.
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.first().name, QStringLiteral("new.htm"));
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(after[i + 1].name, before[i].name);
}

void TestRecentList::unwritableListSaysWhy_data()
{
    // Joined to the test's folder: "gone" gives a list whose parent is missing, and "." gives one
    // whose own path is the folder "Recent" made by the test.
    QTest::addColumn<QString>("programFolder"); // under the test's folder
    QTest::addColumn<QString>("ensureReason");
    QTest::addColumn<QString>("addReason");
    QTest::newRow("program folder missing") << "gone"
                                            << "The folder does not exist."
                                            << "No such file or directory";
    // The reasons differ because adding has to read the old list first and already fails there,
    // while ensuring complains about writing.
    QTest::newRow("Recent is a folder") << "."
                                        << "This is not a regular file, so it cannot be written as text."
                                        << "This is not a regular file, so it cannot be read as text.";
}

void TestRecentList::unwritableListSaysWhy()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, ensureReason);
    QFETCH(QString, addReason);
    QVERIFY(QDir(m_dir->path()).mkdir("Recent"));
    const RecentList recent(m_fs, m_dir->filePath(programFolder));
    QString error;
    QCOMPARE(recent.EnsureRecentFile(&error), RecentList::Ensured::Unavailable);
    QCOMPARE(error, ensureReason);
    error.clear();
    QVERIFY(!recent.AddRecentDocument("a.htm", "/a/a.htm", &error));
    QCOMPARE(error, addReason);
    // Both additions expect the same reason, so without this a call that set no error would pass
    // on the text left by the one before.
    error.clear();
    QVERIFY(!recent.addEntry("a.htm", "/a/a.htm", &error));
    QCOMPARE(error, addReason);
    // entries() has no way to report an error; a list that cannot be read simply comes back empty.
    QVERIFY(recent.entries().isEmpty());
}

void TestRecentList::temporaryCopyIsPrivate()
{
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "old.htm\r\n/o/\r\n");
    recent.AddRecentDocument("a.htm", "/a/a.htm");
    const QString copy = QDir(m_fs.GetSpecialFolder(SpecialFolder::Temporary)).filePath("tmpRecent.Quillon");
    // The copy holds the list as it was before the addition, so a.htm is not in it.
    QCOMPARE(readBytes(copy), QByteArray("old.htm\r\n/o/\r\n"));
    // Guards against a copy placed directly in the shared temporary folder, where its name could
    // be foreseen by others.
    QVERIFY(!copy.startsWith(QDir::tempPath() + "/tmpRecent"));
}

void TestRecentList::keepsTheLinesOfAnOldWindows1252List()
{
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "caf\xE9.htm\r\n/w/\r\n");
    QCOMPARE(recent.entries().first().name, QString::fromUtf8("café.htm"));
    recent.AddRecentDocument(QString::fromUtf8("ペ.html"), QString::fromUtf8("/x/ペ.html"));
    // The new pair is written as UTF-8 while the old line keeps its single byte E9, so one file
    // now holds two encodings. Converting the old line would break the rule that old bytes stay as
    // they are.
    QCOMPARE(readBytes(recent.path()), QByteArray("\xE3\x83\x9A.html\r\n/x/\r\ncaf\xE9.htm\r\n/w/\r\n"));
    QCOMPARE(recent.entries().size(), 2);
    QCOMPARE(recent.entries().first().name, QString::fromUtf8("ペ.html"));
    QCOMPARE(recent.entries().last().name, QString::fromUtf8("café.htm"));
    // Listed now, the name is not added again.
    recent.AddRecentDocument(QString::fromUtf8("ペ.html"), QString::fromUtf8("/x/ペ.html"));
    QCOMPARE(recent.entries().size(), 2);
}

void TestRecentList::nameThatIsNoUtf8RoundTripsAsBytes()
{
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "caf\xE9.htm\r\n/w/\r\n");
    const QByteArray folder = QFile::encodeName(m_dir->path()) + "/\xFC";
    // The system call takes the raw bytes. FC alone is not valid UTF-8, so the name is kept out of
    // any QString conversion here.
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    writeBytesAt(folder + "/caf\xE9.html", "<p>page</p>");
    const QString name = decodeFileName("caf\xE9.html");
    recent.AddRecentDocument(name, decodeFileName(folder + "/caf\xE9.html"));
    QCOMPARE(readBytes(recent.path()), "caf\xE9.html\r\n" + folder + "/\r\ncaf\xE9.htm\r\n/w/\r\n");
    // The entry names the file by its bytes; the older copy's line is still its code page's.
    QCOMPARE(recent.entries().first().name, name);
    // Decoding and encoding must be exact inverses for such names, or the entry would point to a
    // file that does not exist.
    QCOMPARE(encodeFileName(recent.entries().first().folder), folder + '/');
    QCOMPARE(recent.entries().last().name, QString::fromUtf8("café.htm"));
    // The name read back from the list equals the one passed in, so it is found as a duplicate and
    // the count stays at two.
    QVERIFY(recent.AddRecentDocument(name, decodeFileName(folder + "/caf\xE9.html")));
    QCOMPARE(recent.entries().size(), 2);
}

void TestRecentList::leavesOutANameThatCannotBeOnOneLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // Written as it stands, this entry would take three lines and shift all pairs below: "a" with
    // "b.htm", then "/s/" with "old.htm", leaving "/o/" alone.
    QTest::newRow("line feed in the name") << "a\nb.htm"
                                           << "/s/a\nb.htm";
    QTest::newRow("carriage return in the name") << "a\rb.htm"
                                                 << "/s/a\rb.htm";
    QTest::newRow("line break in the folder") << "page.htm"
                                              << "/s\r\nt/page.htm";
}

void TestRecentList::leavesOutANameThatCannotBeOnOneLine()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "old.htm\r\n/o/\r\n");
    // Left out by rule, which is no failure to report.
    QVERIFY(recent.AddRecentDocument(name, path));
    QVERIFY(recent.addEntry(name, path));
    QCOMPARE(readBytes(recent.path()), QByteArray("old.htm\r\n/o/\r\n"));
}

void TestRecentList::withoutAPrivateFolderNothingIsWrittenHere()
{
    const QTemporaryDir current;
    const QString previousFolder = QDir::currentPath();
    const QByteArray home = qgetenv("HOME");
    // QVERIFY and QCOMPARE return from the function when they fail, so the process-wide folder and
    // HOME are put back by a guard. It is declared after the temporary folder and therefore runs
    // first, leaving that folder before it is deleted.
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(previousFolder);
        qputenv("HOME", home);
    });
    QVERIFY(QDir::setCurrent(current.path()));
    // No private folder can be made under a home that is a device.
    qputenv("HOME", "/dev/null/home");
    // A new object, built after HOME was changed; m_fs was built under the real one.
    const FileSystemObject fileSystem;
    const RecentList recent(fileSystem, m_dir->path());
    writeBytes(recent.path(), "old.htm\r\n/o/\r\n");
    QString error;
    QVERIFY(!recent.AddRecentDocument("a.htm", "/a/a.htm", &error));
    QCOMPARE(error, QStringLiteral("No private temporary folder for its copy can be made."));
    QCOMPARE(readBytes(recent.path()), QByteArray("old.htm\r\n/o/\r\n"));
    // The current folder started out empty, so a copy written to a relative path would show up
    // here, hidden or not.
    QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestRecentList::linkPlantedAtTheTemporaryCopyIsNotFollowed()
{
    const QString victim = m_dir->filePath("victim");
    writeBytes(victim, "someone else's");
    const QString copy = QDir(m_fs.GetSpecialFolder(SpecialFolder::Temporary)).filePath("tmpRecent.Quillon");
    // QFile::link does not replace an existing file, and earlier tests may have left a copy. The
    // result is ignored because there may be nothing to remove.
    QFile::remove(copy);
    QVERIFY(QFile::link(victim, copy));
    const RecentList recent(m_fs, m_dir->path());
    writeBytes(recent.path(), "old.htm\r\n/o/\r\n");
    recent.AddRecentDocument("a.htm", "/a/a.htm");
    QCOMPARE(readBytes(victim), QByteArray("someone else's"));
    // Three things must hold together: the link's target is unchanged, the link itself is gone,
    // and the addition still succeeds.
    QVERIFY(!QFileInfo(copy).isSymLink());
    QCOMPARE(readBytes(recent.path()), QByteArray("a.htm\r\n/a/\r\nold.htm\r\n/o/\r\n"));
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestRecentList)
#include "tst_recentlist.moc"
