// Listing a big folder in the Open dialog, and opening a big page, against bare Qt in the same run.
#include "application.h"
#include "benchframe.h"
#include "benchsupport.h"
#include "frmmain.h"
#include "openpage.h"
#include "openpanes.h"
#include "pagegenerator.h"
#include "recoveryjournal.h"
#include "richtextbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Times a click on a crowded folder, then the opening of a big page, and compares memory peaks. A
// process's peak does not fall again, so the program starts itself once for the bare editor and
// once for its own window, and reads one number back from each child. The timings and the resident
// sizes are taken in the parent, where the bare editor goes first and stays alive while the
// program's window opens.
QTextStream &out = benchOut();

// Works from nanoseconds to keep fractions: 1500000 ns gives 1.5.
double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Fills the folder with 1000 subfolders, 6000 htm files and 3000 txt files, all empty: 10 gives
// folder10, 3 gives page3.txt and 4 gives page4.htm. It then lists them through the pane's own
// click handler.
void bigFolder(AppContext &context, const QString &folder)
{
    QDir dir(folder);
    for (int i = 0; i < 10000; ++i) {
        if (i % 10 == 0)
            dir.mkdir(QStringLiteral("folder%1").arg(i));
        else
            QFile(dir.filePath(QStringLiteral("page%1.%2").arg(i).arg(i % 3 ? "htm" : "txt")))
                .open(QIODevice::WriteOnly);
    }
    OpenPanes panes(context);
    panes.show();
    auto *node = new QTreeWidgetItem(panes.tExisting->topLevelItem(0), { QStringLiteral("big") });
    // The node carries its path behind the FOLDER mark in its user data, since it is built by hand
    // here.
    node->setData(0, Qt::UserRole, QStringLiteral("FOLDER") + folder);
    QElapsedTimer timer;
    timer.start();
    // The handler is called directly, so no mouse handling is timed; the event turn after it adds
    // the drawing.
    panes.tExisting_NodeClick(node);
    QCoreApplication::processEvents();
    out << QStringLiteral(
        "click on a folder of 10000 entries: %1 ms, %2 nodes listed (budget well under 1000 ms)\n")
               .arg(ms(timer), 0, 'f', 1)
               .arg(node->childCount());
}

// The keys of the latency tool: x and Backspace in turn, in the middle of the page.
void typeInTheMiddle(QWidget *edit, const std::function<void(int)> &putCaret, int length)
{
    // The caret is set through a callback because the bare editor needs a cursor and the program's
    // editor has its own call.
    putCaret(length / 2);
    for (int i = 0; i < 50; ++i) {
        // Even turns type x and odd turns delete it, so the 50 keys leave the length as it was.
        QTest::keyClick(edit, i % 2 ? Qt::Key_Backspace : Qt::Key_X);
        QCoreApplication::processEvents();
    }
}

// Lets the program do what it does while idle: colour the rest of the page, write its recovery copy.
void idle(int ms)
{
    // A nested loop rather than a sleep, because timers and repaints must go on running while it
    // waits.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// In a process of its own, so that nothing else counts: the page opened in a bare QPlainTextEdit, as the
// latency tool's baseline does, or in the program, with its recovery copy; then typed in.
int peakChild(const QString &who, const QString &path)
{
    if (who == QLatin1String("bare")) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QPlainTextEdit bare;
        bare.setPlainText(QString::fromUtf8(file.readAll()));
        bare.resize(1000, 700);
        bare.show();
        idle(500);
        typeInTheMiddle(
            &bare,
            [&bare](int position) {
                QTextCursor cursor = bare.textCursor();
                cursor.setPosition(position);
                bare.setTextCursor(cursor);
            },
            bare.document()->characterCount());
        idle(500);
    } else {
        BenchFrame bench;
        QTemporaryDir recoveryFolder;
        RecoveryJournal recovery(recoveryFolder.path(), 200);
        // The journal follows the documents before the page is opened, so the memory its copy
        // takes can count in the peak.
        recovery.follow(bench.frame.documents());
        frmMain *window = openPage(bench.context, path, RecentListUpdate::None).window;
        idle(1500);
        RichTextBox *editor = window->editor();
        typeInTheMiddle(
            editor->findChild<QPlainTextEdit *>(), [editor](int position) { editor->setSelStart(position); },
            editor->textLength());
        idle(1000);
        window->unload();
    }
    // The parent reads the child's whole output as one number, so nothing else may be printed in
    // this mode.
    out << peakResidentMegabytes() << Qt::endl;
    return 0;
}

