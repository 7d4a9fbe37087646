/*
 * Pins down the exact text that the insert builders make from plain values, including blanks,
 * letter case, unquoted attributes and CR LF line ends. Each slot runs once for every row of its
 * _data partner. Some tables hold arguments, which the slot passes to a builder; others call the
 * builders while the table is filled, so that the slot just compares two strings. No window is
 * opened, and the rows share no state.
 */
#include "formbuilders.h"
#include "mediabuilders.h"
#include "menutexts.h"
#include "tablebuilders.h"
#include "textbuilders.h"

#include <QTest>

class TestInsertBuilders : public QObject {
    Q_OBJECT

private slots:
    void styledText_data();
    void styledText();
    void horizontalRule_data();
    void horizontalRule();
    void hyperlink_data();
    void hyperlink();
    void media_data();
    void media();
    void input_data();
    void input();
    void select_data();
    void select();
    void formFields_data();
    void formFields();
    void table_data();
    void table();
    void frameset_data();
    void frameset();
    void promptedNumber_data();
    void promptedNumber();
    void menuTexts_data();
    void menuTexts();
};

// Expected nesting goes outwards from the text: bold, italic, underline, strike. The order is
// fixed whichever boxes are ticked, so a missing style simply drops its pair of tags.
void TestInsertBuilders::styledText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << "Hi" << false << false << false << false << "Hi";
    QTest::newRow("bold") << "Hi" << true << false << false << false << "<b>Hi</b>";
    QTest::newRow("italic") << "Hi" << false << true << false << false << "<i>Hi</i>";
    QTest::newRow("underline") << "Hi" << false << false << true << false << "<u>Hi</u>";
    QTest::newRow("strike") << "Hi" << false << false << false << true << "<strike>Hi</strike>";
    QTest::newRow("bold and strike") << "Hi" << true << false << false << true
                                     << "<strike><b>Hi</b></strike>";
    QTest::newRow("all four") << "Hi" << true << true << true << true
                              << "<strike><u><i><b>Hi</b></i></u></strike>";
    QTest::newRow("paragraph's three") << "Hi" << true << true << true << false << "<u><i><b>Hi</b></i></u>";
    // A ticked style writes its tags even around nothing, whereas the next row, with nothing
    // ticked, gives an empty text.
    QTest::newRow("empty, ticked") << "" << true << false << false << false << "<b></b>";
    QTest::newRow("empty, none ticked") << "" << false << false << false << false << "";
    // The %1 must come out as typed. A builder that filled a pattern with arg() and then went on
    // filling it could take the user's own %1 for a place marker.
    QTest::newRow("lines and markup kept")
        << "a\r\n<%1>\r\nb" << true << false << false << false << "<b>a\r\n<%1>\r\nb</b>";
}

void TestInsertBuilders::styledText()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(QString, result);
    // The leading colons reach the builder; without them the name would mean this test slot. The
    // braces fill the styles in the order bold, italic, underline, strike.
    QCOMPARE(::styledText(text, { bold, italic, underline, strike }), result);
}

void TestInsertBuilders::horizontalRule_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("width");
    QTest::addColumn<bool>("noshade");
    QTest::addColumn<QString>("result");
    // The builder adds the percent sign to the width, so a width of "100" becomes "100%"; the size
    // is written without a unit.
    QTest::newRow("starting values") << "2"
                                     << "100" << false << "<hr size=2 width=100%>";
    // A cleared size still leaves "size=" in the tag, and noshade goes between size and width.
    QTest::newRow("noshade, size cleared") << ""
                                           << "100" << true << "<hr size= noshade width=100%>";
    // Nothing is escaped or quoted: quotes typed by the user stay, and "<50" ends up as
    // "width=<50%".
    QTest::newRow("copied as typed") << "\"4\""
                                     << "<50" << false << "<hr size=\"4\" width=<50%>";
}

void TestInsertBuilders::horizontalRule()
{
    QFETCH(QString, size);
    QFETCH(QString, width);
    QFETCH(bool, noshade);
    QFETCH(QString, result);
    QCOMPARE(horizontalRuleText(size, width, noshade), result);
}

