/*
 * Checks that a page read from disk, edited and written back changes only the bytes the edit
 * touched, whatever its encoding, line endings or odd bytes. readDocumentFile yields the text for
 * the editor together with a format, and writeDocumentFile needs that format to rebuild the bytes,
 * so a write follows a read of the same file. Other tests cover the parts this rests on: matching
 * line endings to edited lines, the stamp that tells whether the file on disk changed, and reading
 * several pages ahead. The tests share one temporary folder and use different file names in it.
 */
#include "documentfile.h"
#include "filesystemobject.h"
#include "pagereadahead.h"
#include "standins.h"
#include "testfiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

// Copies the UTF-16 code units as they lie in memory, so the order is little-endian on a
// little-endian machine. No BOM is added; rows that want one put it in front.
QByteArray utf16Le(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Swaps the two bytes of each code unit, so U+0D0A turns from 0A 0D into 0D 0A.
QByteArray utf16Be(const QString &text)
{
    QByteArray bytes = utf16Le(text);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// toUcs4 joins surrogate pairs first, so a character outside the basic plane gives four bytes and
// not eight. U+1F600 becomes 00 F6 01 00.
QByteArray utf32Le(const QString &text)
{
    QByteArray bytes;
    for (char32_t c : text.toUcs4())
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((c >> shift) & 0xFF);
    return bytes;
}

// Binary bytes of every value, one "@" among them where the edit goes.
QByteArray randomBinary()
{
    // The fixed seed makes each call return the same bytes. The row that uses this function calls
    // it twice, for the original and for the expected result, and relies on that.
    QRandomGenerator generator(17);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char &byte : bytes) {
        byte = char(generator.bounded(256));
        if (byte == '@')
            byte = 'A';
    }
    bytes[2048] = '@';
    return bytes;
}

// The text as the editor's document holds it and gives it back.
QString throughDocument(QTextDocument &document)
{
    // toRawText marks each break between blocks with U+2029. toPlainText would also turn no-break
    // spaces into plain ones and so lose a difference that the file had.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// Keeps the permission bits with set-user-id, set-group-id and sticky, and drops the file type. A
// file that cannot be examined gives 0, which matches none of the modes expected here.
uint modeOf(const QString &path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? uint(info.st_mode & 07777) : 0u;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name without that ending, so the two must be renamed together.
class TestDocumentFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneEditChangesOnlyItsBytes_data();
    void oneEditChangesOnlyItsBytes();
    void lineEndingsFollowEdits_data();
    void lineEndingsFollowEdits();
    void recreatedFileKeepsItsMode();
    void refusesWhatIsNoPage_data();
    void refusesWhatIsNoPage();
    void stampReadsTheBytesOnlyWhenItMust_data();
    void stampReadsTheBytesOnlyWhenItMust();
    void stampKeptAsTextComesBackWhole();
    void readAheadGivesWhatAReadGives();
    void readAheadEndsUntaken();

private:
    // One folder for all tests, removed with its files when the object is destroyed. A new test
    // has to choose file names that the others do not use.
    QTemporaryDir m_dir;
    FileSystemObject m_fs;
};

void TestDocumentFile::initTestCase()
{
    // Sends Qt's standard locations to separate test folders, so a run does not touch the user's
    // own settings or caches.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

// The mark must be the first @ in the decoded text, since the test edits there. Hex escapes are
// followed by a new literal where the next letter is also a hex digit, because the compiler would
// otherwise read that letter as part of the escape.
void TestDocumentFile::oneEditChangesOnlyItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes"); // one "@" marks where the edit goes
    QTest::addColumn<QString>("shown"); // part of what the editor must show
    QTest::addColumn<QString>("replacement"); // typed over the "@"
    QTest::addColumn<QByteArray>("edited"); // the file after saving

    QTest::newRow("endings mixed three ways")
        << QByteArray("a\r\nb\nc\rd@e\r\n\r\rf\n") << QString::fromUtf8("c\nd@e") << QString::fromUtf8("é")
        << QByteArray("a\r\nb\nc\rd\xC3\xA9"
                      "e\r\n\r\rf\n");
    // The typed break splits the fourth line. Its tail X keeps the LF that line had, and the new
    // break takes CR LF, which the file uses three times against two.
    QTest::newRow("mixed endings, a line added")
        << QByteArray("one\r\ntwo\nthree\r\nfour@\nfive\r\n") << QString("four@\nfive") << QString("\nX")
        << QByteArray("one\r\ntwo\nthree\r\nfour\r\nX\nfive\r\n");
    QTest::newRow("CR only") << QByteArray("<p>\r<b>@</b>\r</p>") << QString("<p>\n<b>") << QString("\n")
                             << QByteArray("<p>\r<b>\r</b>\r</p>");
    // The BOM settles the encoding as UTF-8 although E9, 93 and 94 are not valid there. The typed
    // letter is therefore written in two bytes, while the stray bytes must come back as they were.
    QTest::newRow("BOM and stray bytes") << QByteArray("\xEF\xBB\xBF"
                                                       "caf\xE9 @ \x93q\x94\r\n")
                                         << QString("caf") << QString::fromUtf8("ü")
                                         << QByteArray("\xEF\xBB\xBF"
                                                       "caf\xE9 \xC3\xBC \x93q\x94\r\n");
    // U+0D0A and U+0D0D consist of the same byte values as CR and LF. Code that looked for line
    // breaks in the raw bytes would cut these characters apart, so breaks must be found after
    // decoding.
    const QString malayalam = QString::fromUtf8("<p>\u0D0A\u0D0D\r\n@</p>\n");
    const QString malayalamEdited = QString::fromUtf8("<p>\u0D0A\u0D0D\r\né</p>\n");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") + utf16Le(malayalam)
                               << QString::fromUtf8("\u0D0A\u0D0D\n") << QString::fromUtf8("é")
                               << QByteArray("\xFF\xFE") + utf16Le(malayalamEdited);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") + utf16Be(malayalam)
                               << QString::fromUtf8("\u0D0A\u0D0D\n") << QString::fromUtf8("é")
                               << QByteArray("\xFE\xFF") + utf16Be(malayalamEdited);
    // The lone byte at the end is no whole code unit. It must be neither dropped nor taken for a
    // line break, although its value is that of CR.
    QTest::newRow("UTF-16 LE, odd last byte")
        << QByteArray("\xFF\xFE") + utf16Le("a@b") + "\x0D" << QString("a@b") << QString("xy")
        << QByteArray("\xFF\xFE") + utf16Le("axyb") + "\x0D";
    // The length is given because the BOM contains NUL bytes, at which a plain literal would end.
    // Its first two bytes are also the UTF-16 LE BOM, so the longer one has to be recognised
    // first.
    QTest::newRow("UTF-32 LE") << QByteArray("\xFF\xFE\0\0", 4) + utf32Le(QString::fromUtf8("😀@\r\n"))
                               << QString::fromUtf8("😀@\n") << QString::fromUtf8("ß")
                               << QByteArray("\xFF\xFE\0\0", 4) + utf32Le(QString::fromUtf8("😀ß\r\n"));
    // Without a BOM the encoding has to be told from the bytes themselves, in the three rows that
    // follow.
    const QString noBom = QString::fromUtf8("<p>\r\n\u0D0A\u0D0D\r\n@</p>\n");
    const QString noBomEdited = QString::fromUtf8("<p>\r\n\u0D0A\u0D0D\r\né</p>\n");
    QTest::newRow("UTF-16 LE without BOM") << utf16Le(noBom) << QString::fromUtf8("\u0D0A\u0D0D\n")
                                           << QString::fromUtf8("é") << utf16Le(noBomEdited);
    QTest::newRow("UTF-16 BE without BOM") << utf16Be(noBom) << QString::fromUtf8("\u0D0A\u0D0D\n")
                                           << QString::fromUtf8("é") << utf16Be(noBomEdited);
    QTest::newRow("UTF-32 LE without BOM")
        << utf32Le(QString::fromUtf8("<p>\r\n😀@\r\n")) << QString::fromUtf8("😀@\n") << QString::fromUtf8("ß")
        << utf32Le(QString::fromUtf8("<p>\r\n😀ß\r\n"));
    // The first four bytes look like UTF-16 LE, a letter and then a zero twice over, but the rest
    // is one-byte text. A few NULs must not tip the choice, and the letter typed is written as
    // UTF-8.
    QTest::newRow("UTF-8 with two NUL bytes, no UTF-16")
        << QByteArray("<\0p\0>@</p>\r\n", 13) << QString(QChar(0)) + u'p' << QString::fromUtf8("é")
        << QByteArray("<\0p\0>\xC3\xA9</p>\r\n", 14);
    // Two of the double-byte characters end in 0x40, which is also the code of @. The mark must
    // therefore be looked for in the decoded text, not in the bytes.
    QTest::newRow("declared Shift-JIS")
        << QByteArray("<meta charset=\"Shift_JIS\">\r\n<p>\x93\xFA\x96\x7B\x87\x40\xED\x40@</p>\r\n")
        << QString::fromUtf8("日本①") << QString::fromUtf8("語")
        << QByteArray("<meta charset=\"Shift_JIS\">\r\n<p>\x93\xFA\x96\x7B\x87\x40\xED\x40\x8C\xEA</p>\r\n");
    // The first typed letter exists in KOI8-R and takes one byte, D6. The euro sign does not, so
    // it is written as the reference &#8364;, from U+20AC.
    QTest::newRow("declared KOI8-R")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">\n"
                      "<p>\xF0\xD2\xC9\xD7\xC5\xD4 @</p>\n")
        << QString::fromUtf8("Привет") << QString::fromUtf8("ж€")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=koi8-r\">\n"
                      "<p>\xF0\xD2\xC9\xD7\xC5\xD4 \xD6&#8364;</p>\n");
    QTest::newRow("reserved characters") << QByteArray("a\xE2\x80\xA8"
                                                       "b\xE2\x80\xA9"
                                                       "c\xEF\xB7\x90"
                                                       "d\xEF\xB7\xAF\xEF\xBF\xBC"
                                                       "e@\r\n")
                                         << QString("a") << QString("x")
                                         << QByteArray("a\xE2\x80\xA8"
                                                       "b\xE2\x80\xA9"
                                                       "c\xEF\xB7\x90"
                                                       "d\xEF\xB7\xAF\xEF\xBF\xBC"
                                                       "ex\r\n");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0@\0\r\n", 8) << QString(QChar(0)) + u'@'
                               << QString::fromUtf8("é") << QByteArray("a\0b\0\xC3\xA9\0\r\n", 9);
    // Replacing every @ is right only because randomBinary leaves exactly one. These bytes are not
    // valid UTF-8, so the typed letter is expected as the single byte E9.
    QByteArray edited = randomBinary();
    edited.replace('@', "\xE9");
    QTest::newRow("random binary") << randomBinary() << QString("@") << QString::fromUtf8("é") << edited;
}

