// Preview: from the Preview button pressed to the page painted, and what the browser engine costs in
// memory. Waits run the event loop; the engine talks to its helpers through it.
#include "benchframe.h"
#include "benchsupport.h"
#include "enginewatch.h"
#include "frmmain.h"
#include "pagegenerator.h"
#include "previewpane.h"
#include "richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTextStream>

namespace {

// Presses Preview in four situations, from the first in the process to a 1 MB page, and prints
// load and paint times for each. Every press goes through one function that works on the active
// window, so the order of the commands in main decides what is measured. One paint watch,
// installed on the whole application, serves all the windows.
QTextStream &out = benchOut();

// Both times count from the press, so painted includes loaded: 80 and 95 mean 15 ms between the
// load and the paint.
struct PreviewTime {
    double loaded = 0;
    double painted = 0;
};

// Presses Preview on the active window: until the page is loaded, and until it is painted after that.
PreviewTime pressPreview(BenchFrame &bench, PaintWatch &watch)
{
    frmMain *window = bench.frame.activeDocumentWindow();
    QElapsedTimer timer;
    timer.start();
    bench.frame.runCommand(FrameCommand::Preview);
    PreviewPane *pane = PreviewPane::findIn(window->previewPane());
    // The spy records only signals sent after it is made, so it is set up before the event loop
    // gets to run in the wait.
    QSignalSpy loaded(pane, &PreviewPane::NavigateComplete2);
    PreviewTime time;
    if (!loaded.wait(60000))
        out << "  the page did not load\n";
    // After a timeout the run goes on, and the time waited, about 60000 ms, enters the figures.
    time.loaded = timer.nsecsElapsed() / 1e6;
    if (!watch.waitForPaint(pane->browserWidget(), 5000))
        out << "  no paint after the load\n";
    time.painted = timer.nsecsElapsed() / 1e6;
    return time;
}

// The command that shows the preview also leaves it, so call this only while the preview is up.
void backToTheEditor(BenchFrame &bench)
{
    bench.frame.runCommand(FrameCommand::Preview);
    QCoreApplication::processEvents();
}

// The two medians are taken separately and may come from different runs.
void printTimes(const QString &figure, const QList<PreviewTime> &times)
{
    QList<double> loaded;
    QList<double> painted;
    for (const PreviewTime &time : times) {
        loaded << time.loaded;
        painted << time.painted;
    }
    const QString what
        = times.size() == 1 ? QStringLiteral("once     ") : QStringLiteral("median of %1").arg(times.size());
    out << QStringLiteral("%1  %2: loaded %3 ms, painted %4 ms\n")
               .arg(figure, -44)
               .arg(what)
               .arg(median(loaded), 7, 'f', 1)
               .arg(median(painted), 7, 'f', 1)
        << Qt::flush;
}

void newPageWithText(BenchFrame &bench, const QString &text)
{
    bench.frame.runCommand(FrameCommand::NewPage);
    bench.frame.activeDocumentWindow()->editor()->setText(text);
    // Work left over from setting the text is done here, before the next press starts its timer.
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    QApplication &app = process.app;
    BenchFrame &bench = process.bench;
    PaintWatch watch;
    app.installEventFilter(&watch);
    out << "platform " << QGuiApplication::platformName() << "\n";
    constexpr int Runs = 5;

    bench.frame.runCommand(FrameCommand::NewPage);
    QCoreApplication::processEvents();
    printEngineMemory(QStringLiteral("before any preview"));

    // Only one press can be the first in the process, so it must come before the others and has a
    // single sample.
    printTimes(
        QStringLiteral("new blank page, first preview in the process"), { pressPreview(bench, watch) });
    printEngineMemory(QStringLiteral("with one preview shown"));

    QList<PreviewTime> later;
    for (int run = 0; run < Runs; ++run) {
        bench.frame.runCommand(FrameCommand::NewPage);
        later << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("new blank page, a later window's first"), later);

    QList<PreviewTime> again;
    for (int run = 0; run < Runs; ++run) {
        // The last window of the loop above is still active with its preview showing, so each run
        // has to leave it first.
        backToTheEditor(bench);
        again << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("new blank page, again in the same window"), again);

    const QString bigPage = generatePage(1024 * 1024);
    newPageWithText(bench, bigPage);
    // The first press is taken here and the loop starts at 1, which makes five samples: one first
    // preview of the window and four repeats.
    QList<PreviewTime> big { pressPreview(bench, watch) };
    for (int run = 1; run < Runs; ++run) {
        backToTheEditor(bench);
        big << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("1 MB page (written, loaded, painted)"), big);
    printEngineMemory(QStringLiteral("with all these windows"));
    return 0;
}
