/*
 * Checks how command-line arguments become a CommandLine: the request, the full paths of the
 * pages, the caret's line, the new-instance flag, and the answer text with its exit code. The
 * parsing slots take arguments from a row of their table, put a program name in front and hand the
 * list to parseCommandLine with a folder against which relative names are resolved. Where toolkit
 * options are mixed in, withoutToolkitOptions runs first and its result is what gets parsed.
 * lineStart, which turns a line number into a position in a text, is tested on its own.
 */
#include "commandline.h"
#include "filenames.h"
#include "linestart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

// The arguments as the program reads them from its argv.
QStringList argumentsFromBytes(std::initializer_list<const char *> bytes)
{
    // These arrays own the writable bytes that argv points into, so they must live until
    // argumentsOf has returned.
    std::vector<QByteArray> copies(bytes.begin(), bytes.end());
    std::vector<char *> argv;
    // By reference, because a copy made for each turn would free its bytes at the turn's end and
    // leave a dangling pointer in argv.
    for (QByteArray &copy : copies)
        argv.push_back(copy.data());
    // No null pointer closes this argv, so the count alone tells where it ends.
    return argumentsOf(int(argv.size()), argv.data());
}

} // namespace

// QtTest calls a slot ending in _data first and then its partner without the suffix once per row,
// so the names and types of a table's columns must match the partner's QFETCH lines.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreTakenFromTheCurrentFolder_data();
    void filesAreTakenFromTheCurrentFolder();
    void answersInsteadOfStarting_data();
    void answersInsteadOfStarting();
    void lineOfTheCaret_data();
    void lineOfTheCaret();
    void lineStartsInText_data();
    void lineStartsInText();
    void toolkitOptionsAreLeftToTheToolkit_data();
    void toolkitOptionsAreLeftToTheToolkit();

private:
    // Filled once by initTestCase and deleted with its content when the test object goes.
    QTemporaryDir m_folder;
};