void TestDocumentFile::oneEditChangesOnlyItsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, edited);
    // The row names contain no slash, so each can serve as a file name, and a leftover file shows
    // which row made it.
    const QString path = m_dir.filePath(QString(QTest::currentDataTag()) + ".htm");
    writeBytes(path, bytes);
    // Sets mode 0640, which the last check expects to find after two writes. A save that made a
    // fresh file with default rights would be caught there.
    QVERIFY(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

    QString error;
    auto file = readDocumentFile(m_fs, path, &error);
    QVERIFY2(file, qPrintable(error));
    QVERIFY2(file->text.contains(shown), qPrintable(file->text));
    // Guarantees what the round trip below depends on: no CR and no character that the document
    // would interpret.
    for (QChar c : std::as_const(file->text))
        QVERIFY(!StandIns::isReservedByEditor(c.unicode()) && c != u'\r');

    // The editor's document keeps the text as it was given.
    QTextDocument document;
    document.setPlainText(file->text);
    QCOMPARE(throughDocument(document), file->text);

    // Saving without an edit comes first and must give the original bytes. If this fails, the
    // fault lies in reading or writing back, not in how an edit is followed.
    QVERIFY2(writeDocumentFile(
                 m_fs, path, throughDocument(document), file->format, WriteMode::ExistingFile, &error),
        qPrintable(error));
    QCOMPARE(readBytes(path), bytes);

    // QString and QTextDocument both count UTF-16 code units, so the index can be used as a cursor
    // position even after a surrogate pair.
    const int at = int(file->text.indexOf(u'@'));
    QVERIFY(at >= 0);
    QTextCursor cursor(&document);
    cursor.setPosition(at);
    cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    // Uses the format from the one read again, though the file has been written since. A write
    // must leave that format fit for another.
    QVERIFY2(writeDocumentFile(
                 m_fs, path, throughDocument(document), file->format, WriteMode::ExistingFile, &error),
        qPrintable(error));
    QCOMPARE(readBytes(path), edited);
    QCOMPARE(modeOf(path), 0640u);
}

