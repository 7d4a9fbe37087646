// Live preview: from the last keystroke to the refreshed pane painted, beyond the pause; a typed key with
// the pane off, on, and while it refreshes; and the memory with the pane on. Waits run the event loop;
// the engine talks to its helpers through it.
#include "application.h"
#include "benchframe.h"
#include "benchsupport.h"
#include "documentfile.h"
#include "enginewatch.h"
#include "frmmain.h"
#include "livepane.h"
#include "livepreview.h"
#include "pagegenerator.h"
#include "previewpane.h"
#include "richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

QTextStream &out = benchOut();

constexpr int PageTimeout = 120000;

QPlainTextEdit *editOf(const frmMain *window)
{
    return window->editor()->findChild<QPlainTextEdit *>();
}

// A key typed and drawn: the editor's change handling and its repaint, as the user waits for them.
void typeAndDraw(QPlainTextEdit *edit)
{
    QTest::keyClick(edit, Qt::Key_X);
    edit->viewport()->repaint();
}

// Until the pane has shown every refresh that was due: nothing loads, and no page comes for a while.
void waitUntilQuiet(const LivePreview *live)
{
    QSignalSpy shown(live, &LivePreview::pageShown);
    while (shown.wait(LivePreview::PauseMs * 4) || (live->pane()->isLoading() && shown.wait(PageTimeout))) { }
}

void printKeys(const QString &figure, const Timings &timings, const Timings &baseline)
{
    printRow(figure, timings, QStringLiteral("no change"));
    out << QStringLiteral("    ratio to the pane off: median %1, p99 %2\n")
               .arg(timings.median / baseline.median, 0, 'f', 2)
               .arg(timings.p99 / baseline.p99, 0, 'f', 2);
}

// A user typing in bursts, each followed by a pause a little longer than the pane waits for, for as long
// as a few of the page's loads: the pages the pane shows whole meanwhile, and how long after the last key
// it shows the latest text.
void benchBursts(const LivePreview *live, QPlainTextEdit *edit, double loadMs)
{
    constexpr int BurstPauseMs = LivePreview::PauseMs * 3 / 2;
    QSignalSpy loaded(live->pane()->browserWidget(), SIGNAL(loadFinished(bool)));
    QElapsedTimer typing;
    typing.start();
    int bursts = 0;
    for (;;) {
        for (int key = 0; key < 3; ++key)
            typeAndDraw(edit);
        if (++bursts >= 5 && typing.elapsed() >= 3 * loadMs)
            break;
        QTest::qWait(BurstPauseMs);
    }
    const double typedMs = typing.nsecsElapsed() / 1e6;
    const auto whole = std::count_if(
        loaded.cbegin(), loaded.cend(), [](const QList<QVariant> &load) { return load.value(0).toBool(); });
    QSignalSpy shown(live, &LivePreview::pageShown);
    QElapsedTimer timer;
    timer.start();
    if (!shown.wait(PageTimeout))
        out << "  the latest text did not load\n";
    out << QStringLiteral("%1  %2 bursts in %3 s: %4 pages shown whole while typing; last key to the "
                          "latest text shown %5 ms\n")
               .arg(QStringLiteral("typing in bursts, %1 ms pauses").arg(BurstPauseMs), -44)
               .arg(bursts)
               .arg(typedMs / 1000, 0, 'f', 1)
               .arg(whole)
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1)
        << Qt::flush;
}

