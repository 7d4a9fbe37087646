/*
 * Runs SettingsFile and SettingsStore against real files in a temporary folder. A test builds a
 * SettingsFile on the shared FileSystemObject and the current folder, puts bytes, a link or
 * nothing at its path, and then checks what LoadSettings returns or what a write left on disk.
 * QTest calls init before each test function and each data row, so no settings file carries over,
 * while m_fs lives through the whole run. The data rows give raw bytes together with the store
 * they must load as, and share one comparing function.
 */
#include "filesystemobject.h"
#include "settingsfile.h"
#include "testfiles.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// QTest keeps column values in a QVariant, so addColumn and QFETCH need this type registered. The
// macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(SettingsStore)

namespace {

// A value is known by its line number alone, so the order is fixed. The data rows edit copies of
// this text, matching the line ends on both sides of a value so that a 9 is replaced only as a
// whole line.
const QByteArray DefaultFile = "True\r\nTrue\r\nTrue\r\nNew Page\r\nCourier New\r\n9\r\n16711680\r\n32768\r\n"
                               "False\r\n16777215\r\n0\r\nNONE\r\n";

// The list must not be longer than the room a new SettingsLines has: std::copy neither grows its
// target nor checks its end.
SettingsLines linesOf(const QStringList &list)
{
    SettingsLines lines;
    std::copy(list.begin(), list.end(), lines.begin());
    return lines;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstRunWritesAndLoadsTheDefaults();
    void loadsEachLineByItsNumber();
    void badLinesTakeTheirDefaults_data();
    void badLinesTakeTheirDefaults();
    void rewriteKeepsTheLinesAsRead();
    void writeWithoutAFileStillHoldsTheGivenLines();
    void emptyDocumentNameKeepsTwelveLines();
    void writeReportsFailure();
    void readsOnlyARegularFile_data();
    void readsOnlyARegularFile();
    void hugeFileGivesItsTwelveLines();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FileSystemObject m_fs;
};

void TestSettings::initTestCase()
{
    // Test mode sends QStandardPaths to separate folders, so code that looks up a standard
    // location does not touch the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSettings::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which removes the files that
    // the last test or row left behind.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestSettings::firstRunWritesAndLoadsTheDefaults()
{
    const SettingsFile file(m_fs, m_dir->path());
    const SettingsStore store = file.LoadSettings();
    // No file exists before LoadSettings, so finding these bytes afterwards shows that loading
    // created it.
    QCOMPARE(readBytes(file.path()), DefaultFile);
    QCOMPARE(file.path(), m_dir->filePath("Settings"));
    QVERIFY(store == SettingsStore());
    // The literal values pin the defaults themselves; the comparison with SettingsStore() would
    // still pass if both sides changed together.
    QCOMPARE(store.DefaultDocumentName, QStringLiteral("New Page"));
    QCOMPARE(store.DefaultFontSize, qint16(9));
    QCOMPARE(store.TagsColor, 16711680u);
    QCOMPARE(store.CommentsColor, 32768u);
    QCOMPARE(store.DefaultBackGroundColor, QStringLiteral("16777215"));
    QCOMPARE(store.SaveToFolder, QStringLiteral("NONE"));
}

void TestSettings::loadsEachLineByItsNumber()
{
    const SettingsFile file(m_fs, m_dir->path());
    // Every value except ShowStatusBar differs from its default, so a line that was skipped or
    // read into the wrong field shows up.
    writeBytes(file.path(),
        "False\r\nFalse\r\nTrue\r\nUntitled\r\nMonospace\r\n12\r\n255\r\n65280\r\nTrue\r\n"
        "12632256\r\n3\r\n/home/me/pages\r\n");
    const SettingsStore store = file.LoadSettings();
    QCOMPARE(store.ShowStartUpScreen, false);
    QCOMPARE(store.ShowToolbar, false);
    QCOMPARE(store.ShowStatusBar, true);
    QCOMPARE(store.DefaultDocumentName, QStringLiteral("Untitled"));
    QCOMPARE(store.DefaultFontName, QStringLiteral("Monospace"));
    QCOMPARE(store.DefaultFontSize, qint16(12));
    QCOMPARE(store.TagsColor, 255u);
    QCOMPARE(store.CommentsColor, 65280u);
    QCOMPARE(store.DisableSyntaxHighlighting, true);
    QCOMPARE(store.DefaultBackGroundColor, QStringLiteral("12632256"));
    QCOMPARE(store.ExitMode, 3);
    QCOMPARE(store.SaveToFolder, QStringLiteral("/home/me/pages"));
}

void TestSettings::badLinesTakeTheirDefaults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<SettingsStore>("expected");

    SettingsStore onlyFirstTwo;
    onlyFirstTwo.ShowStartUpScreen = false;
    onlyFirstTwo.ShowToolbar = false;
    QTest::newRow("fewer lines") << QByteArray("False\r\nFalse\r\n") << onlyFirstTwo;
    QTest::newRow("empty file") << QByteArray() << SettingsStore();
    // The length is passed because the data starts with a NUL byte, at which a plain C string
    // would already end.
    QTest::newRow("binary bytes") << QByteArray("\x00\xFF\xFE\x01\r\n\x80", 6) << SettingsStore();

    SettingsStore extra;
    // The changed font size proves that the twelve lines were read, and that the surplus did not
    // make the whole file fall back to defaults.
    extra.DefaultFontSize = 10;
    QTest::newRow("extra lines ignored") << QByteArray(DefaultFile).replace("\r\n9\r\n", "\r\n10\r\n")
            + "junk\r\nmore\r\n" << extra;

    // Each line is either a default or must be refused. FALSE shows that case counts, since
    // reading it as False would hide the status bar, and the empty fifth line must give the
    // default font name.
    QTest::newRow("bad values") << QByteArray(
        "yes\r\ntrue\r\nFALSE\r\nNew Page\r\n\r\n9pt\r\n-1\r\n99999999\r\n"
        "0\r\n16777215\r\n4\r\nNONE\r\n")
                                << SettingsStore();
    // 40000 is above 32767, the largest qint16, and would wrap to -25536 if it were merely cast.
    QTest::newRow("out of range numbers") << QByteArray(DefaultFile)
                                                 .replace("\r\n9\r\n", "\r\n40000\r\n")
                                                 .replace("\r\n0\r\nNONE", "\r\n-1\r\nNONE")
                                          << SettingsStore();
    QTest::newRow("font size zero") << QByteArray(DefaultFile).replace("\r\n9\r\n", "\r\n0\r\n")
                                    << SettingsStore();
    QTest::newRow("spaces around numbers")
        << QByteArray(DefaultFile).replace("\r\n9\r\n", "\r\n 9 \r\n") << SettingsStore();

    SettingsStore lf;
    lf.ExitMode = 2;
    // The line ends are changed first, because the second replacement looks for a 0 between bare
    // LFs. Exit mode 2 then shows that the lines were really split.
    QTest::newRow("LF line ends") << QByteArray(DefaultFile).replace("\r\n", "\n").replace("\n0\n", "\n2\n")
                                  << lf;
}

void TestSettings::badLinesTakeTheirDefaults()
{
    QFETCH(QByteArray, contents);
    QFETCH(SettingsStore, expected);
    const SettingsFile file(m_fs, m_dir->path());
    writeBytes(file.path(), contents);
    const SettingsStore loaded = file.LoadSettings();
    QCOMPARE(loaded.toLines(), expected.toLines());
}

void TestSettings::rewriteKeepsTheLinesAsRead()
{
    const SettingsFile file(m_fs, m_dir->path());
    // True followed by False occurs only at the first two lines, so the replacement in the final
    // comparison alters the start-up line alone.
    const QByteArray original
        = "True\r\nFalse\r\nTrue\r\nMy page\r\nDejaVu Sans Mono\r\n-3\r\n0\r\n16777215\r\n"
          "True\r\n255\r\n3\r\n/srv/www\r\n";
    writeBytes(file.path(), original);
    SettingsStore store = file.LoadSettings();
    store.ShowStartUpScreen = false;
    QVERIFY(file.WriteSettingsFile(store.toLines()));
    // The negative font size is not a size; everything else comes back as it was.
    QCOMPARE(readBytes(file.path()),
        QByteArray(original).replace("True\r\nFalse", "False\r\nFalse").replace("\r\n-3\r\n", "\r\n9\r\n"));
}

void TestSettings::writeWithoutAFileStillHoldsTheGivenLines()
{
    const SettingsFile file(m_fs, m_dir->path());
    QVERIFY(!QFile::exists(file.path()));
    const QStringList lines { "False", "True", "False", "Untitled", "Courier New", "11", "255", "0", "True",
        "0", "2", "NONE" };
    QVERIFY(file.WriteSettingsFile(linesOf(lines)));
    // join puts line ends only between the entries, so the last one is added by hand.
    QCOMPARE(readBytes(file.path()), (lines.join("\r\n") + "\r\n").toUtf8());
}

void TestSettings::emptyDocumentNameKeepsTwelveLines()
{
    const SettingsFile file(m_fs, m_dir->path());
    SettingsStore store;
    store.DefaultDocumentName.clear();
    // An empty value must still take up a line, or every later value would move up by one number.
    QVERIFY(file.WriteSettingsFile(store.toLines()));
    const QByteArray bytes = readBytes(file.path());
    QCOMPARE(bytes.count("\r\n"), 12);
    QVERIFY(bytes.contains("True\r\n\r\nCourier New"));
    QCOMPARE(file.LoadSettings().DefaultDocumentName, QString());
}

void TestSettings::writeReportsFailure()
{
    const SettingsFile file(m_fs, m_dir->filePath("no-such-folder"));
    QString error;
    QVERIFY(!file.WriteSettingsFile(SettingsStore().toLines(), &error));
    // The cause is the file that could not be made, not the retry that found no file.
    QVERIFY2(!error.isEmpty() && error != QStringLiteral("The file does not exist."), qPrintable(error));
    QString defaultError;
    QVERIFY(!file.WriteDefaultSettingsFile(&defaultError));
    // Both writes fail at the same path for the same cause, so the general write must pass on the
    // message of the default one.
    QCOMPARE(error, defaultError);
    QVERIFY(file.LoadSettings() == SettingsStore());
}

void TestSettings::readsOnlyARegularFile_data()
{
    QTest::addColumn<QString>("target"); // what Settings is a link to; "fifo" makes a FIFO of it
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
}

void TestSettings::readsOnlyARegularFile()
{
    QFETCH(QString, target);
    const SettingsFile file(m_fs, m_dir->path());
    // The POSIX calls take bytes, so the path is converted with the encoding that Qt uses for file
    // names.
    const QByteArray path = QFile::encodeName(file.path());
    if (target == u"fifo")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, file.path()));
    // Neither waits nor reads without end: the defaults, and the file left as it is.
    QVERIFY(file.LoadSettings() == SettingsStore());
    struct stat info { };
    // lstat looks at the link itself; stat would follow it and report the device, so S_ISLNK could
    // not hold.
    QCOMPARE(::lstat(path.constData(), &info), 0);
    QVERIFY(target == u"fifo" ? S_ISFIFO(info.st_mode) : S_ISLNK(info.st_mode));
}

void TestSettings::hugeFileGivesItsTwelveLines()
{
    const SettingsFile file(m_fs, m_dir->path());
    writeBytes(file.path(),
        "False\r\nTrue\r\nTrue\r\nUntitled\r\nMonospace\r\n12\r\n255\r\n65280\r\nTrue\r\n"
        "12632256\r\n3\r\n/home/me/pages\r\n");
    // A gigabyte of NUL bytes after them: sparse, so it costs no disk.
    QFile huge(file.path());
    // Growing the file keeps its first bytes, and the NULs form a thirteenth line that has no end.
    QVERIFY(huge.resize(qint64(1) << 30));
    const SettingsStore store = file.LoadSettings();
    QCOMPARE(store.ShowStartUpScreen, false);
    QCOMPARE(store.DefaultDocumentName, QStringLiteral("Untitled"));
    QCOMPARE(store.ExitMode, 3);
    QCOMPARE(store.SaveToFolder, QStringLiteral("/home/me/pages"));
}

// No display is needed, as this main makes only a QCoreApplication. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