// Each row gives the file's text, the text after the edits, and one letter for each break the
// edited text has. Lines that are still there keep their endings, and the rows below show what
// lines without a match receive.
void TestDocumentFile::lineEndingsFollowEdits_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("editedText"); // the editor's text after the edits
    QTest::addColumn<QString>("endings"); // C: CR LF, L: LF, R: CR

    QTest::newRow("added inside a run") << "a\r\nb\r\nc\r\n"
                                        << "a\nb\nx\nc\n"
                                        << "CCCC";
    // The three kinds occur once each, so no kind is the most common. Both added lines take CR LF,
    // not the LF of the line above them.
    QTest::newRow("added between kinds") << "a\r\nb\nc\rd"
                                         << "a\nb\nx\ny\nc\nd"
                                         << "CLCCR";
    QTest::newRow("removed across runs") << "1\r\n2\r\n3\n4\n5\r6\r"
                                         << "1\n5\n6\n"
                                         << "CRR";
    QTest::newRow("replaced across runs") << "1\r\n2\r\n3\n4\n5\r6\r"
                                          << "1\nx\n5\n6\n"
                                          << "CLRR";
    // The second half keeps the CR LF of the split line, because that break was there before. The
    // break typed in the middle is new and takes LF, the more common kind.
    QTest::newRow("a line split") << "ab\ncd\r\nef\n"
                                  << "ab\nc\nd\nef\n"
                                  << "LLCL";
    // The break between the two lines is the one deleted, so the joined line ends as the second
    // did, in CR LF.
    QTest::newRow("two lines joined") << "ab\ncd\r\nef\n"
                                      << "abcd\nef\n"
                                      << "CL";
    QTest::newRow("most common is taken") << "1\n2\n3\r\n"
                                          << "1\n2\n3\nx\n"
                                          << "LLCL";
    QTest::newRow("appended") << "a\nb\n"
                              << "a\nb\nc\n"
                              << "LLL";
    QTest::newRow("edits in two places") << "a\nb\r\nc\rd\ne\r\n"
                                         << "A\nb\nc\nD\ne\n"
                                         << "LCRLC";
    // Line b is matched and keeps LF. Line a now stands after it, cannot be matched in order, and
    // takes CR LF, which occurs twice against once.
    QTest::newRow("a line moved is a new one") << "a\r\nb\nc\r\n"
                                               << "b\na\nc\n"
                                               << "LCC";
    // Equal lines cannot be told apart by their text, so they are paired in order from the top.
    // The fourth is new and takes the common CR LF.
    QTest::newRow("like lines keep their order") << "x\r\nx\nx\r\n"
                                                 << "x\nx\nx\nx\n"
                                                 << "CLCC";
    // With no break to go by, new ones become CR LF.
    QTest::newRow("file without breaks") << "abc"
                                         << "abc\nd\ne"
                                         << "CC";
    QTest::newRow("all removed") << "a\nb\n"
                                 << ""
                                 << "";
}

