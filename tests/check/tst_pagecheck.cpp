/*
 * Checks the page checker and the tidy-up against small HTML pages made in memory. Most of the
 * tests build a page, run it through checkPage or tidyUpPage, and look up messages by code or
 * search the returned text. Positions are held against indexOf in the same string, so they are
 * offsets in QString units, while lines and columns are written out by hand in the data rows. Two
 * tests drive a PageChecker instead, which fetches the text through callbacks and reports by
 * signal. One test redirects the process's HOME and stderr and puts them back before it judges the
 * results.
 */
#include "lineending.h"
#include "pagecheck.h"
#include "pagechecker.h"
#include "standins.h"
#include "textcodec.h"
#include "tidytext.h"
#include "tidyup.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <unistd.h>

// QtTest keeps column values in QVariant, so the enum has to be a metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(CheckMessage::Kind)

namespace {

// A page whose head is complete, so that Tidy's messages are about the body alone; its lines 7 on.
QString page(const QString &body)
{
    // Six lines come before the body. Adding or removing one here shifts the line numbers expected
    // in brokenPages_data.
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n<body>\n") + body
        + QStringLiteral("\n</body>\n</html>\n");
}

// The editor's text of a file's bytes, as opening the page gives it.
QString editorText(const QByteArray &bytes)
{
    // The three steps run in this order on one string: split edits decoded.text in place, and
    // hideReserved then takes it by move, so decoded.text must not be read after that.
    DecodedText decoded = decodePage(bytes);
    LineEndings::split(decoded.text);
    return StandIns::hideReserved(std::move(decoded.text));
}

// A copy: the result is often a temporary.
std::optional<CheckMessage> find(const CheckResult &result, const QString &code)
{
    // The first message with the code wins; later ones with the same code are not looked at. A
    // code that is absent gives nullopt, which callers test before they dereference.
    for (const CheckMessage &message : result.messages) {
        if (message.code == code)
            return message;
    }
    return std::nullopt;
}

// One line per message: kind as a number, line:column, code, text. It serves as the failure text
// and, in encodingsGiveTheSamePositions, as the value compared. The position is not part of it, so
// that test compares positions separately.
QString listed(const CheckResult &result)
{
    QStringList lines;
    for (const CheckMessage &m : result.messages)
        lines << QStringLiteral("%1 %2:%3 %4 %5")
                     .arg(int(m.kind))
                     .arg(m.line)
                     .arg(m.column)
                     .arg(m.code, m.text);
    return lines.join(u'\n');
}

} // namespace

class tst_PageCheck : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs a slot ending in _data first, then the slot of the same name once for each row
    // it added.
    void brokenPages_data();
    void brokenPages();
    void wellFormedPageHasNoMessages();
    void encodingsGiveTheSamePositions_data();
    void encodingsGiveTheSamePositions();
    void positionsCountAsTidyDoes_data();
    void positionsCountAsTidyDoes();
    void resultAfterAnEditIsDropped();
    void tooLargePageIsNotRead();
    void noUserConfigurationAndNothingOnTheTerminal();
    void tidyUpCleansAndKeepsStandIns();
    void tidyUpKeepsTheDeclaredCharset_data();
    void tidyUpKeepsTheDeclaredCharset();
    void tidyUpRefusesWhatItCannotMend();
    void changedLinesAreCounted();
};