// Starts this same program in its peak mode and waits without a time limit. Output that is not a
// plain number comes back as 0.
double peakOf(const QString &who, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--peak"), who, path });
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toDouble();
}

void bigPage(AppContext &context, const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("big.htm"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(generatePage(5 * 1024 * 1024).toUtf8());
    // Closing writes out what is still buffered, so the children and the timed reads find the
    // whole page.
    file.close();

    const double barePeak = peakOf(QStringLiteral("bare"), path);
    const double ourPeak = peakOf(QStringLiteral("ours"), path);
    out << QStringLiteral(
        "peak resident size with the 5 MB page open and typed in, each in a process of its own: "
        "%1 MB; bare QPlainTextEdit %2 MB; ratio %3 (budget 2)\n")
               .arg(ourPeak, 0, 'f', 0)
               .arg(barePeak, 0, 'f', 0)
               .arg(ourPeak / barePeak, 0, 'f', 2);

    QElapsedTimer timer;
    timer.start();
    // The file is read again inside the timing because the program's figure includes reading and
    // decoding too.
    QFile bareFile(path);
    bareFile.open(QIODevice::ReadOnly);
    const QString bareText = QString::fromUtf8(bareFile.readAll());
    QPlainTextEdit bare;
    bare.setPlainText(bareText);
    bare.show();
    QCoreApplication::processEvents();
    const double bareMs = ms(timer);

    colorEveryTag(bare);
    QCoreApplication::processEvents();
    // The timer was not restarted, so this includes the plain opening: 400 ms followed by 250 ms
    // of colouring gives 650.
    const double bareColoredMs = ms(timer);

    // The bare editor and its text are still held, so they count in both this figure and the one
    // after opening.
    const double residentBefore = residentMegabytes();
    timer.restart();
    frmMain *window = openPage(context, path, RecentListUpdate::None).window;
    QCoreApplication::processEvents();
    const double ourMs = ms(timer);
    const double residentOpen = residentMegabytes();
    out << QStringLiteral("open a 5 MB page (read, decode, colouring, shown): %1 ms\n").arg(ourMs, 0, 'f', 1);
    out << QStringLiteral("  bare read + setPlainText + shown: %1 ms, ratio %2\n")
               .arg(bareMs, 0, 'f', 1)
               .arg(ourMs / bareMs, 0, 'f', 2);
    out << QStringLiteral("  bare, with one format per tag: %1 ms, ratio %2 (budget 2)\n")
               .arg(bareColoredMs, 0, 'f', 1)
               .arg(ourMs / bareColoredMs, 0, 'f', 2);
    // Select All and the key release that follows it, which gives the selection the default font.
    auto *edit = window->editor()->findChild<QPlainTextEdit *>();
    const Timings selectAll = measure(10, [&] {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
    });
    printRow(QStringLiteral("Select All on the 5 MB page"), selectAll, QStringLiteral("well under 100 ms"));
    out << QStringLiteral(
        "memory: %1 MB before opening, %2 MB with the 5 MB page open, %3 MB after ten Select All\n")
               .arg(residentBefore, 0, 'f', 0)
               .arg(residentOpen, 0, 'f', 0)
               .arg(residentMegabytes(), 0, 'f', 0);
    window->unload();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform while the application object is built, so this has to come before it.
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    prepareApplication(app);
    const QStringList arguments = app.arguments();
    // Four arguments, counting the program's name. The child leaves before a frame is made or the
    // platform line is printed, which would add to its peak and spoil its output.
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--peak"))
        return peakChild(arguments[2], arguments[3]);
    BenchFrame bench;
    out << "platform " << QGuiApplication::platformName() << "\n";

    // A folder apart from the one that takes the big page, removed with its entries when main
    // ends.
    QTemporaryDir big;
    bigFolder(bench.context, big.path());
    bigPage(bench.context, bench.folder.path());
    return 0;
}