void TestDocumentFile::lineEndingsFollowEdits()
{
    QFETCH(QString, fileText);
    QFETCH(QString, editedText);
    QFETCH(QString, endings);
    QString editorText = fileText;
    // split works on its argument: it replaces every ending in editorText by LF and returns what
    // the endings were. join is its inverse, which the next checks confirm before any edit comes
    // in.
    const LineEndings read = LineEndings::split(editorText);
    QVERIFY(!editorText.contains(u'\r'));
    QCOMPARE(read.join(editorText), fileText);

    // The fingerprints stand for the old lines, so matching them with the edited text does not
    // need the old text itself.
    const LineEndings lineEndings = read.following(LineEndings::fingerprints(editorText), editedText);
    QString seen;
    // The letters are picked by the enum's number, so their order must stay that of the enum: CR
    // LF, LF, CR. The list textOf below depends on the same order.
    for (qsizetype i = 0; i < lineEndings.size(); ++i)
        seen += QStringLiteral("CLR")[int(lineEndings.at(i))];
    QCOMPARE(seen, endings);
    // A line beyond those known takes the most common ending.
    const QStringList textOf { "\r\n", "\n", "\r" };
    QString expected;
    for (qsizetype i = 0; i < lineEndings.size(); ++i)
        expected += textOf[int(lineEndings.at(i))];
    expected += textOf[int(lineEndings.forNewLines())];
    // The text is nothing but breaks, one more than there are known endings. For the row without
    // breaks that is three: two known and one from forNewLines.
    QCOMPARE(lineEndings.join(QString(lineEndings.size() + 1, u'\n')), expected);
}

