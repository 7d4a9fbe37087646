#include "buildtemplatepage.h"
#include "htmlchecker.h"
#include "requiredlines.h"
#include "requiredtables.h"
#include "templatecatalogue.h"
#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Makes the type known to QVariant, so that it can serve as a column type in the data of
// pageHoldsItsRequiredLines.
Q_DECLARE_METATYPE(RequiredText)

namespace {

// Also written out in the head that everyPageSharesTheHeadAndLineEnds expects, so the two must
// change together.
const QString Title = QStringLiteral("New Page 1");

// The fixed default folder makes the result the same on each machine, which the golden files need.
// An unknown name gives an empty string, so the comparison in the calling test fails instead of an
// empty optional being read.
QString page(const QString &name, const QString &folder = FixedProgramFolder)
{
    return BuildTemplatePage(name, Title, folder).value_or(QString());
}

// Cuts only at full CRLF pairs, so a lone \n would remain inside a line and spoil its comparison.
QStringList pageLines(const QString &name)
{
    return page(name).split(QStringLiteral("\r\n"));
}

// A leading "~" marks the rest as a regular expression; anything else must equal the whole line,
// spaces included. The expression may match anywhere in the line unless it carries its own
// anchors.
bool lineMatches(const QString &line, const QString &required)
{
    if (required.startsWith(u'~'))
        return QRegularExpression(required.mid(1)).match(line).hasMatch();
    return line == required;
}

// The line numbers, from 1, of the lines between an opening line and its closing one.
QList<int> linesInside(const QStringList &lines, const QString &open, const QString &close)
{
    // The closing tag is handled before the line is recorded and the opening tag after it, so the
    // outermost pair is left out. For the lines "<table>", " <tr>", "</table>" the result is 2
    // alone. A nested pair lies at depth 1 or more and is included. Tags count only where they
    // begin a line, apart from leading spaces.
    QList<int> inside;
    int depth = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(close))
            --depth;
        if (depth > 0)
            inside << i + 1;
        if (trimmed.startsWith(open))
            ++depth;
    }
    return inside;
}

// Supplies the "name" column that the tests fetch. With normalOnly the frame templates are left
// out, since the layout rules speak of an ordinary body.
void addRowPerTemplate(bool normalOnly = false)
{
    QTest::addColumn<QString>("name");
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        if (!normalOnly || entry.category == TemplateCategory::Normal)
            QTest::newRow(qPrintable(entry.name)) << entry.name;
    }
}

} // namespace

class TestTemplatePages : public QObject {
    Q_OBJECT

private slots:
    // Keeps standard locations apart from the real ones of the user running the tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void catalogueHoldsTheTemplatesInOrder();
    void pageMatchesItsGoldenFile_data() { addRowPerTemplate(); }
    void pageMatchesItsGoldenFile();
    void pageHoldsItsRequiredLines_data();
    void pageHoldsItsRequiredLines();
    void pageHoldsItsTables_data() { addRowPerTemplate(true); }
    void pageHoldsItsTables();
    void everyPageSharesTheHeadAndLineEnds_data() { addRowPerTemplate(); }
    void everyPageSharesTheHeadAndLineEnds();
    void normalBodiesFollowTheLayoutRules_data() { addRowPerTemplate(true); }
    void normalBodiesFollowTheLayoutRules();
    void frameLinesTakeOneOfThreeForms();
    void userRegistrationOpensWithFourConsecutiveLines();
    void pageParsesAsHtml_data() { addRowPerTemplate(); }
    void pageParsesAsHtml();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void everyPictureIsBesideTheProgram();
    void picturesAreTakenFromWhereTheCopyKeepsThem_data();
    void picturesAreTakenFromWhereTheCopyKeepsThem();
    void titleAndFolderGoInAsTheyStand_data();
    void titleAndFolderGoInAsTheyStand();
    void unknownNameBuildsNothing();
};