void tst_PageCheck::brokenPages_data()
{
    // The accessibility column is a plain int that brokenPages casts to AccessibilityLevel.
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("accessibility");
    QTest::addColumn<CheckMessage::Kind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("code");
    // Where the message points: the first occurrence of this in the page.
    QTest::addColumn<QString>("place");

    using K = CheckMessage::Kind;
    // Columns count from 1: "<p>" fills 1 to 3, "one" 4 to 6, the space 7, so "<foo>" starts at 8.
    QTest::newRow("unknown element") << "<p>one <foo>two</foo></p>" << 0 << K::Error << 7 << 8
                                     << "UNKNOWN_ELEMENT"
                                     << "<foo>";
    QTest::newRow("unclosed inline") << "<p><b>bold</p>" << 0 << K::Warning << 7 << 4
                                     << "MISSING_ENDTAG_BEFORE"
                                     << "<b>";
    // Tidy names the element left open.
    QTest::newRow("misnested") << "<p><b><i>x</b></i></p>" << 0 << K::Warning << 7 << 7
                               << "NON_MATCHING_ENDTAG"
                               << "<i>";
    QTest::newRow("duplicate id") << "<p id=\"a\">1</p>\n<p id=\"a\">2</p>" << 0 << K::Warning << 8 << 1
                                  << "ANCHOR_NOT_UNIQUE"
                                  << "<p id=\"a\">2";
    QTest::newRow("image without alt")
        << "<p><img src=\"a.png\"></p>" << 0 << K::Warning << 7 << 4 << "MISSING_ATTRIBUTE"
        << "<img";
    // A tab and a character outside the BMP each count as one column: tab 4, e-acute 5, emoji 6,
    // space 7, "<foo>" 8. In the QString the emoji takes two units, so the zero-based offset in
    // the line is 8 rather than 7. Column and position therefore cannot be had from each other by
    // subtracting one.
    QTest::newRow("after a tab and wide characters")
        << "<p>\t\u00e9\U0001F600 <foo></foo></p>" << 0 << K::Error << 7 << 8 << "UNKNOWN_ELEMENT"
        << "<foo>";
    // The same body as "image without alt", but with level 1 the missing text must also be
    // reported as an Access message under a code of its own.
    QTest::newRow("accessibility: image without alt")
        << "<p><img src=\"a.png\"></p>" << 1 << K::Access << 7 << 4 << "IMG_MISSING_ALT"
        << "<img";
}

void tst_PageCheck::brokenPages()
{
    QFETCH(QString, body);
    QFETCH(int, accessibility);
    QFETCH(CheckMessage::Kind, kind);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, code);
    QFETCH(QString, place);

    const QString text = page(body);
    const CheckResult result = checkPage(text, AccessibilityLevel(accessibility));
    const std::optional<CheckMessage> message = find(result, code);
    // The macro returns from the test when there is no message, so the dereferences below are
    // reached only with a value. The failure prints all messages that did come.
    QVERIFY2(message, qPrintable(listed(result)));
    QCOMPARE(message->kind, kind);
    QCOMPARE(message->line, line);
    QCOMPARE(message->column, column);
    QCOMPARE(message->position, int(text.indexOf(place)));
    QVERIFY(!message->text.isEmpty());
}

void tst_PageCheck::wellFormedPageHasNoMessages()
{
    const CheckResult result = checkPage(page(QStringLiteral("<p>fine</p>")), AccessibilityLevel::None);
    QVERIFY2(result.messages.isEmpty(), qPrintable(listed(result)));
    QVERIFY(!result.tooLarge);
}

void tst_PageCheck::encodingsGiveTheSamePositions_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QString>("words");
    // These words take a different number of bytes in each encoding: e-acute is one byte here and
    // two in UTF-8, the euro sign one and three. A position counted in bytes of the file would
    // differ between the two pages.
    QTest::newRow("Windows-1252") << QByteArray("windows-1252")
                                  << QStringLiteral("caf\u00e9 \u2013 na\u00efve \u20ac");
    QTest::newRow("Shift_JIS") << QByteArray("Shift_JIS")
                               << QStringLiteral("\u65e5\u672c\u8a9e\u306e\u30da\u30fc\u30b8");
}