void TestInsertBuilders::hyperlink_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Each pair of backslashes in the source is one in the text, so the type is "http:" and two
    // backslashes. Type and link are joined with nothing between them.
    QTest::newRow("starting type") << "http:\\\\"
                                   << "page.htm"
                                   << "T"
                                   << "Go"
                                   << "<a HREF=http:\\\\page.htm title=T>Go</a>";
    // An empty title still writes "title=", and an empty text leaves nothing between the tags.
    QTest::newRow("ftp") << "Ftp:\\\\"
                         << "host/f"
                         << ""
                         << ""
                         << "<a HREF=Ftp:\\\\host/f title=></a>";
    // The exact word "Other" stands for no type. The match minds letter case: the next row's
    // "other" is put before the link like any type, giving "otherpage.htm".
    QTest::newRow("Other leaves the type out") << "Other"
                                               << "page.htm"
                                               << "T"
                                               << "Go"
                                               << "<a HREF=page.htm title=T>Go</a>";
    QTest::newRow("other in lower case is a type") << "other"
                                                   << "page.htm"
                                                   << "T"
                                                   << "Go"
                                                   << "<a HREF=otherpage.htm title=T>Go</a>";
}

void TestInsertBuilders::hyperlink()
{
    QFETCH(QString, type);
    QFETCH(QString, link);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(hyperlinkText(type, link, title, text), result);
}

void TestInsertBuilders::media_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("result");
    // There is no blank between the closing quote of the source and Align, and there is one before
    // the closing bracket; both belong to the expected text.
    QTest::newRow("image, starting values") << imageText("a.gif", "Left", "125", "125", "")
                                            << "<img src=\"a.gif\"Align=Left width=125 Height=125 ></img>";
    // Only the fifth argument is filled, which shows that it goes between the tags, while the
    // empty attributes are still written.
    QTest::newRow("image, nothing typed")
        << imageText("", "", "", "", "alt") << "<img src=\"\"Align= width= Height= >alt</img>";
    QTest::newRow("marquee image") << marqueeImageText("/p/a.gif", "125", "60")
                                   << "<img src=\"/p/a.gif\" width=125 height=60></img>";
    QTest::newRow("marquee") << marqueeText("Up", "Hello") << "<marquee direction=Up>Hello</marquee>";
    QTest::newRow("embed") << embedText("/s/a.mp3", "audio/mp3")
                           << "<embed src=\"/s/a.mp3\" type=\"audio/mp3\"></object>";
    QTest::newRow("embed, empty") << embedText("", "") << "<embed src=\"\" type=\"\"></object>";
    // The leading blank is part of the text, as it is for a comment in menuTexts_data().
    QTest::newRow("object") << objectText("/m/a.mpg", "video/mpeg")
                            << " <object data=\"/m/a.mpg\" type=\"video/mpeg\" ></object>";
}

void TestInsertBuilders::media()
{
    QFETCH(QString, built);
    QFETCH(QString, result);
    QCOMPARE(built, result);
}

void TestInsertBuilders::input_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("result");
    QTest::newRow("Text") << "Text"
                          << "<input type=\"Text\" name=\"n\" value=\"v\">";
    // The label and the closing tag are written for exactly "Radio" and "Checkbox". Any other
    // type, even "radio" in lower case, gives the bare opening tag.
    QTest::newRow("Radio") << "Radio"
                           << "<input type=\"Radio\" name=\"n\" value=\"v\">label</input>";
    QTest::newRow("Checkbox") << "Checkbox"
                              << "<input type=\"Checkbox\" name=\"n\" value=\"v\">label</input>";
    QTest::newRow("radio in lower case") << "radio"
                                         << "<input type=\"radio\" name=\"n\" value=\"v\">";
    QTest::newRow("empty type") << ""
                                << "<input type=\"\" name=\"n\" value=\"v\">";
    QTest::newRow("typed by hand") << "file"
                                   << "<input type=\"file\" name=\"n\" value=\"v\">";
}

void TestInsertBuilders::input()
{
    QFETCH(QString, type);
    QFETCH(QString, result);
    // The label is passed in every row, so the rows without it show that the type alone decides
    // whether it is used.
    QCOMPARE(inputText(type, "n", "v", "label"), result);
}

void TestInsertBuilders::select_data()
{
    // The enum travels through the table as an int, and select() casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("result");
    // The size "3" comes from select(), which passes it for both kinds. A list writes it together
    // with "multiple"; a combo drops both.
    QTest::newRow("list, two items")
        << int(SelectKind::List) << QStringList { "One", "Two" }
        << "<select Name=\"s\" size=\"3\" multiple>\r\n<option>One\r\n<option>Two\r\n"
           "</select>";
    QTest::newRow("combo ignores the size") << int(SelectKind::Combo) << QStringList { "One" }
                                            << "<select Name=\"s\">\r\n<option>One\r\n</select>";
}