void TestTemplatePages::catalogueHoldsTheTemplatesInOrder()
{
    const QStringList normal { "Normal Page", "Bibliography", "Centered Body", "Confirmation Form",
        "Feedback Form", "Frequently Asked Questions", "Guest Book", "Narrow, Left-aligned Body",
        "Narrow, Right-aligned Body", "One-column Body with Contents and Sidebar",
        "One-column Body with Contents on Left", "One-column Body with Contents on Right",
        "One-column Body with Staggered Sidebar", "One-column Body with Two Sidebars",
        "One-column Body with Two-column Sidebar", "Search Page", "Table of Contents", "Three-column Body",
        "Two-column Body", "Two-column Body with Contents on Left", "Two-column Body with Two Sidebars",
        "Two-column Staggered Body", "Two-column Staggered Body with Contents and Sidebar",
        "User Registration", "Wide Body With Headings" };
    // The order matters as much as the names: the frame templates must follow the normal ones
    // without mixing.
    const QStringList frames { "Banner and Contents", "Contents", "Footer", "Footnotes", "Header",
        "Header, Footer and Contents", "Horizontal Split", "Nested Hierarchy", "Top-Down Hierarchy",
        "Vertical Split" };
    QStringList names, categories;
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        names << entry.name;
        categories << categoryKey(entry.category);
    }
    QCOMPARE(names, normal + frames);
    QCOMPARE(categories.count("Normal"), 25);
    // With 25 normal entries counted above, the remaining ten must all be frames, which also fixes
    // the total at 35.
    QCOMPARE(categories.mid(25), QStringList(10, "Frames"));
    // Names are keys as written: another case or lost punctuation is another name.
    QVERIFY(!findTemplate("Wide Body with Headings"));
    QVERIFY(!findTemplate("Narrow Left-aligned Body"));
}

void TestTemplatePages::pageMatchesItsGoldenFile()
{
    QFETCH(QString, name);
    // The golden file is named after the template's resource, not after the name the user sees.
    const QString golden
        = QStringLiteral(TEMPLATE_GOLDEN_DIR "/") + findTemplate(name)->resource + QStringLiteral(".htm");
    QCOMPARE(page(name).toUtf8(), readBytes(golden));
}

void TestTemplatePages::pageHoldsItsRequiredLines_data()
{
    QTest::addColumn<RequiredText>("required");
    const QList<RequiredText> table = requiredTexts();
    // A template added to the catalogue without an entry in this table would otherwise go
    // unchecked.
    QCOMPARE(table.size(), TemplateCatalogue().size());
    for (const RequiredText &required : table)
        QTest::newRow(qPrintable(required.templateName)) << required;
}

void TestTemplatePages::pageHoldsItsRequiredLines()
{
    QFETCH(RequiredText, required);
    // Without this check a misspelt name in the table would show up only as an empty page with
    // missing lines.
    QVERIFY2(findTemplate(required.templateName), qPrintable(required.templateName));
    const QStringList lines = pageLines(required.templateName);
    // There are two levels of strictness. With wholeTail everything after the head must agree line
    // by line, with nothing extra; otherwise the required lines need only occur in the given
    // order, with other lines allowed between them.
    if (required.wholeTail) {
        const QStringList tail = lines.mid(7);
        QCOMPARE(tail.size(), required.lines.size());
        for (int i = 0; i < tail.size(); ++i)
            QVERIFY2(lineMatches(tail[i], required.lines[i]),
                qPrintable(QStringLiteral("line %1: %2").arg(i + 8).arg(tail[i])));
    } else {
        int at = 7;
        for (const QString &wanted : required.lines) {
            while (at < lines.size() && !lineMatches(lines[at], wanted))
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("missing, or out of order: ") + wanted));
            ++at;
        }
    }
    const QString text = page(required.templateName);
    // A fragment listed twice must be found at least twice, so the repeats are counted before the
    // search.
    QHash<QString, int> wantedCounts;
    for (const QString &fragment : required.fragments)
        ++wantedCounts[fragment];
    // Fragments are sought in the whole page rather than line by line, so one may span a line end.
    // The multiline option lets ^ in an expression match at the start of any line.
    for (auto wanted = wantedCounts.cbegin(); wanted != wantedCounts.cend(); ++wanted) {
        const qsizetype found = wanted.key().startsWith(u'~')
            ? text.count(QRegularExpression(wanted.key().mid(1), QRegularExpression::MultilineOption))
            : text.count(wanted.key());
        QVERIFY2(found >= wanted.value(),
            qPrintable(QStringLiteral("%1 found %2 times").arg(wanted.key()).arg(found)));
    }
    // The page ends with the last body line, </body> and </html>, hence the offsets 3 and 2 from
    // the size. value() gives an empty string on a page too short for them, so the test fails
    // cleanly.
    if (!required.lastBodyLine.isEmpty()) {
        QCOMPARE(lines.value(lines.size() - 2), QStringLiteral("</body>"));
        QCOMPARE(lines.value(lines.size() - 3), required.lastBodyLine);
    }
}