void tst_PageCheck::encodingsGiveTheSamePositions()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QString, words);
    // The declarations are padded to one length, so that the pages' texts line up character for character.
    const auto source = [&words](const QByteArray &charset) {
        // Without the closing ">", the declaration is 16 characters plus the charset's name: 21
        // for utf-8, 28 for windows-1252, both filled with spaces to 30. leftJustified does not
        // shorten, so a name of more than 14 characters would break the alignment.
        const QString declaration = QStringLiteral("<meta charset=\"%1\"").arg(QString::fromLatin1(charset));
        return QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n%1>\r\n<title>%2</title>\r\n</head>\r\n"
                              "<body>\r\n<p>%2 <foo>%2</foo> <b>%2</p>\r\n<p>%2\t%2 <img src=\"a\"></p>\r\n"
                              "</body>\r\n</html>\r\n")
            .arg(declaration.leftJustified(30), words);
    };
    const QString utf8Text = editorText(source("utf-8").toUtf8());
    const EncodedForm form { TextEncoding::Declared, false, encoding };
    const QByteArray bytes = encodeText(source(encoding), form);
    // Makes sure that the second page really has other bytes; were they equal, the comparison
    // would prove nothing.
    QVERIFY(bytes != source(encoding).toUtf8());
    const QString otherText = editorText(bytes);
    // Equal lengths are the condition for comparing offsets one to one below.
    QCOMPARE(otherText.size(), utf8Text.size());

    const CheckResult utf8Result = checkPage(utf8Text, AccessibilityLevel::Priority1);
    const CheckResult otherResult = checkPage(otherText, AccessibilityLevel::Priority1);
    // Two empty results would compare equal too, so at least one known message is demanded first.
    QVERIFY(find(utf8Result, QStringLiteral("UNKNOWN_ELEMENT")));
    QCOMPARE(listed(otherResult), listed(utf8Result));
    for (qsizetype i = 0; i < utf8Result.messages.size(); ++i)
        QCOMPARE(otherResult.messages[i].position, utf8Result.messages[i].position);
    QCOMPARE(utf8Result.messages.size(), otherResult.messages.size());
    const std::optional<CheckMessage> unknown = find(otherResult, QStringLiteral("UNKNOWN_ELEMENT"));
    // Ties the agreed position to the text itself: both results could agree and still point at the
    // wrong place.
    QCOMPARE(otherText.mid(unknown->position, 5), QStringLiteral("<foo>"));
}

void tst_PageCheck::positionsCountAsTidyDoes_data()
{
    QTest::addColumn<QString>("before");
    // A lone low surrogate, which is not a valid character by itself but takes one unit in the
    // QString.
    QTest::newRow("stand-in for a byte") << QString(QChar(char16_t(0xDCE9)));
    QTest::newRow("control characters") << QStringLiteral("\x01\x0b\x1f");
    QTest::newRow("byte-order mark inside") << QStringLiteral("\ufeff");
    QTest::newRow("tabs") << QStringLiteral("\t\t\t");
    // Two characters in four units. In the body "<foo>" then starts at offset 4 + 4 + 1 = 9, where
    // counting characters would give 7.
    QTest::newRow("wide character") << QStringLiteral("\U0001F600\U0001F600");
}

void tst_PageCheck::positionsCountAsTidyDoes()
{
    QFETCH(QString, before);
    const QString text = page(QStringLiteral("<p>a") + before + QStringLiteral("b<foo></foo></p>"));
    const std::optional<CheckMessage> message
        = find(checkPage(text, AccessibilityLevel::None), QStringLiteral("UNKNOWN_ELEMENT"));
    QVERIFY(message);
    QCOMPARE(message->position, int(text.indexOf(QStringLiteral("<foo>"))));

    // A byte-order mark that opens the text is no character to Tidy.
    const QString opened = QChar(0xFEFF) + text;
    // The mark still takes one unit of the QString, so the expected position is one higher than in
    // the text without it.
    const std::optional<CheckMessage> first
        = find(checkPage(opened, AccessibilityLevel::None), QStringLiteral("UNKNOWN_ELEMENT"));
    QVERIFY(first);
    QCOMPARE(first->position, int(opened.indexOf(QStringLiteral("<foo>"))));
}