void TestInsertBuilders::select()
{
    QFETCH(int, kind);
    QFETCH(QStringList, items);
    QFETCH(QString, result);
    QCOMPARE(selectText(SelectKind(kind), "s", "3", items), result);
}

void TestInsertBuilders::formFields_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("result");
    // The builder puts its own line break after the opening tag and before the closing one, so the
    // empty area in the next row has two breaks in a row.
    QTest::newRow("text area") << textAreaText("t", "4", "20", "a\r\nb")
                               << "<Textarea Name=\"t\" rows=\"4\" cols=\"20\">\r\na\r\nb\r\n</textarea>";
    QTest::newRow("text area, empty")
        << textAreaText("", "", "", "") << "<Textarea Name=\"\" rows=\"\" cols=\"\">\r\n\r\n</textarea>";
    QTest::newRow("field set, left") << fieldSetText(LegendAlign::Left, "Who")
                                     << "<Fieldset>\r\n<legend Align=\"left\">Who</legend>";
    QTest::newRow("field set, right")
        << fieldSetText(LegendAlign::Right, "") << "<Fieldset>\r\n<legend Align=\"right\"></legend>";
}

void TestInsertBuilders::formFields()
{
    QFETCH(QString, built);
    QFETCH(QString, result);
    QCOMPARE(built, result);
}

void TestInsertBuilders::table_data()
{
    QTest::addColumn<QString>("align");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("result");
    // Empty counts are taken as zero: no row is written, but the table tag still carries both
    // attributes, empty.
    QTest::newRow("boxes never filled") << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "<Table align=\"\" border=\"\">\r\n</Table>";
    // The first row gets th cells even when it is the only one.
    QTest::newRow("one row is a header row")
        << "Left"
        << "2"
        << "1"
        << "2"
        << "<Table align=\"Left\" border=\"2\">\r\n<tr>\r\n<th></th>\r\n<th></th>\r\n</tr>\r\n</Table>";
    // The first of the 2 rows has three th cells and the second three td cells, with each tag of a
    // row or cell starting on a line of its own.
    QTest::newRow("2 rows, 3 columns")
        << "Center"
        << "1"
        << "2"
        << "3"
        << "<Table align=\"Center\" border=\"1\">\r\n<tr>\r\n<th></th>\r\n<th></th>\r\n<th></th>\r\n</tr>"
           "\r\n<tr>\r\n<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n</Table>";
    // Rows are written even when there is nothing to put in them: 2 rows and an empty column count
    // give two tr pairs without cells.
    QTest::newRow("rows without columns")
        << ""
        << "1"
        << "2"
        << ""
        << "<Table align=\"\" border=\"1\">\r\n<tr>\r\n</tr>\r\n<tr>\r\n</tr>\r\n"
           "</Table>";
}

void TestInsertBuilders::table()
{
    QFETCH(QString, align);
    QFETCH(QString, border);
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QString, result);
    QCOMPARE(tableText(align, border, rows, columns), result);
}

void TestInsertBuilders::frameset_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("divisions");
    QTest::addColumn<QString>("result");
    // The divisions are joined with commas in list order. The next row shows that equal ones are
    // all kept, so "50%" twice gives "50%,50%".
    QTest::newRow("rows") << int(FramesetKind::Rows) << QStringList { "25%", "75%" }
                          << "<FRAMESET ROWS=\"25%,75%\">\r\n</FRAMESET>";
    QTest::newRow("repeated") << int(FramesetKind::Columns) << QStringList { "50%", "50%" }
                              << "<FRAMESET COLS=\"50%,50%\">\r\n</FRAMESET>";
    QTest::newRow("typed divisions pass through") << int(FramesetKind::Columns) << QStringList { "120", "*" }
                                                  << "<FRAMESET COLS=\"120,*\">\r\n</FRAMESET>";
    QTest::newRow("empty list") << int(FramesetKind::Rows) << QStringList()
                                << "<FRAMESET ROWS=\"\">\r\n</FRAMESET>";
}

void TestInsertBuilders::frameset()
{
    QFETCH(int, kind);
    QFETCH(QStringList, divisions);
    QFETCH(QString, result);
    QCOMPARE(framesetText(FramesetKind(kind), divisions), result);
}