void TestTemplatePages::pageHoldsItsTables()
{
    QFETCH(QString, name);
    const QHash<QString, QStringList> tables = requiredTableLines();
    // A template without an entry gives an empty list, which means that its page may hold no table
    // lines.
    const QStringList wanted = tables.value(name);
    const QStringList found = tableLinesOf(pageLines(name));
    // Runs to the longer of the two lists. Past the end of the shorter one value() gives an empty
    // string, so a missing or surplus line is reported with its text.
    for (qsizetype i = 0; i < std::max(wanted.size(), found.size()); ++i)
        QVERIFY2(wanted.value(i) == found.value(i),
            qPrintable(QStringLiteral("table line %1: wanted \"%2\", found \"%3\"")
                           .arg(i + 1)
                           .arg(wanted.value(i), found.value(i))));
}

void TestTemplatePages::everyPageSharesTheHeadAndLineEnds()
{
    QFETCH(QString, name);
    const QString text = page(name);
    const QStringList head { "<html>", "", "<head>", "<title>New Page 1</title>",
        "<meta name=\"GENERATOR\" content=\"Tagwright\">", "</head>", "" };
    QCOMPARE(text.split(QStringLiteral("\r\n")).mid(0, 7), head);
    QVERIFY(text.endsWith(QStringLiteral("\r\n</html>")));
    // If the pairs are as many as the single \n and the single \r, neither character occurs
    // outside a pair.
    QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    QCOMPARE(text.count(u'\r'), text.count(QStringLiteral("\r\n")));
    QVERIFY(!text.contains(u'\t'));
    // Plain ASCII but for the copyright sign.
    for (const QChar c : text)
        QVERIFY2(c.unicode() < 128 || c == QChar(0xA9), qPrintable(QString(c)));
}