void tst_PageCheck::resultAfterAnEditIsDropped()
{
    QString text = page(QStringLiteral("<p><foo>old</foo></p>"));
    int taken = 0;
    // Both callbacks capture the text by reference, so a check started after the edit sees the new
    // text. The counter tells how many times the text was fetched.
    PageChecker checker([&text] { return text.size(); },
        [&text, &taken] {
            ++taken;
            return text;
        });
    QSignalSpy checked(&checker, &PageChecker::checked);
    checker.setOn(true);
    // The check must still be running when setOn returns, or the edit below would not fall into
    // it.
    QVERIFY(checker.isChecking());
    // The edit comes while the first check runs: its result is of text that is gone.
    text = page(QStringLiteral("<p><bar>new</bar></p>"));
    checker.textChanged();
    // Runs the event loop until the signal has come. A single signal with two fetches means that
    // the first check ended without being announced.
    QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 5000);
    QCOMPARE(taken, 2);
    const std::optional<CheckMessage> message = find(checker.result(), QStringLiteral("UNKNOWN_ELEMENT"));
    QVERIFY(message);
    QVERIFY2(message->text.contains(QStringLiteral("bar")), qPrintable(message->text));
    QVERIFY(!checker.isChecking());
}

void tst_PageCheck::tooLargePageIsNotRead()
{
    bool taken = false;
    // The reported size is exactly LargestCheckedPage, so the limit itself already counts as too
    // large.
    PageChecker checker([] { return LargestCheckedPage; },
        [&taken] {
            taken = true;
            return QString();
        });
    QSignalSpy checked(&checker, &PageChecker::checked);
    checker.setOn(true);
    // No event loop runs between setOn and this line: the refusal has to be announced before setOn
    // returns.
    QCOMPARE(checked.size(), 1);
    QVERIFY(checker.result().tooLarge);
    QVERIFY(!taken);
}

void tst_PageCheck::noUserConfigurationAndNothingOnTheTerminal()
{
    // A configuration that would hide the warnings, where Tidy's own program would look for one.
    QTemporaryDir home;
    // Each of the three settings would show if it were read: the first two would hide warnings and
    // errors counted below, the third would remove the indentation looked for at the end.
    QFile rc(home.filePath(QStringLiteral(".tidyrc")));
    QVERIFY(rc.open(QIODevice::WriteOnly));
    rc.write("show-warnings: no\nshow-errors: 0\nindent: no\n");
    rc.close();
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("HTML_TIDY", rc.fileName().toLocal8Bit());

    QTemporaryFile terminal;
    QVERIFY(terminal.open());
    // Empties the buffer first, so that earlier output does not end up in the file. The second
    // flush, before the descriptor is put back, sends late output to the file rather than the
    // terminal.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    dup2(terminal.handle(), STDERR_FILENO);
    // No test macro may stand between the two dup2 calls: a failing one returns at once and would
    // leave stderr pointing at the temporary file.
    const CheckResult result
        = checkPage(page(QStringLiteral("<p><foo>x</foo><b>y</p>")), AccessibilityLevel::Priority3);
    const std::optional<QString> tidied
        = tidyUpPage(QStringLiteral("<html><head><title>t</title></head><body><p>x</body></html>"), {});
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    qputenv("HOME", oldHome);
    qunsetenv("HTML_TIDY");

    // The descriptors shared the file's offset: it is read from its start.
    QVERIFY(terminal.seek(0));
    QCOMPARE(terminal.readAll(), QByteArray());
    QVERIFY(result.count(CheckMessage::Kind::Error) > 0);
    QVERIFY(result.count(CheckMessage::Kind::Warning) > 0);
    QVERIFY(result.count(CheckMessage::Kind::Access) > 0);
    QVERIFY(tidied);
    QVERIFY(tidied->contains(QStringLiteral("\n  <p>")));
}

