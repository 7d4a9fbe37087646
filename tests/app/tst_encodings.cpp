/*
 * Drives the frame's encoding and line-ending commands on small pages written to a temporary
 * folder, then compares the bytes on disk with what the chosen encoding should give. A typical
 * test writes a page, opens it, queues the answers the command will need, runs the command, and
 * looks at the file, the messages asked and the format panel. The answers have to be queued before
 * runCommand, because the encoding dialog is modal and holds the test inside that call. Two tests
 * also check the list of encodings and the search for characters an encoding lacks, without a
 * frame.
 */
#include "documentfile.h"
#include "encodingchoice.h"
#include "frametestbed.h"
#include "frmencoding.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "richtextbox.h"
#include "statuspanels.h"
#include "testfiles.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Works the modal encoding dialog once it is shown: chooses the named encoding and presses OK.
void chooseEncoding(QObject *context, const QString &name, QString *current = nullptr)
{
    // The zero timer fires in the dialog's own event loop, so this must be called before the
    // command that opens it. The lambda runs after this function has returned: it takes name by
    // value, but current must point to a string that is still alive then.
    QTimer::singleShot(0, context, [name, current] {
        auto *dialog = qobject_cast<frmEncoding *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Read before the selection is moved below, so the caller gets the entry the dialog itself
        // had preselected.
        if (current && dialog->lstEncodings->currentItem())
            *current = dialog->lstEncodings->currentItem()->text();
        const QList<QListWidgetItem *> items = dialog->lstEncodings->findItems(name, Qt::MatchExactly);
        // Cancelling on an unknown name lets the modal loop end, so the test goes on to fail at
        // its checks instead of hanging.
        if (items.isEmpty()) {
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
            return;
        }
        dialog->lstEncodings->setCurrentItem(items.first());
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
}

QString writeFile(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("page.htm"));
    writeBytes(path, bytes);
    return path;
}

} // namespace

// QFETCH and addColumn pass values through QVariant, which has to know the list type. The macro
// must stand outside the namespace.
Q_DECLARE_METATYPE(QList<UnencodableCharacter>)

class TestEncodings : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void findsWhatAnEncodingCannotHold_data();
    void findsWhatAnEncodingCannotHold();
    void offersTheConverters();
    void saveWithEncodingTellsBeforeWriting();
    void saveWithEncodingPointsOutTheDeclaration();
    void reopenWithEncodingReadsTheBytesAgain();
    void reopenAsksFirstWhenThereAreChanges();
    void lineEndingsConvertAsOneUndoableStep_data();
    void lineEndingsConvertAsOneUndoableStep();
};

void TestEncodings::findsWhatAnEncodingCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QList<UnencodableCharacter>>("lacking");

    const QString page = QStringLiteral("<p>café €</p>\n<p>&#9731; is ☃</p>\n<p>\U0001F600</p>");
    QTest::newRow("UTF-8 holds everything") << page << "UTF-8" << QList<UnencodableCharacter> {};
    QTest::newRow("Windows-1252: the snowman and the face")
        << page << "Windows-1252"
        << QList<UnencodableCharacter> { { 2, QStringLiteral("☃") }, { 3, QStringLiteral("\U0001F600") } };
    QTest::newRow("ISO-8859-1 lacks the euro too")
        << page << "ISO-8859-1"
        << QList<UnencodableCharacter> { { 1, QStringLiteral("€") }, { 2, QStringLiteral("☃") },
               { 3, QStringLiteral("\U0001F600") } };
    // A byte that did not decode goes out as itself; a reserved character is the user's own.
    QTest::newRow("stand-ins") << QStringLiteral("a") + QChar(0xdc93) + QChar(0xdd20) << "Windows-1252"
                               << QList<UnencodableCharacter> { { 1, QString(QChar(0x2028)) } };
}

void TestEncodings::findsWhatAnEncodingCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    QFETCH(QList<UnencodableCharacter>, lacking);

    // Kept in a local because the iterator found below points into this list.
    const QList<EncodingChoice> choices = encodingChoices();
    const auto choice = std::find_if(
        choices.cbegin(), choices.cend(), [&](const EncodingChoice &each) { return each.name == encoding; });
    QVERIFY(choice != choices.cend());
    QCOMPARE(unencodableCharacters(text, choice->form(), 10), lacking);
    // With a limit of 1 the first entry in page order must come back. For the UTF-8 row mid(0, 1)
    // of an empty list is empty too, so the same check holds.
    QCOMPARE(unencodableCharacters(text, choice->form(), 1), lacking.mid(0, 1));
}