void TestTemplatePages::normalBodiesFollowTheLayoutRules()
{
    QFETCH(QString, name);
    const QStringList lines = pageLines(name);
    QCOMPARE(lines[7], QStringLiteral("<body>"));
    QCOMPARE(lines.last(), QStringLiteral("</html>"));
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("</body>"));
    // Eight lines come before the body content, the head and <body>, and two after it, </body> and
    // </html>. A page of ten lines therefore has an empty body, which is what Normal Page must
    // have.
    const QStringList body = lines.mid(8, lines.size() - 10);
    if (name == u"Normal Page") {
        QVERIFY(body.isEmpty());
        return;
    }
    // The two form templates begin with one empty line more than the others; the first line after
    // these must have content.
    const int openingEmptyLines = (name == u"Confirmation Form" || name == u"Feedback Form") ? 2 : 1;
    for (int i = 0; i < openingEmptyLines; ++i)
        QCOMPARE(body.value(i), QString());
    QVERIFY(!body.value(openingEmptyLines).isEmpty());
    QVERIFY(!body.last().isEmpty());
    for (int i = openingEmptyLines; i + 1 < body.size(); ++i)
        QVERIFY2(!(body[i].isEmpty() && body[i + 1].isEmpty()),
            qPrintable(QStringLiteral("two empty lines at %1").arg(i + 9)));

    // Inside forms, lists, block quotes and tables, lines follow each other without empty lines.
    for (const auto &[open, close] : QList<std::pair<QString, QString>> { { "<form", "</form>" },
             { "<table", "</table>" }, { "<ol>", "</ol>" }, { "<ul>", "</ul>" }, { "<dl>", "</dl>" },
             { "<blockquote>", "</blockquote>" } }) {
        // linesInside() counts from 1, the list from 0.
        for (int number : linesInside(lines, open, close))
            QVERIFY2(!lines[number - 1].isEmpty(),
                qPrintable(QStringLiteral("empty line %1 inside %2").arg(number).arg(open)));
    }

    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(line);
        // Table tags start in the first column, rows are indented by one space and cells by two,
        // so the indentation shows the level.
        if (line.trimmed().startsWith(QStringLiteral("<table")) || line.trimmed() == u"</table>")
            QVERIFY2(!line.startsWith(u' '), qPrintable(where));
        if (line.trimmed().startsWith(QStringLiteral("<table")))
            QVERIFY2(line.startsWith(QStringLiteral("<table border=\"0\"")), qPrintable(where));
        if (line.trimmed() == u"<tr>")
            QCOMPARE(line, QStringLiteral(" <tr>"));
        // One row of one template closes with two spaces.
        if (line.trimmed() == u"</tr>")
            QVERIFY2(line == u" </tr>"
                    || (line == u"  </tr>" && name == u"One-column Body with Contents on Right"),
                qPrintable(where));
        if (line.trimmed().startsWith(QStringLiteral("<td")) || line.trimmed() == u"</td>")
            QVERIFY2(line.startsWith(QStringLiteral("  <")), qPrintable(where));
        // A centred table is preceded by this line and one empty line, and is followed directly by
        // the closing line checked next.
        if (line == u"<div align=\"center\"><center>")
            QVERIFY2(lines.value(i + 1).isEmpty() && lines.value(i + 2).startsWith(QStringLiteral("<table")),
                qPrintable(where));
        if (line == u"</center></div>")
            QCOMPARE(lines[i - 1], QStringLiteral("</table>"));
        // Fonts carry a size, and Arial comes after it.
        static const QRegularExpression font(
            QStringLiteral("<font(?! size=\"\\d\"( face=\"Arial\")?( color=\"#[0-9A-F]{6}\")?>)"));
        // The negative lookahead makes the expression match only a tag that breaks the rule, so a
        // match is a failure. <font size="2" face="Arial"> gives no match; <font face="Arial"
        // size="2"> does, because the size is not first.
        QVERIFY2(!font.match(line).hasMatch(), qPrintable(where));
        // Pictures: src, width and height, in this order, from the program folder.
        static const QRegularExpression image(QStringLiteral(
            "<img(?! src=\"/opt/tagwright/[A-Za-z0-9]+\\.jpg\" width=\"\\d+\" height=\"\\d+\">)"));
        // Works the same way round. The folder in the expression must agree with
        // FixedProgramFolder, with which these pages are built.
        QVERIFY2(!image.match(line).hasMatch(), qPrintable(where));
        if (line == u"<h5>Author information goes here.<br>") {
            QCOMPARE(lines.mid(i - 2, 2), QStringList({ "<hr>", "" }));
            QVERIFY2(lines[i + 1].contains(QChar(0xA9)) && lines[i + 1].endsWith(QStringLiteral("<br>")),
                qPrintable(lines[i + 1]));
            QVERIFY(lines[i + 2] == u"Revised: July 04, 2003.</h5>"
                || lines[i + 2] == u"Revised: July 04, 2003 11:17:20.</h5>");
        }
    }
}

void TestTemplatePages::frameLinesTakeOneOfThreeForms()
{
    // The optional group yields the three forms: no attributes between name and src, a target
    // alone, or scrolling, noresize and target together. The order of the attributes is fixed.
    static const QRegularExpression frame(
        QStringLiteral("^ {1,2}<frame name=\"[a-z]+\"( scrolling=\"no\" noresize target=\"[a-z]+\"| "
                       "target=\"[a-z]+\")? src=\"SomePage[1-4]\\.htm\">$"));
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        if (entry.category != TemplateCategory::Frames)
            continue;
        int frames = 0;
        for (const QString &line : pageLines(entry.name)) {
            // The space after "frame" keeps <frameset> lines out of the check.
            if (line.contains(QStringLiteral("<frame "))) {
                QVERIFY2(frame.match(line).hasMatch(), qPrintable(line));
                ++frames;
            }
        }
        // A page without frame lines would pass the loop untested, so at least two are demanded.
        QVERIFY2(frames >= 2, qPrintable(entry.name));
    }
}

