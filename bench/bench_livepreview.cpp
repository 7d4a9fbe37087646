// Live preview: from the last keystroke to the refreshed pane painted, beyond the pause, for an edit of the
// body that the pane refreshes in place; a typed key with the pane off, on, and while it refreshes; the
// outline after a caret move; the page's map; a bare view loading the page from disk, the engine's
// floor; and the memory with the pane on. Waits run the event loop; the engine talks to its helpers
// through it.
#include "benchframe.h"
#include "benchsupport.h"
#include "caretfollower.h"
#include "documentfile.h"
#include "enginewatch.h"
#include "frmmain.h"
#include "livepane.h"
#include "livepreview.h"
#include "pagegenerator.h"
#include "pagemap.h"
#include "previewpane.h"
#include "richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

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
    // Loads and refreshes in place alike.
    QSignalSpy loaded(live->pane(), &LivePane::loadEnded);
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

// The caret moved into another element, until the page has drawn its outline: the rest the follower
// waits for, the pane told, and the page's answer to the next script, which comes after the drawing.
void benchOutline(frmMain *window, const LivePreview *live)
{
    const auto *follower = live->findChild<CaretFollower *>();
    QWebEngineView *view = qobject_cast<QWebEngineView *>(live->pane()->browserWidget());
    if (!follower || !view || !QTest::qWaitFor([&] { return follower->currentMap(); }, PageTimeout)) {
        out << "  no map of the page\n";
        return;
    }
    // What the page's answer alone takes, for comparison.
    const auto pageAnswers = [&] {
        bool answered = false;
        view->page()->runJavaScript(QStringLiteral("0"), [&](const QVariant &) { answered = true; });
        if (!QTest::qWaitFor([&] { return answered; }, PageTimeout))
            out << "  the page did not answer\n";
    };
    const Timings roundTrip = measure(15, pageAnswers);
    const QList<PageMap::Element> &elements = follower->currentMap()->elements();
    QList<double> told;
    QList<double> drawn;
    for (int run = 0; run < 15; ++run) {
        QSignalSpy outlined(follower, &CaretFollower::outlined);
        QElapsedTimer timer;
        timer.start();
        window->editor()->setSelStart(elements[(run + 1) * elements.size() / 17].start + 1);
        if (!outlined.wait(PageTimeout))
            out << "  no outline\n";
        told << timer.nsecsElapsed() / 1e6;
        pageAnswers();
        drawn << timer.nsecsElapsed() / 1e6;
    }
    out << QStringLiteral("%1  median of 15: pane told %2 ms, drawn %3 ms   budget <= 100 ms\n")
               .arg(QStringLiteral("caret moved to the outline (rest %1 ms)").arg(CaretFollower::RestMs), -44)
               .arg(median(told), 7, 'f', 1)
               .arg(median(drawn), 7, 'f', 1)
        << QStringLiteral("    of which a script's round trip to the page alone: median %1 ms\n")
               .arg(roundTrip.median, 0, 'f', 1)
        << Qt::flush;
}

// A bare view showing the page from a file: what the engine itself takes, whatever the program does.
void benchEngineFloor(const QString &page)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.html"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0) {
        out << "  the page could not be written\n";
        return;
    }
    file.close();
    QWebEngineView view;
    view.resize(800, 600);
    view.show();
    QList<double> loaded;
    for (int run = 0; run < 3; ++run) {
        QSignalSpy finished(&view, &QWebEngineView::loadFinished);
        QElapsedTimer timer;
        timer.start();
        view.load(QUrl::fromLocalFile(path));
        if (!finished.wait(PageTimeout))
            out << "  the bare view did not load\n";
        loaded << timer.nsecsElapsed() / 1e6;
    }
    out << QStringLiteral("%1  median of 3: %2 ms   (the engine's floor)\n")
               .arg(QStringLiteral("a bare view loading it from disk"), -44)
               .arg(median(loaded), 7, 'f', 1)
        << Qt::flush;
}

void benchPage(BenchFrame &bench, PaintWatch &watch, int bytes, int runs, int budgetMs)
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
    printRow(QStringLiteral("the page's map made, other thread"), measure(runs, [&] { PageMap::of(page); }),
        QStringLiteral("-"));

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

    // Typing on while the engine loads a refresh, or applies it in place.
    typeAndDraw(edit);
    if (!QTest::qWaitFor([&] { return live->pane()->isLoading(); }, PageTimeout))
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
        // Refreshed in place, a pane whose view holds nothing of the edit is not drawn again.
        if (watch.waitForPaint(live->pane()->browserWidget(), 5000))
            painted << timer.nsecsElapsed() / 1e6 - LivePreview::PauseMs;
    }
    out << QStringLiteral("%1  median of %2: loaded %3 ms, painted %4   budget <= %5 ms\n")
               .arg(QStringLiteral("last key to refreshed pane, beyond the pause"), -44)
               .arg(runs)
               .arg(median(loaded), 7, 'f', 1)
               .arg(painted.isEmpty()
                       ? QStringLiteral("-- (nothing in view changed)")
                       : QString::number(median(painted), 'f', 1).rightJustified(7) + QStringLiteral(" ms"))
               .arg(budgetMs)
        << Qt::flush;
    benchOutline(window, live);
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
    benchEngineFloor(page);
    window->unload();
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
    printEngineMemory(QStringLiteral("before any preview"));
    benchPage(bench, watch, 100 * 1024, 7, 150);
    benchPage(bench, watch, 1024 * 1024, 5, 300);
    benchPage(bench, watch, 5 * 1024 * 1024, 3, 1000);
    return 0;
}