void TestEncodings::offersTheConverters()
{
    QStringList names;
    for (const EncodingChoice &choice : encodingChoices())
        names << choice.name;
    // The comparison is case-sensitive, so the spellings count: "Windows-1252" but "windows-1251".
    // The name is passed as the message, to tell which one is missing.
    for (const char *name : { "UTF-8", "UTF-16LE with BOM", "UTF-32BE with BOM", "Windows-1252",
             "windows-1251", "ISO-8859-2", "KOI8-R", "Shift_JIS", "EUC-JP", "EUC-KR", "GB18030", "Big5" })
        QVERIFY2(names.contains(QLatin1String(name)), name);
}

void TestEncodings::saveWithEncodingTellsBeforeWriting()
{
    FrameTestBed bed;
    const QByteArray utf8 = "<p>\xe2\x82\xac</p>\r\n<p>\xe2\x98\x83</p>\r\n";
    const QString path = writeFile(bed.folder, utf8);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QVERIFY(window);

    // Cancelled at the question: nothing written, nothing changed.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Cancel);
    QString current;
    chooseEncoding(bed.frame.get(), QStringLiteral("Windows-1252"), &current);
    bed.frame->runCommand(FrameCommand::SaveWithEncoding);
    QCOMPARE(current, QStringLiteral("UTF-8"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY2(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("line 2: ☃ (U+2603)")),
        qPrintable(bed.prompts.messagesAsked.first().text));
    // The euro has a byte in Windows-1252, so its line must not be listed as a loss.
    QVERIFY(!bed.prompts.messagesAsked.first().text.contains(QStringLiteral("line 1")));
    QCOMPARE(readBytes(path), utf8);
    // A cancelled command must leave the document's format alone as well as the file, or the next
    // plain Save would write in the refused encoding.
    QCOMPARE(window->document().format().encoding.encoding, TextEncoding::Utf8);
    QVERIFY(window->Saved());

    // Written as references: the euro is a byte of the code page, the snowman a reference.
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    chooseEncoding(bed.frame.get(), QStringLiteral("Windows-1252"));
    bed.frame->runCommand(FrameCommand::SaveWithEncoding);
    QCOMPARE(readBytes(path), QByteArray("<p>\x80</p>\r\n<p>&#9731;</p>\r\n"));
    QVERIFY(window->Saved());
    QCOMPARE(bed.frame->statusPanels()->formatPanel()->text(), QStringLiteral("Windows-1252 · CRLF"));
    // And the next saves too.
    window->editor()->setSelStart(0);
    window->editor()->setSelText(QStringLiteral("€"));
    // A plain Save asks for no encoding, so it shows that the document kept Windows-1252: the euro
    // just typed becomes the byte 0x80.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), QByteArray("\x80<p>\x80</p>\r\n<p>&#9731;</p>\r\n"));
}

void TestEncodings::saveWithEncodingPointsOutTheDeclaration()
{
    FrameTestBed bed;
    const QByteArray bytes = "<meta charset=\"utf-8\">\n<p>caf\xc3\xa9</p>\n";
    const QString path = writeFile(bed.folder, bytes);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    chooseEncoding(bed.frame.get(), QStringLiteral("Windows-1252"));
    bed.frame->runCommand(FrameCommand::SaveWithEncoding);
    // The é fits Windows-1252, so no character is lost and the single message is the one about the
    // declared charset.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("\"utf-8\"")));
    // Pointed out, never changed.
    QCOMPARE(readBytes(path), QByteArray("<meta charset=\"utf-8\">\n<p>caf\xe9</p>\n"));
    QVERIFY(window->editor()->Text().startsWith(QStringLiteral("<meta charset=\"utf-8\">")));

    // Back to what it declares: nothing to point out.
    chooseEncoding(bed.frame.get(), QStringLiteral("UTF-8"));
    bed.frame->runCommand(FrameCommand::SaveWithEncoding);
    // The count is still 1 from the first save, which means this save added no message.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(readBytes(path), bytes);
}

void TestEncodings::reopenWithEncodingReadsTheBytesAgain()
{
    FrameTestBed bed;
    // Cyrillic in Windows-1251, which without a declaration reads as Windows-1252.
    const QByteArray bytes = "<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\r\n";
    const QString path = writeFile(bed.folder, bytes);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    // The same byte reads differently in the two encodings: 0xCF is Ï in Windows-1252 and П in
    // windows-1251. The editor's text has a bare LF, while the CR LF of the file is kept in the
    // document's format.
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>Ïðèâåò</p>\n"));
    chooseEncoding(bed.frame.get(), QStringLiteral("windows-1251"));
    bed.frame->runCommand(FrameCommand::ReopenWithEncoding);
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>Привет</p>\n"));
    QVERIFY(window->Saved());
    QCOMPARE(bed.frame->statusPanels()->formatPanel()->text(), QStringLiteral("windows-1251 · CRLF"));
    QCOMPARE(documentBytes(window->editor()->Text(), window->document().format()), bytes);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());

    // Read as UTF-8, the bytes that are no UTF-8 are kept as they are.
    chooseEncoding(bed.frame.get(), QStringLiteral("UTF-8"));
    bed.frame->runCommand(FrameCommand::ReopenWithEncoding);
    // 14 is 3 for the opening tag, 6 for the letters, 4 for the closing tag and 1 for the line
    // end. None of the six bytes starts a valid UTF-8 sequence, so each becomes one character of
    // its own.
    QCOMPARE(window->editor()->Text().size(), 14);
    QCOMPARE(documentBytes(window->editor()->Text(), window->document().format()), bytes);
    QCOMPARE(bed.frame->statusPanels()->formatPanel()->text(), QStringLiteral("UTF-8 · CRLF"));
}