void TestTemplatePages::userRegistrationOpensWithFourConsecutiveLines()
{
    const QStringList lines = pageLines("User Registration");
    // Index 7 is the body tag and 8 the empty line after it. The four lines in question are then 9
    // to 11, each a whole paragraph, and the rule at 12, with no empty line between them.
    QCOMPARE(lines.mid(7, 2), QStringList({ "<body>", "" }));
    for (int i = 9; i < 12; ++i)
        QVERIFY2(lines[i].startsWith(QStringLiteral("<p>")) && lines[i].endsWith(QStringLiteral("</p>")),
            qPrintable(lines[i]));
    QCOMPARE(lines[12], QStringLiteral("<hr>"));
    QCOMPARE(lines[13], QString());
}

void TestTemplatePages::pageParsesAsHtml()
{
    QFETCH(QString, name);
    // The checker returns one text for each problem, and these are joined so that a failure shows
    // them all at once.
    const QStringList problems = htmlProblems(page(name));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTemplatePages::checkerFindsFaults_data()
{
    // Small faulty samples that keep the checker honest: pageParsesAsHtml would pass on any page
    // if the checker found nothing.
    QTest::addColumn<QString>("html");
    QTest::newRow("unclosed font") << "<body><td><font size=\"2\">x</td></body>";
    QTest::newRow("stray end tag") << "<body><p>x</p></p></body>";
    // A list cannot stand inside a paragraph, so <dl> ends the open <p> and the final </p> has
    // nothing left to close.
    QTest::newRow("paragraph closed by a list") << "<p>x<dl><dd>y</dl></p>";
    QTest::newRow("unquoted attribute") << "<table border=0></table>";
    QTest::newRow("attribute twice") << "<td width=\"1\" width=\"2\"></td>";
    QTest::newRow("bare ampersand") << "<p>this & that</p>";
    // A misspelt nbsp, which a browser would show as plain text.
    QTest::newRow("unknown entity") << "<p>&nbps;</p>";
    QTest::newRow("unknown element") << "<p><fnot>x</fnot></p>";
    QTest::newRow("lone angle bracket") << "<p>1 < 2</p>";
    QTest::newRow("never closed") << "<form><table>";
    QTest::newRow("end tag of an empty element") << "<br></br>";
    QTest::newRow("cell outside a row") << "<table><td></td></table>";
}

void TestTemplatePages::checkerFindsFaults()
{
    QFETCH(QString, html);
    // Only asks that something is reported; the wording of the problem is left open.
    QVERIFY(!htmlProblems(html).isEmpty());
}

void TestTemplatePages::everyPictureIsBesideTheProgram()
{
    // Each picture as large as the largest use of it, so no page shows it blown up.
    const QString folder = QStringLiteral(TAGWRIGHT_PROGRAM_DIR);
    static const QRegularExpression image(
        QStringLiteral("<img src=\"([^\"]+)\" width=\"(\\d+)\" height=\"(\\d+)\">"));
    QHash<QString, QSize> largest;
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        // Uses the real program folder instead of the fixed one, because the files themselves are
        // opened here.
        for (const auto &match : image.globalMatch(page(entry.name, folder))) {
            const QString path = match.captured(1);
            QVERIFY2(path.startsWith(folder + u'/'), qPrintable(path));
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            // expandedTo() takes the larger width and the larger height separately: uses of 224 by
            // 217 and 100 by 300 give 224 by 300. A path seen for the first time starts from an
            // invalid size of -1 by -1, so its first use sets the value.
            largest[path]
                = largest.value(path).expandedTo(QSize(match.captured(2).toInt(), match.captured(3).toInt()));
        }
    }
    QStringList names;
    for (auto picture = largest.cbegin(); picture != largest.cend(); ++picture) {
        names << QFileInfo(picture.key()).fileName();
        QImageReader reader(picture.key());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // Reads the size without decoding the whole picture. An unreadable file gives an invalid
        // size, which fails here as well.
        QVERIFY2(reader.size().width() >= picture.value().width()
                && reader.size().height() >= picture.value().height(),
            qPrintable(picture.key()));
    }
    // The hash has no fixed order, so the names are sorted first. The sort is case-sensitive,
    // which puts the two names in small letters last.
    names.sort();
    // The list is exact, so a picture that a template starts or stops using has to be entered here
    // too.
    QCOMPARE(names,
        QStringList({ "Cake.jpg", "Crane.jpg", "Firework.jpg", "Fish.jpg", "Leopard.jpg", "Sunflowr.jpg",
            "earth.jpg", "earth2.jpg" }));
}