void TestInsertBuilders::promptedNumber_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("number"); // -1000000: nothing
    // Lies outside the range of qint16, -32768 to 32767, so it cannot be mistaken for a parsed
    // number.
    const int none = -1000000;
    QTest::newRow("integer") << "120" << 120;
    QTest::newRow("blanks around") << "  42 " << 42;
    // A half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. Rounding
    // halves away from zero would give 13 and -3.
    QTest::newRow("half to even, down") << "12.5" << 12;
    QTest::newRow("half to even, up") << "13.5" << 14;
    QTest::newRow("negative half") << "-2.5" << -2;
    QTest::newRow("fraction") << "7.6" << 8;
    QTest::newRow("lowest") << "-32768" << -32768;
    QTest::newRow("highest") << "32767" << 32767;
    // The range is applied to the rounded number: 32767.4 becomes 32767 and is taken, while
    // 32767.5 becomes 32768 and is refused.
    QTest::newRow("rounds into range") << "32767.4" << 32767;
    QTest::newRow("rounds out of range") << "32767.5" << none;
    QTest::newRow("too low") << "-32769" << none;
    // A cancelled input box also answers with an empty text, so the two cases cannot be told apart
    // here and both give nothing.
    QTest::newRow("empty, cancelled") << "" << none;
    QTest::newRow("blank") << "   " << none;
    QTest::newRow("not a number") << "abc" << none;
    // The whole answer has to be a number; leading digits are not picked out.
    QTest::newRow("number and unit") << "12px" << none;
    QTest::newRow("infinity") << "inf" << none;
    QTest::newRow("not a number value") << "nan" << none;
}

void TestInsertBuilders::promptedNumber()
{
    QFETCH(QString, answer);
    QFETCH(int, number);
    const std::optional<qint16> parsed = ::promptedNumber(answer);
    // An empty optional is turned into the table's marker, so that one comparison covers both
    // outcomes.
    QCOMPARE(parsed ? int(*parsed) : -1000000, number);
    // A refusal always says why; a number never does.
    QCOMPARE(numberRefusal("size", answer).isEmpty(), bool(parsed));
}

void TestInsertBuilders::menuTexts_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("result");
    QTest::newRow("height") << numberAttributeText("Height=", 120) << "Height=\"120\"";
    QTest::newRow("negative size") << numberAttributeText("Size=", -3) << "Size=\"-3\"";
    QTest::newRow("comment") << commentText("note") << " <!--note-->";
    QTest::newRow("empty comment") << commentText("") << " <!---->";
    // Each part takes two lower-case hex digits, padded with a zero: 0, 128, 0 gives 00, 80, 00,
    // and 255 in the next row gives ff.
    QTest::newRow("green") << bgcolorText(0, 128, 0) << "bgcolor=\"#008000\"";
    QTest::newRow("red") << bgcolorText(255, 0, 0) << "bgcolor=\"#ff0000\"";
    QTest::newRow("black") << bgcolorText(0, 0, 0) << "bgcolor=\"#000000\"";
    // The builder takes no arguments, so this row fixes the whole script, line ends included.
    QTest::newRow("ip script") << ipScriptText()
                               << "<script language=javascript>\r\n"
                                  "myaddress=java.net.inetaddress.getlocalhost();\r\n"
                                  "myaddress2=java.net.inetaddress.getlocalhost();\r\n"
                                  "host=myaddress.gethostname();\r\n"
                                  "ip=myaddress2.gethostaddress();\r\n"
                                  "document.write(your hostname is: +host);\r\n"
                                  "document.write(<br>your ip address is: +ip);\r\n"
                                  "</script>";
    QTest::newRow("frame source") << frameSourceText("/p/a.htm") << "<FRAME SRC=\"/p/a.htm\">";
    // U+2029, which Qt uses between paragraphs, becomes CR LF, also at the very end. The next row
    // keeps a no-break space and the line separator U+2028, which must not be turned into a blank
    // or a line end.
    QTest::newRow("multi-line box") << withCrLf(QStringLiteral("a\u2029b\u2029")) << "a\r\nb\r\n";
    QTest::newRow("multi-line box, typed separators kept")
        << withCrLf(QStringLiteral("a\u00a0b\u2028c")) << QStringLiteral("a\u00a0b\u2028c");
}

void TestInsertBuilders::menuTexts()
{
    QFETCH(QString, built);
    QFETCH(QString, result);
    QCOMPARE(built, result);
}

// Nothing here needs a widget, so the tests run under a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestInsertBuilders)
#include "tst_insertbuilders.moc"