void TestEncodings::reopenAsksFirstWhenThereAreChanges()
{
    FrameTestBed bed;
    // 0xE9 is é in both Windows-1252 and ISO-8859-15, so the text differs between the two attempts
    // only by the typed x.
    const QString path = writeFile(bed.folder, "<p>\xe9</p>");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    window->editor()->setSelStart(0);
    window->editor()->setSelText(QStringLiteral("x"));
    bed.prompts.buttonAnswers.enqueue(QMessageBox::No);
    chooseEncoding(bed.frame.get(), QStringLiteral("ISO-8859-15"));
    bed.frame->runCommand(FrameCommand::ReopenWithEncoding);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(window->editor()->Text(), QStringLiteral("x<p>é</p>"));
    QVERIFY(!window->Saved());
    bed.prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    chooseEncoding(bed.frame.get(), QStringLiteral("ISO-8859-15"));
    bed.frame->runCommand(FrameCommand::ReopenWithEncoding);
    // After Yes the typed x is gone, since the text comes from the file again, and the page counts
    // as saved.
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>é</p>"));
    QVERIFY(window->Saved());
    // A page with no file has nothing to read again.
    bed.newBlankPage();
    // No chooser is queued here, because the command is expected to end with a message and not
    // reach the dialog.
    bed.frame->runCommand(FrameCommand::ReopenWithEncoding);
    QVERIFY(bed.prompts.messagesAsked.last().text.contains(QStringLiteral("has no file")));
}

void TestEncodings::lineEndingsConvertAsOneUndoableStep_data()
{
    // The command travels as an int and is cast back to FrameCommand in the test, so the enum
    // needs no metatype of its own.
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<QString>("panel");
    QTest::newRow("CR LF") << int(FrameCommand::LineEndingsCrLf) << QByteArray("a\r\nb\r\nc\r\nd\xff\r\n")
                           << "Windows-1252 · CRLF";
    QTest::newRow("LF") << int(FrameCommand::LineEndingsLf) << QByteArray("a\nb\nc\nd\xff\n")
                        << "Windows-1252 · LF";
    QTest::newRow("CR") << int(FrameCommand::LineEndingsCr) << QByteArray("a\rb\rc\rd\xff\r")
                        << "Windows-1252 · CR";
}

void TestEncodings::lineEndingsConvertAsOneUndoableStep()
{
    QFETCH(int, command);
    QFETCH(QByteArray, converted);
    QFETCH(QString, panel);
    FrameTestBed bed;
    QTemporaryDir folder;
    // Every ending, and a byte that does not decode: the rest of the bytes stay as they are.
    const QByteArray mixed("a\r\nb\nc\rd\xff\n");
    const QString path = writeFile(folder, mixed);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    // A caret away from 0 lets the check after Undo tell a restored caret from one reset to the
    // start.
    window->editor()->setSelStart(3);
    const int steps = window->history().HistoryIndex();

    bed.frame->runCommand(FrameCommand(command));
    // The page mixes CR LF, LF and CR, so whichever ending is chosen at least two of its four line
    // ends change.
    QVERIFY(!window->Saved());
    QCOMPARE(window->history().HistoryIndex(), steps + 1);
    QCOMPARE(bed.frame->statusPanels()->formatPanel()->text(), panel);
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), converted);

    // One Undo gives the old endings back, the caret where it was; Redo the new ones.
    window->Undo();
    QCOMPARE(window->editor()->SelStart(), 3);
    // Saving after Undo shows that the history brings back the ending of each single line, since
    // one ending for the whole page could not give these mixed bytes.
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), mixed);
    window->Redo();
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytes(path), converted);
}

QTEST_MAIN(TestEncodings)
#include "tst_encodings.moc"