void tst_PageCheck::tidyUpCleansAndKeepsStandIns()
{
    const QString standIn(QChar(char16_t(0xDC80)));
    const QString text = QStringLiteral("<html><head><title>t</title></head><body><P>one ") + standIn
        + QStringLiteral(" &eacute;\t<b>two</b></body></html>");
    QString why;
    // As the later calls show, the third option gives upper-case tags and the fourth XHTML.
    const std::optional<QString> tidied = tidyUpPage(text, { true, 0, false, false }, &why);
    QVERIFY2(tidied, qPrintable(why));
    QVERIFY2(tidied->contains(QStringLiteral("<p>one ") + standIn + QStringLiteral(" &eacute;")),
        qPrintable(*tidied));
    QVERIFY(tidied->contains(QStringLiteral("\n  <p>")));
    QVERIFY(!tidied->endsWith(u'\n'));
    // Tidy adds a generator meta element naming itself unless told not to; the page must not gain
    // one.
    QVERIFY(!tidied->contains(QStringLiteral("generator")));

    const std::optional<QString> upper = tidyUpPage(text, { false, 0, true, false }, &why);
    QVERIFY2(upper, qPrintable(why));
    QVERIFY(upper->contains(QStringLiteral("<P>one")));
    // XHTML is lower case whatever the option says.
    const std::optional<QString> xhtml = tidyUpPage(text, { false, 0, true, true }, &why);
    QVERIFY2(xhtml, qPrintable(why));
    QVERIFY(xhtml->contains(QStringLiteral("xmlns")));
}

void tst_PageCheck::tidyUpKeepsTheDeclaredCharset_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("kept");
    QTest::newRow("meta charset") << "<meta charset=\"windows-1252\">"
                                  << "<meta charset=\"windows-1252\">";
    // Only the end of the attribute is compared, up to its closing quote, so the order and spacing
    // of the rest may change.
    QTest::newRow("http-equiv")
        << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"
        << "charset=Shift_JIS\"";
    // With nothing declared there is nothing to keep, and the title is found in any case. This row
    // rests on the last check, that no utf-8 declaration was put in.
    QTest::newRow("none") << ""
                          << "<title>";
}

void tst_PageCheck::tidyUpKeepsTheDeclaredCharset()
{
    QFETCH(QString, head);
    QFETCH(QString, kept);
    const QString text
        = QStringLiteral("<html><head>%1<title>t</title></head><body><p>x</p></body></html>").arg(head);
    const std::optional<QString> tidied = tidyUpPage(text, {});
    QVERIFY(tidied);
    QVERIFY2(tidied->contains(kept), qPrintable(*tidied));
    QVERIFY(!tidied->contains(QStringLiteral("utf-8"), Qt::CaseInsensitive));
}

void tst_PageCheck::tidyUpRefusesWhatItCannotMend()
{
    QString why;
    // The unknown element is an error, not a warning, so no text comes back and the reason is
    // written to the third argument.
    QVERIFY(!tidyUpPage(page(QStringLiteral("<p><foo>x</foo></p>")), {}, &why));
    QVERIFY2(why.contains(QStringLiteral("error")), qPrintable(why));
}

void tst_PageCheck::changedLinesAreCounted()
{
    // "b" became "B", one line removed and one added, and "d" is new, which makes two added. The
    // second "b" must be matched with the one after "c", or the counts would be higher.
    const ChangedLines changed = changedLines(u"a\nb\nc\nb", u"a\nB\nc\nb\nd");
    QCOMPARE(changed.removed, 1);
    QCOMPARE(changed.added, 2);
    QCOMPARE(changedLines(u"x\ny", u"x\ny").added, 0);
}

// Runs with a QCoreApplication: the checker needs an event loop but no display.
QTEST_GUILESS_MAIN(tst_PageCheck)
#include "tst_pagecheck.moc"
