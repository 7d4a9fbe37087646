#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of this start: pages to open, or an answer to print and end with.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Request { Start, ShowHelp, ShowVersion, Mistake };

    Request request = Request::Start;
    // Absolute paths in the order given; whether each can be read is for opening to find out.
    QStringList files;
    // A frame of its own, even when one already runs on this display.
    bool newInstance = false;
    // The line, counted from 1, where the caret of the last page given starts; 0 for the top.
    int line = 0;
    // The help or version text, or what is wrong with the arguments.
    QString answer;
};

// Reads the program's arguments, its own name first; a relative path is taken from currentFolder.
CommandLine parseCommandLine(const QStringList &arguments, const QString &currentFolder);

// The program's arguments by their bytes (decodeFileName): QCoreApplication::arguments() loses those of a
// file name that are no UTF-8. Read after the application took its own arguments out of argv.
QStringList argumentsOf(int argc, char **argv);

// Prints the help or version text on standard output, a mistake on standard error; returns the exit code.
int printAnswer(const CommandLine &commandLine);

// The arguments without those the desktop toolkit takes for itself as it starts (-platform NAME, -style=NAME,
// -reverse …, with one dash or two), as the program sees them once the toolkit has started.
QStringList withoutToolkitOptions(const QStringList &arguments);

// Answers --help, --version and mistakes before any display is reached, so they work on a bare console, as
// they would with one; nothing when the program should go on to start.
std::optional<int> answerOnConsole(int &argc, char **argv);