// A page that was private must not become readable to others because its file had to be made
// again. The mode can only come from the format, as the file it was read from is gone by then.
void TestDocumentFile::recreatedFileKeepsItsMode()
{
    const QString path = m_dir.filePath("private.htm");
    writeBytes(path, "<p>secret</p>");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const auto file = readDocumentFile(m_fs, path);
    QVERIFY(file);
    QVERIFY(QFile::remove(path));
    QString error;
    // ExistingFile refuses to make a missing file and says why. That leaves it to the caller to
    // decide whether making it again is wanted.
    QVERIFY(!writeDocumentFile(m_fs, path, file->text, file->format, WriteMode::ExistingFile, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(writeDocumentFile(m_fs, path, file->text, file->format, WriteMode::CreateIfMissing, &error),
        qPrintable(error));
    QCOMPARE(readBytes(path), QByteArray("<p>secret</p>"));
    QCOMPARE(modeOf(path), 0600u);
}

// Opening any of these as a page would go wrong in its own way: a FIFO blocks until someone writes
// to it, /dev/zero never ends, and a folder has no text.
void TestDocumentFile::refusesWhatIsNoPage_data()
{
    QTest::addColumn<QString>("target"); // what the page's path is a link to, or "fifo"
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("folder") << "/";
}

void TestDocumentFile::refusesWhatIsNoPage()
{
    QFETCH(QString, target);
    // These row names do contain slashes, which would be taken for folders, so they are replaced.
    const QString path = m_dir.filePath(QString(QTest::currentDataTag()).replace(u'/', u'_'));
    if (target == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(target, path));
    QString error;
    QVERIFY(!readDocumentFile(m_fs, path, &error));
    QCOMPARE(error, QStringLiteral("This is not a regular file, so it cannot be read as text."));
    // Writing is refused even in the mode that may create files, since something already stands at
    // the path. The type must be known before opening, or the FIFO would block the test.
    QVERIFY(!writeDocumentFile(m_fs, path, "x", FileFormat(), WriteMode::CreateIfMissing, &error));
    QCOMPARE(error, QStringLiteral("This is not a regular file, so it cannot be written as text."));
}

// lookedAfterNs is the time from the file's last change to the taking of the stamp. statusField
// picks the field to falsify, from 0 for the device to 4 for the change time, with -1 for none.
void TestDocumentFile::stampReadsTheBytesOnlyWhenItMust_data()
{
    QTest::addColumn<qint64>("lookedAfterNs");
    QTest::addColumn<int>("statusField");
    QTest::addColumn<bool>("read");
    // The checksum is spoilt, so a stamp that reads the bytes finds the file changed.
    QTest::newRow("untouched, looked at well after") << qint64(10'000'000'000) << -1 << false;
    // One millisecond is too close to trust the times: file systems may keep them too coarsely to
    // show a second change that soon. The bytes have to be compared even though the status is
    // equal.
    QTest::newRow("looked at right after a change") << qint64(1'000'000) << -1 << true;
    QTest::newRow("other device") << qint64(10'000'000'000) << 0 << true;
    QTest::newRow("other inode") << qint64(10'000'000'000) << 1 << true;
    QTest::newRow("other size") << qint64(10'000'000'000) << 2 << true;
    QTest::newRow("modified a nanosecond later") << qint64(10'000'000'000) << 3 << true;
    QTest::newRow("changed a nanosecond later") << qint64(10'000'000'000) << 4 << true;
}

void TestDocumentFile::stampReadsTheBytesOnlyWhenItMust()
{
    QFETCH(qint64, lookedAfterNs);
    QFETCH(int, statusField);
    QFETCH(bool, read);
    const QString path = m_dir.filePath(QStringLiteral("stamped.htm"));
    writeBytes(path, "<p>stamped</p>");
    auto file = readDocumentFile(m_fs, path);
    QVERIFY(file && file->format.stamp);
    FileStamp stamp = *file->format.stamp;
    QCOMPARE(stamp.status, statusOf(path).value());
    stamp.takenNs = stamp.status.changedNs + lookedAfterNs;
    stamp.checksum ^= 1;
    // The two empty places make the index equal to statusField. Device and inode are altered
    // separately above the pointer access, so the null entries are never followed.
    qint64 *fields[]
        = { nullptr, nullptr, &stamp.status.size, &stamp.status.modifiedNs, &stamp.status.changedNs };
    // The stamp is altered and not the file, so one nanosecond less in the stamp makes the file
    // look one nanosecond newer. This comes after takenNs is set, so the time gap stays long and
    // only the field can cause the reading.
    if (statusField == 0)
        stamp.status.device ^= 1;
    else if (statusField == 1)
        stamp.status.inode ^= 1;
    else if (statusField > 1)
        *fields[statusField] -= 1;
    QCOMPARE(mustCompareBytes(stamp, *statusOf(path)), read);
    // Because the checksum is wrong, Unchanged proves that the bytes were not read, and Changed
    // proves that they were.
    QCOMPARE(diskStateOf(path, stamp), read ? DiskState::Changed : DiskState::Unchanged);
}

void TestDocumentFile::stampKeptAsTextComesBackWhole()
{
    // The values are chosen to be hard to keep: the times have 19 digits, more than a double holds
    // exactly, and the checksum is above the largest signed 64-bit number.
    const FileStamp stamp { { 2049, 1234567, 42, 1'700'000'000'123'456'789, 1'700'000'001'000'000'001 },
        1'700'000'005'000'000'000, 0xFEDCBA9876543210ULL };
    QCOMPARE(FileStamp::fromString(stamp.toString()), stamp);
    // Compared by itself, so the test does not depend on whether the comparison of whole stamps
    // includes this field.
    QCOMPARE(FileStamp::fromString(stamp.toString())->takenNs, stamp.takenNs);
    // Text with too few numbers, one too many, or a letter in place of a digit must give no stamp
    // at all, not a partly filled one.
    QVERIFY(!FileStamp::fromString(QStringLiteral("1 2 3")));
    QVERIFY(!FileStamp::fromString(stamp.toString() + QStringLiteral(" 9")));
    QVERIFY(!FileStamp::fromString(stamp.toString().replace(u'4', u'x')));
}

void TestDocumentFile::readAheadGivesWhatAReadGives()
{
    // More pages than are read ahead, one missing and one no page at all among them, in their order.
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths.append(m_dir.filePath(QStringLiteral("ahead-%1.html").arg(i)));
        // The lone E9 byte keeps the pages from being valid UTF-8, and the number makes each text
        // different, so pages handed out in the wrong order would be noticed.
        writeBytes(paths.last(), QByteArray("<p>page ") + QByteArray::number(i) + "\r\n\xe9</p>");
    }
    paths[2] = m_dir.filePath(QStringLiteral("missing.html"));
    paths[4] = m_dir.path();
    // The first path comes up a second time as the seventh entry, so results must be kept by
    // position and not by path.
    paths.append(paths.first());

    PageReadAhead readAhead(m_fs, paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const PageRead page = readAhead.take(i);
        QString error;
        // Starts as true so that the comparison also shows that a read sets it to false, for pages
        // that fail as well.
        bool tooLarge = true;
        const auto file = readDocumentFile(m_fs, paths[i], &error, &tooLarge);
        QCOMPARE(page.file.has_value(), file.has_value());
        QCOMPARE(page.error, error);
        QCOMPARE(page.tooLarge, tooLarge);
        if (file) {
            QCOMPARE(page.file->text, file->text);
            QCOMPARE(documentBytes(page.file->text, page.file->format), readBytes(paths[i]));
        }
    }
}

void TestDocumentFile::readAheadEndsUntaken()
{
    // A start that ends before its pages open must not wait for pages nobody takes.
    const QString path = m_dir.filePath(QStringLiteral("untaken.html"));
    writeBytes(path, "<p>x</p>");
    // Five pages are asked for and one is taken. The check that matters is the end of the
    // function: the destructor must return although four were never fetched, or the test would
    // hang.
    PageReadAhead readAhead(m_fs, QStringList(5, path));
    QCOMPARE(readAhead.take(0).file->text, QStringLiteral("<p>x</p>"));
}

QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