void TestTemplatePages::picturesAreTakenFromWhereTheCopyKeepsThem_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("inDataFolder");
    // The expected answer, relative to the root of the installation laid out in the test.
    QTest::addColumn<QString>("folder");
    QTest::newRow("build") << true << false << "bin";
    QTest::newRow("installed copy") << false << true << "share/tagwright";
    QTest::newRow("both: the program's own first") << true << true << "bin";
    // The pages still name the program's folder, and the preview shows the pictures as missing.
    QTest::newRow("neither") << false << false << "bin";
}

void TestTemplatePages::picturesAreTakenFromWhereTheCopyKeepsThem()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, folder);
    // Laid out as an installation: the program in bin, its data in share/tagwright.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath("bin") && root.mkpath("share/tagwright"));
    // The content is no real picture, so the lookup has to go by the presence of the file and not
    // by reading an image.
    if (besideProgram)
        writeBytes(root.filePath("bin/earth.jpg"), "picture");
    if (inDataFolder)
        writeBytes(root.filePath("share/tagwright/earth.jpg"), "picture");
    // The function is given the program's own folder and must find the data folder from there.
    QCOMPARE(programPictureFolder(root.filePath("bin")), root.filePath(folder));
}

void TestTemplatePages::titleAndFolderGoInAsTheyStand_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    // With an empty default document name only the space and the number remain, and the leading
    // space must survive.
    QTest::newRow("empty name") << " 1"
                                << "/opt/tagwright";
    // A root folder keeps its separator before the "/" of the reference.
    QTest::newRow("root folder") << "New Page 2"
                                 << "C:\\";
    // Inserted text that looks like a marker must not be replaced in its turn. Filling in one
    // marker after the other over the whole page would change this title or this folder.
    QTest::newRow("markers") << "{ProgramFolder} {Title}"
                             << "/x/{Title}";
    // Letters outside ASCII go in as they are, not as HTML entities.
    QTest::newRow("non-ASCII") << "Seite \u00fc 3"
                               << "/home/j\u00f6rg/Tagwright";
}

void TestTemplatePages::titleAndFolderGoInAsTheyStand()
{
    QFETCH(QString, title);
    QFETCH(QString, folder);
    // This template is used because its page contains a picture, so the folder shows up in the
    // result. The name is in the catalogue, so the optional holds a page.
    const QString text = *BuildTemplatePage("Narrow, Left-aligned Body", title, folder);
    // Index 3 is the title line of the common head.
    QCOMPARE(text.split(QStringLiteral("\r\n"))[3], QStringLiteral("<title>%1</title>").arg(title));
    QVERIFY(
        text.contains(QStringLiteral("<img src=\"%1/earth.jpg\" width=\"224\" height=\"217\">").arg(folder)));
}

void TestTemplatePages::unknownNameBuildsNothing()
{
    // An unknown or empty name gives an empty optional, not a blank page, so a caller has to check
    // before using the result.
    QVERIFY(!BuildTemplatePage("Blank", Title, FixedProgramFolder));
    QVERIFY(!BuildTemplatePage(QString(), Title, FixedProgramFolder));
}

// No widgets are created here, so a core application is enough and the tests can run without a
// display.
QTEST_GUILESS_MAIN(TestTemplatePages)
#include "tst_templatepages.moc"
