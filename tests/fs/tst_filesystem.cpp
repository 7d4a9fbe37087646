#include "testfiles.h"
#include "filesystemobject.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

Q_DECLARE_METATYPE(EncodedForm)

namespace {



} // namespace

class TestFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void decodesByContent_data();
    void decodesByContent();
    void encodesWhatTheEncodingCannotHoldAsReferences_data();
    void encodesWhatTheEncodingCannotHoldAsReferences();
    void readsLinesWithAnyTerminator();
    void writingRequiresAnExistingFileAndCreatingDoesNot();
    void unclosedWriteLeavesTheOldFileWhole();
    void writesThroughSymbolicLinks();
    void keepsTheBomOnceAndTheFilePermissions();
    void temporaryFolderIsPrivate();

private:
    QTemporaryDir m_dir;
};

void TestFileSystem::decodesByContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<EncodedForm>("form");

    QTest::newRow("ascii") << QByteArray("<p>hi</p>") << "<p>hi</p>" << EncodedForm { TextEncoding::Utf8, false };
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café")
                           << EncodedForm { TextEncoding::Utf8, false };
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBFh\xC3\xA9") << QString::fromUtf8("hé")
                                    << EncodedForm { TextEncoding::Utf8, true };
    QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80 \x93x\x94") << QString::fromUtf8("café € “x”")
                                  << EncodedForm { TextEncoding::Windows1252, false };
    QTest::newRow("undefined 1252 byte") << QByteArray("a\x81\xFF") << QString::fromUtf8("a\u0081ÿ")
                                         << EncodedForm { TextEncoding::Windows1252, false };
    QTest::newRow("nul bytes") << QByteArray("a\0b", 3) << QString(QStringLiteral("a") + QChar(0) + u'b')
                               << EncodedForm { TextEncoding::Utf8, false };
}

void TestFileSystem::decodesByContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(EncodedForm, form);
    const DecodedText decoded = decodeText(bytes);
    QCOMPARE(decoded.text, text);
    QVERIFY(decoded.form == form);
    QCOMPARE(encodeText(decoded.text, decoded.form), bytes);
}

void TestFileSystem::encodesWhatTheEncodingCannotHoldAsReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EncodedForm>("form");
    QTest::addColumn<QByteArray>("bytes");

    const EncodedForm cp1252 { TextEncoding::Windows1252, false };
    QTest::newRow("euro fits 1252") << QString::fromUtf8("€") << cp1252 << QByteArray("\x80");
    QTest::newRow("greek does not") << QString::fromUtf8("αb") << cp1252 << QByteArray("&#945;b");
    QTest::newRow("astral character") << QString::fromUtf8("x😀") << cp1252 << QByteArray("x&#128512;");
    QTest::newRow("lone surrogate in utf-8") << QString(QChar(0xD800)) + u'a' << EncodedForm {}
                                             << QByteArray("&#55296;a");
}

void TestFileSystem::encodesWhatTheEncodingCannotHoldAsReferences()
{
    QFETCH(QString, text);
    QFETCH(EncodedForm, form);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeText(text, form), bytes);
}

void TestFileSystem::readsLinesWithAnyTerminator()
{
    const QString path = m_dir.filePath("lines");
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
    QVERIFY(!fs.OpenTextFile(path, IOMode::ForWriting, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!fs.GetFile(path));

    auto created = fs.CreateTextFile(path);
    QVERIFY(created && created->WriteLine("a") && created->Write("b") && created->Close());
    QCOMPARE(readBytes(path), QByteArray("a\r\nb"));
    QCOMPARE(fs.GetFile(path)->Name, QStringLiteral("new.txt"));

    auto rewritten = fs.OpenTextFile(path, IOMode::ForWriting);
    QVERIFY(rewritten && rewritten->Write("c") && rewritten->Close());
    QCOMPARE(readBytes(path), QByteArray("c"));

    QVERIFY(!fs.OpenTextFile(m_dir.filePath("missing"), IOMode::ForReading));
    QVERIFY(!fs.CreateTextFile(m_dir.filePath("no/such/folder/file")));
}

void TestFileSystem::unclosedWriteLeavesTheOldFileWhole()
{
    const QString path = m_dir.filePath("whole.htm");
    writeBytes(path, "old contents");
    {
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
    QVERIFY(stream && stream->Write("new") && stream->Close());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("new"));
}

void TestFileSystem::keepsTheBomOnceAndTheFilePermissions()
{
    const QString path = m_dir.filePath("bom.htm");
    writeBytes(path, "x");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QFileDevice::Permissions before = QFile::permissions(path);
    auto stream = FileSystemObject().OpenTextFile(path, IOMode::ForWriting, nullptr, { TextEncoding::Utf8, true });
    QVERIFY(stream && stream->Write(QString::fromUtf8("é")) && stream->Write("a") && stream->Close());
    QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF\xC3\xA9" "a"));
    QCOMPARE(QFile::permissions(path), before);
}

void TestFileSystem::temporaryFolderIsPrivate()
{
    const FileSystemObject fs;
    const QString folder = fs.GetSpecialFolder(SpecialFolder::Temporary);
    QVERIFY(!folder.endsWith(u'/'));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0700u);
    QCOMPARE(fs.GetSpecialFolder(SpecialFolder::Temporary), folder);
}

QTEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
