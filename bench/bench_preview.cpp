// Preview: from the Preview button pressed to the page painted, and what the browser engine costs in
// memory. Waits run the event loop; the engine talks to its helpers through it.
#include "application.h"
#include "benchframe.h"
#include "benchsupport.h"
#include "frmmain.h"
#include "pagegenerator.h"
#include "previewpane.h"
#include "richtextbox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include <unistd.h>

namespace {

QTextStream &out = benchOut();

QByteArray procFile(const QString &pid, const QString &name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resident memory in MB of the process with this id.
double residentMb(const QString &pid)
{
    for (const QByteArray &line : procFile(pid, QStringLiteral("status")).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

QString parentOf(const QString &pid)
{
    const QByteArray stat = procFile(pid, QStringLiteral("stat"));
    // After the command's closing parenthesis come the state and then the parent's id.
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1));
}

// The engine's helper processes: every process descending from this one.
QStringList helperProcesses()
{
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList family { QString::number(getpid()) };
    for (qsizetype known = 0; known != family.size();) {
        known = family.size();
        for (const QString &pid : all) {
            if (!family.contains(pid) && family.contains(parentOf(pid)))
                family << pid;
        }
    }
    family.removeFirst();
    return family;
}

bool engineLoaded()
{
    return procFile(QStringLiteral("self"), QStringLiteral("maps")).contains("libQt6WebEngineCore");
}

void printMemory(const QString &when)
{
    const QStringList helpers = helperProcesses();
    double helpersMb = 0;
    for (const QString &pid : helpers)
        helpersMb += residentMb(pid);
    out << QStringLiteral("memory %1  this process %2 MB, %3 helper processes %4 MB, engine loaded: %5\n")
               .arg(when, -26)
               .arg(residentMb(QStringLiteral("self")), 6, 'f', 1)
               .arg(helpers.size())
               .arg(helpersMb, 0, 'f', 1)
               .arg(engineLoaded() ? "yes" : "no")
        << Qt::flush;
}

// Waits for the browser's drawing surface to be painted, which the engine does with each frame it draws.
class PaintWatch final : public QObject
{
public:
    bool waitForPaint(QWidget *browser, int timeout)
    {
        m_browser = browser;
        QTimer::singleShot(timeout, &m_loop, [this] { m_loop.exit(1); });
        const bool painted = m_loop.exec() == 0;
        m_browser = nullptr;
        return painted;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_browser && watched != m_browser && watched->isWidgetType()
            && m_browser->isAncestorOf(static_cast<QWidget *>(watched)))
            QTimer::singleShot(0, &m_loop, [this] { m_loop.exit(0); });
        return false;
    }

private:
    QPointer<QWidget> m_browser;
    QEventLoop m_loop;
};

struct PreviewTime
{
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
    QSignalSpy loaded(pane, &PreviewPane::NavigateComplete2);
    PreviewTime time;
    if (!loaded.wait(60000))
        out << "  the page did not load\n";
    time.loaded = timer.nsecsElapsed() / 1e6;
    if (!watch.waitForPaint(pane->browserWidget(), 5000))
        out << "  no paint after the load\n";
    time.painted = timer.nsecsElapsed() / 1e6;
    return time;
}

void backToTheEditor(BenchFrame &bench)
{
    bench.frame.runCommand(FrameCommand::Preview);
    QCoreApplication::processEvents();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
    constexpr int Runs = 5;

    bench.frame.runCommand(FrameCommand::NewPage);
    QCoreApplication::processEvents();
    printMemory(QStringLiteral("before any preview"));

    printTimes(
        QStringLiteral("new blank page, first preview in the process"), { pressPreview(bench, watch) });
    printMemory(QStringLiteral("with one preview shown"));

    QList<PreviewTime> later;
    for (int run = 0; run < Runs; ++run) {
        bench.frame.runCommand(FrameCommand::NewPage);
        later << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("new blank page, a later window's first"), later);

    QList<PreviewTime> again;
    for (int run = 0; run < Runs; ++run) {
        backToTheEditor(bench);
        again << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("new blank page, again in the same window"), again);

    const QString bigPage = generatePage(1024 * 1024);
    newPageWithText(bench, bigPage);
    QList<PreviewTime> big { pressPreview(bench, watch) };
    for (int run = 1; run < Runs; ++run) {
        backToTheEditor(bench);
        big << pressPreview(bench, watch);
    }
    printTimes(QStringLiteral("1 MB page (written, loaded, painted)"), big);
    printMemory(QStringLiteral("with all these windows"));
    return 0;
}