void TestCommandLine::initTestCase()
{
    // When a check in this slot fails, QtTest runs none of the tests, so they can rely on the
    // folder.
    QVERIFY(m_folder.isValid());
    QDir(m_folder.path()).mkpath(QStringLiteral("site/pages"));
    // The only page that is really made, and it is empty. Others named in the rows, such as
    // pages/b.html, do not exist, so those rows also show that parsing does not need the file.
    QFile page(m_folder.filePath(QStringLiteral("site/index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
}

void TestCommandLine::filesAreTakenFromTheCurrentFolder_data()
{
    // Paths are relative to the test's folder; the current folder is its "site".
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("newInstance");

    QTest::newRow("none") << QStringList() << QStringList() << false;
    QTest::newRow("relative") << QStringList { "index.html" } << QStringList { "site/index.html" } << false;
    // Paths are compared as text, so the dots must be gone from the result: the first name steps
    // into pages and back out, the second leaves site and enters it again.
    QTest::newRow("relative with dots") << QStringList { "./pages/../index.html", "../site/pages/a.htm" }
                                        << QStringList { "site/index.html", "site/pages/a.htm" } << false;
    // Whether a page can be read is found out when it opens, where the user is told.
    QTest::newRow("missing, in the order given")
        << QStringList { "no such page.html", "index.html" }
        << QStringList { "site/no such page.html", "site/index.html" } << false;
    QTest::newRow("options mixed in") << QStringList { "index.html", "--new-instance", "pages/b.html" }
                                      << QStringList { "site/index.html", "site/pages/b.html" } << true;
    // Behind "--" nothing is an option any more: --new-instance becomes a file name and leaves the
    // flag false, and -v does not ask for the version.
    QTest::newRow("after --, a name that looks like an option")
        << QStringList { "--", "--new-instance", "-v" } << QStringList { "site/--new-instance", "site/-v" }
        << false;
    // Duplicates are passed on, not merged.
    QTest::newRow("the same page twice") << QStringList { "index.html", "index.html" }
                                         << QStringList { "site/index.html", "site/index.html" } << false;
    QTest::newRow("not ASCII") << QStringList { QStringLiteral("pages/caf\u00e9 \u00fc.html") }
                               << QStringList { QStringLiteral("site/pages/caf\u00e9 \u00fc.html") } << false;
    // As argumentsOf reads the bytes "caf\xE9.html", kept through the path's making.
    QTest::newRow("not UTF-8") << argumentsFromBytes({ "pages/caf\xE9.html", "--new-instance" })
                               << argumentsFromBytes({ "site/pages/caf\xE9.html" }) << true;
}

void TestCommandLine::filesAreTakenFromTheCurrentFolder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(bool, newInstance);

    // The folder is handed over as an argument, so the test need not change the current directory
    // of its own process.
    const CommandLine commandLine
        = parseCommandLine(QStringList { "tagwright" } + arguments, m_folder.filePath("site"));
    QCOMPARE(commandLine.request, CommandLine::Request::Start);
    QStringList expected;
    for (const QString &file : files)
        expected << m_folder.filePath(file);
    QCOMPARE(commandLine.files, expected);
    // The index stays in range because the comparison above leaves the slot when the lists differ
    // in length. The encoded names are compared as well, since the row with the byte \xE9 is about
    // bytes that are no valid UTF-8.
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(encodeFileName(commandLine.files[i]), encodeFileName(expected[i]));
    QCOMPARE(commandLine.newInstance, newInstance);
}

void TestCommandLine::answersInsteadOfStarting_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("request");
    QTest::addColumn<QString>("answerHolds");
    QTest::addColumn<int>("exitCode");

    const QString version = QStringLiteral("Tagwright " TAGWRIGHT_VERSION "\n");
    QTest::newRow("--help") << QStringList { "--help" } << CommandLine::Request::ShowHelp
                            << QStringLiteral("--new-instance") << 0;
    // Help wins over the page beside it: the slot expects no files for this row either.
    QTest::newRow("-h beside pages") << QStringList { "a.html", "-h" } << CommandLine::Request::ShowHelp
                                     << QStringLiteral("[files...]") << 0;
    QTest::newRow("--help-all") << QStringList { "--help-all" } << CommandLine::Request::ShowHelp
                                << QStringLiteral("--version") << 0;
    QTest::newRow("--version") << QStringList { "--version" } << CommandLine::Request::ShowVersion << version
                               << 0;
    QTest::newRow("-v") << QStringList { "-v" } << CommandLine::Request::ShowVersion << version << 0;
    // The desktop toolkit's own one-dash words are not read as rows of letters (-r -e -v …).
    QTest::newRow("-reverse is no -v")
        << QStringList { "-reverse", "a.html" } << CommandLine::Request::Mistake
        << QStringLiteral("tagwright: Unknown option 'reverse'.") << 1;
    // The quote right before "tagwright" in the expected text shows that the message uses the bare
    // program name, although the slot passes /usr/bin/tagwright.
    QTest::newRow("unknown option") << QStringList { "a.html", "--frobnicate" }
                                    << CommandLine::Request::Mistake
                                    << QStringLiteral(
                                           "tagwright: Unknown option 'frobnicate'.\nSee \"tagwright "
                                           "--help\" for what it understands.\n")
                                    << 1;
    QTest::newRow("help despite a mistake")
        << QStringList { "--frobnicate", "--help" } << CommandLine::Request::ShowHelp
        << QStringLiteral("Usage: ") << 0;
}

void TestCommandLine::answersInsteadOfStarting()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, request);
    QFETCH(QString, answerHolds);
    QFETCH(int, exitCode);

    const CommandLine commandLine
        = parseCommandLine(QStringList { "/usr/bin/tagwright" } + arguments, QDir::tempPath());
    QCOMPARE(commandLine.request, request);
    // Looks for a part only, so a row can name one telling piece of a long help text.
    QVERIFY2(commandLine.answer.contains(answerHolds), qPrintable(commandLine.answer));
    QVERIFY(commandLine.files.isEmpty());
    QCOMPARE(printAnswer(commandLine), exitCode);
}

