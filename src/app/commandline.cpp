/*
 * Turns the program's arguments into a CommandLine: either pages to open or a text to print.
 * answerOnConsole runs the whole path under a short-lived console application: toolkit options are
 * dropped, the rest is parsed, and anything but a start is printed and gives an exit code.
 * argumentsOf supplies the same kind of list by the bytes of argv.
 */
#include "commandline.h"

#include "filenames.h"
#include "fixedtexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

QString versionText()
{
    return CommandLine::tr("%1 %2").arg(FixedTexts::ApplicationTitle, QStringLiteral(TAGWRIGHT_VERSION));
}

// The toolkit's own options of Qt 6 (its GUI, widgets and X11 parts), bar the leading dash; the last of
// each pair of words is the option's value.
const QStringList ToolkitOptionsWithValue { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "style",
    "stylesheet", "display", "name", "visual" };
const QStringList ToolkitFlags { "reverse", "testability", "widgetcount", "qdevel", "qdebug", "nograb",
    "dograb" };

} // namespace

// Keeps the program's name and everything without a leading dash, and drops toolkit words with
// their values. For example "tagwright -platform offscreen --style=x a.htm" leaves "tagwright
// a.htm". Unknown options stay, so that the parser can report them.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-')) {
            left << argument;
            continue;
        }
        const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // Skips the value too, which would otherwise be taken for a page. When the option comes
        // last, the index just passes the end and the loop stops.
        if (ToolkitOptionsWithValue.contains(word))
            ++i;
        else if (!ToolkitFlags.contains(word) && !word.startsWith(QLatin1String("style="))
            && !word.startsWith(QLatin1String("stylesheet=")))
            left << argument;
    }
    return left;
}

CommandLine parseCommandLine(const QStringList &arguments, const QString &currentFolder)
{
    QCommandLineParser parser;
    // One dash takes a whole word, as the desktop toolkit's own options (-reverse, -stylesheet) do, so that
    // none of them reads as a row of one-letter options such as -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString description
        = CommandLine::tr("Edits the source of HTML pages. Each page given opens in its own "
                          "window; when %1 already runs on this display, the pages open there.");
    parser.setApplicationDescription(description.arg(FixedTexts::ApplicationTitle));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption newInstance(QStringLiteral("new-instance"),
        CommandLine::tr("Start a frame of its own, even when %1 already runs on this display.")
            .arg(FixedTexts::ApplicationTitle));
    parser.addOption(newInstance);
    const QCommandLineOption line(QStringLiteral("line"),
        CommandLine::tr("Put the caret at the start of this line of the last page given."),
        CommandLine::tr("number"));
    parser.addOption(line);
    parser.addPositionalArgument(
        QStringLiteral("files"), CommandLine::tr("The pages to open."), CommandLine::tr("[files...]"));

    CommandLine commandLine;
    // parse only records a mistake, where process would print it and end the program, so the
    // answer can be returned to the caller.
    const bool understood = parser.parse(arguments);
    // Help and version are answered even beside a mistake, as the user asked for them.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        commandLine.request = CommandLine::Request::ShowHelp;
        commandLine.answer = parser.helpText();
        return commandLine;
    }
    if (parser.isSet(version)) {
        commandLine.request = CommandLine::Request::ShowVersion;
        commandLine.answer = versionText() + u'\n';
        return commandLine;
    }
    bool lineIsNumber = true;
    // Without the option the number stays 0, the top of the page. "abc" or a number too large for
    // int clears lineIsNumber, and "0" converts but falls below 1; all three end as mistakes.
    const int lineNumber = parser.isSet(line) ? parser.value(line).toInt(&lineIsNumber) : 0;
    QString mistake = understood ? QString() : parser.errorText();
    if (understood && parser.isSet(line) && (!lineIsNumber || lineNumber < 1))
        mistake = CommandLine::tr("The line must be a number from 1 on, not '%1'.").arg(parser.value(line));
    if (!mistake.isEmpty()) {
        const QString program = arguments.isEmpty() ? FixedTexts::ApplicationTitle.toLower()
                                                    : QFileInfo(arguments.constFirst()).fileName();
        commandLine.request = CommandLine::Request::Mistake;
        // Both texts go in with one arg call, so a "%1" that the user typed and the mistake quotes
        // is not replaced in turn.
        commandLine.answer
            = CommandLine::tr("%1: %2\nSee \"%1 --help\" for what it understands.\n").arg(program, mistake);
        return commandLine;
    }
    commandLine.line = lineNumber;
    commandLine.newInstance = parser.isSet(newInstance);
    const QDir folder(currentFolder);
    // With the current folder /home/u, "../a.htm" becomes /home/a.htm, and an absolute path keeps
    // its folder. The file need not exist for this.
    for (const QString &file : parser.positionalArguments())
        commandLine.files << QDir::toNativeSeparators(QDir::cleanPath(folder.absoluteFilePath(file)));
    return commandLine;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeFileName(argv[i]);
    return arguments;
}

int printAnswer(const CommandLine &commandLine)
{
    const bool mistake = commandLine.request == CommandLine::Request::Mistake;
    std::fputs(commandLine.answer.toLocal8Bit().constData(), mistake ? stderr : stdout);
    return mistake ? 1 : 0;
}

// The console application ends with this function, which leaves room for the real one: Qt allows a
// single application object at a time.
std::optional<int> answerOnConsole(int &argc, char **argv)
{
    // A console-only application gives the usage line the program's name without reaching a display.
    const QCoreApplication console(argc, argv);
    // A console application does not take the GUI options out of its arguments, so without the
    // filter "-platform" would be answered as an unknown option.
    const CommandLine commandLine
        = parseCommandLine(withoutToolkitOptions(console.arguments()), QDir::currentPath());
    if (commandLine.request == CommandLine::Request::Start)
        return std::nullopt;
    return printAnswer(commandLine);
}