void benchPage(BenchFrame &bench, PaintWatch &watch, int bytes, int runs)
{
    const QString page = generatePage(bytes);
    out << QStringLiteral("\n== %1 KB page ==\n").arg(page.size() / 1024) << Qt::flush;
    bench.frame.runCommand(FrameCommand::NewPage);
    frmMain *window = bench.frame.activeDocumentWindow();
    window->editor()->setText(page);
    window->editor()->setSelStart(int(page.size() / 2));
    QPlainTextEdit *edit = editOf(window);
    QCoreApplication::processEvents();

    const Timings off = measure(200, [&] { typeAndDraw(edit); });
    printRow(QStringLiteral("typed key, pane off"), off, QStringLiteral("-"));

    bench.frame.runCommand(FrameCommand::LivePreview);
    const LivePreview *live = LivePreview::findIn(window);
    waitUntilQuiet(live);
    printEngineMemory(QStringLiteral("with the pane on"));

    // Typing without a pause: the pane waits.
    printKeys(QStringLiteral("typed key, pane on"), measure(200, [&] { typeAndDraw(edit); }), off);

    // A refresh's own work, once a pause: the text taken on the typing thread, its bytes made on another.
    printRow(QStringLiteral("refresh: text taken, typing thread"),
        measure(runs, [&] { window->editor()->Text(); }), QStringLiteral("-"));
    const QString text = window->editor()->Text();
    printRow(QStringLiteral("refresh: bytes made, other thread"),
        measure(runs, [&] { documentBytes(text, window->format()); }), QStringLiteral("-"));

    waitUntilQuiet(live);

    // Typing on while the engine loads a refresh.
    QSignalSpy loads(live->pane()->browserWidget(), SIGNAL(loadStarted()));
    typeAndDraw(edit);
    if (!loads.wait(PageTimeout))
        out << "  no refresh started\n";
    printKeys(
        QStringLiteral("typed key while the pane refreshes"), measure(50, [&] { typeAndDraw(edit); }), off);
    waitUntilQuiet(live);

    QList<double> loaded;
    QList<double> painted;
    for (int run = 0; run < runs; ++run) {
        QSignalSpy shown(live, &LivePreview::pageShown);
        QElapsedTimer timer;
        timer.start();
        typeAndDraw(edit);
        if (!shown.wait(PageTimeout))
            out << "  the page did not load\n";
        loaded << timer.nsecsElapsed() / 1e6 - LivePreview::PauseMs;
        if (!watch.waitForPaint(live->pane()->browserWidget(), 5000))
            out << "  no paint after the load\n";
        painted << timer.nsecsElapsed() / 1e6 - LivePreview::PauseMs;
    }
    out << QStringLiteral("%1  median of %2: loaded %3 ms, painted %4 ms\n")
               .arg(QStringLiteral("last key to refreshed pane, beyond the pause"), -44)
               .arg(runs)
               .arg(median(loaded), 7, 'f', 1)
               .arg(median(painted), 7, 'f', 1)
        << Qt::flush;
    benchBursts(live, edit, median(loaded));
    printEngineMemory(QStringLiteral("after the refreshes"));

    // The same page by the Preview button, read from a file: what the engine takes without the live route.
    bench.frame.runCommand(FrameCommand::LivePreview);
    QElapsedTimer timer;
    timer.start();
    bench.frame.runCommand(FrameCommand::Preview);
    const PreviewPane *preview = PreviewPane::findIn(window->previewPane());
    QSignalSpy previewed(preview, &PreviewPane::NavigateComplete2);
    if (!previewed.wait(PageTimeout))
        out << "  the preview did not load\n";
    const double previewLoaded = timer.nsecsElapsed() / 1e6;
    if (!watch.waitForPaint(preview->browserWidget(), 5000))
        out << "  no paint after the preview\n";
    out << QStringLiteral("%1  once     : loaded %2 ms, painted %3 ms\n")
               .arg(QStringLiteral("the same page by the Preview button"), -44)
               .arg(previewLoaded, 7, 'f', 1)
               .arg(timer.nsecsElapsed() / 1e6, 7, 'f', 1)
        << Qt::flush;
    window->unload();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    prepareApplication(app);
    BenchFrame bench;
    PaintWatch watch;
    app.installEventFilter(&watch);
    out << "platform " << QGuiApplication::platformName() << "\n";
    printEngineMemory(QStringLiteral("before any preview"));
    benchPage(bench, watch, 100 * 1024, 7);
    benchPage(bench, watch, 5 * 1024 * 1024, 3);
    return 0;
}