void TestCommandLine::lineOfTheCaret_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("mistake");

    // Lines count from 1, which leaves 0 to mean that no line was asked for. The rows with a
    // mistake expect 0 too.
    QTest::newRow("none") << QStringList { "a.html" } << 0 << false;
    QTest::newRow("--line N") << QStringList { "--line", "40", "a.html" } << 40 << false;
    QTest::newRow("--line=N after the page") << QStringList { "a.html", "--line=7" } << 7 << false;
    QTest::newRow("not a number") << QStringList { "--line", "x", "a.html" } << 0 << true;
    QTest::newRow("below 1") << QStringList { "--line", "-3", "a.html" } << 0 << true;
    QTest::newRow("0") << QStringList { "--line", "0", "a.html" } << 0 << true;
    QTest::newRow("missing its number") << QStringList { "a.html", "--line" } << 0 << true;
}

void TestCommandLine::lineOfTheCaret()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, line);
    QFETCH(bool, mistake);

    const CommandLine commandLine
        = parseCommandLine(QStringList { "tagwright" } + arguments, QDir::tempPath());
    // Compares two bools, so a row without a mistake would pass with any request other than
    // Mistake.
    QCOMPARE(commandLine.request == CommandLine::Request::Mistake, mistake);
    QCOMPARE(commandLine.line, line);
}

void TestCommandLine::lineStartsInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("start");

    QTest::newRow("the first") << "ab\ncd" << 1 << 0;
    // The letters and the break take positions 0 to 2, so the second line starts at 3.
    QTest::newRow("the second") << "ab\ncd" << 2 << 3;
    QTest::newRow("past the last: the last") << "ab\ncd" << 9 << 3;
    QTest::newRow("empty lines") << "\n\n\nx" << 3 << 2;
    // Position 3 equals the text's length: the result is a caret position and need not have a
    // character behind it.
    QTest::newRow("after a final break, the empty line there") << "ab\n" << 2 << 3;
    QTest::newRow("empty text") << "" << 5 << 0;
}

void TestCommandLine::lineStartsInText()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, start);

    QCOMPARE(lineStart(text, line), start);
}

void TestCommandLine::toolkitOptionsAreLeftToTheToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("mistake");

    // A value goes together with its option; xcb and fusion would otherwise be left over as pages.
    QTest::newRow("with their values") << QStringList { "-platform", "xcb", "a.html", "--style", "fusion" }
                                       << QStringList { "a.html" } << QString();
    // Here b.html is the value of -qwindowtitle, so only a.html may remain.
    QTest::newRow("a value that looks like a page") << QStringList { "-qwindowtitle", "b.html", "-display",
        ":1", "a.html" } << QStringList { "a.html" } << QString();
    // A flag or a joined value fills one argument, so the one after it must not be taken as its
    // value: a.html stays although it follows -nograb.
    QTest::newRow("flags and joined values")
        << QStringList { "-reverse", "--style=fusion", "-stylesheet=a.qss", "-nograb", "a.html" }
        << QStringList { "a.html" } << QString();
    QTest::newRow("the program's own stay")
        << QStringList { "--line", "3", "--new-instance", "a.html" }
        << QStringList { "--line", "3", "--new-instance", "a.html" } << QString();
    // --bogus belongs to neither side and is left in place for parseCommandLine to report.
    QTest::newRow("a mistake beside them")
        << QStringList { "-reverse", "--bogus", "-platform", "offscreen" } << QStringList { "--bogus" }
        << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("a bad line beside them")
        << QStringList { "-style", "fusion", "--line", "x", "a.html" }
        << QStringList { "--line", "x", "a.html" }
        << QStringLiteral("The line must be a number from 1 on, not 'x'.");
}

void TestCommandLine::toolkitOptionsAreLeftToTheToolkit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, left);
    QFETCH(QString, mistake);

    // The program name has to stay in front, as parseCommandLine is given the remaining list as it
    // is.
    const QStringList remaining = withoutToolkitOptions(QStringList { "tagwright" } + arguments);
    QCOMPARE(remaining, QStringList { "tagwright" } + left);
    const CommandLine commandLine = parseCommandLine(remaining, QDir::tempPath());
    // An empty mistake marks a row that must start. Had -reverse been left in the list, parsing
    // would have ended in a mistake, as the table of answers shows.
    QCOMPARE(
        commandLine.request, mistake.isEmpty() ? CommandLine::Request::Start : CommandLine::Request::Mistake);
    QVERIFY2(commandLine.answer.contains(mistake), qPrintable(commandLine.answer));
}

// Makes a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
