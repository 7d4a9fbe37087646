#include "desktopstart.h"
#include "filesystemobject.h"
#include "frameservice.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "privatesessionbus.h"
#include "recentlist.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A frame started from the build takes a while, under the sanitizers most.
constexpr int Slow = 60000;

// A copy of the program in a folder of its own, which is then its program folder, as for a copy in a build
// tree: its recent list tells which pages that copy opened.
struct ProgramCopy {
    explicit ProgramCopy(const QString &folder)
        : programFolder(folder)
        , path(QDir(folder).filePath(QStringLiteral("tagwright")))
    {
        QDir().mkpath(folder);
        QFile::copy(QStringLiteral(TAGWRIGHT_PROGRAM), path);
        QFile(QDir(folder).filePath(QStringLiteral("CMakeCache.txt"))).open(QIODevice::WriteOnly);
    }

    // Oldest first.
    QStringList opened() const
    {
        QStringList paths;
        for (const RecentEntry &entry : RecentList(fileSystem, programFolder).entries())
            paths.prepend(entry.folder + entry.name);
        return paths;
    }

    FileSystemObject fileSystem;
    QString programFolder;
    QString path;
};

// The process that owns the frame's name on this test's bus, or 0.
qint64 ownerProcess()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    const QString name = FrameService::nameForThisDisplay();
    return bus->isServiceRegistered(name).value() ? qint64(bus->servicePid(name).value()) : 0;
}

} // namespace

class TestDesktopStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void laterStartOpensItsPagesInTheRunningFrame();
    void laterStartsLineGoesToTheRunningFrame();
    void newInstanceMakesAFrameOfItsOwn();
    void startAfterTheFrameIsGoneMakesItsOwn();
    void withoutASessionBusAStartMakesItsOwnFrame();
    void answersNeedNoDisplay_data();
    void answersNeedNoDisplay();

private:
    // Starts the copy in the pages' folder; a frame runs until this test ends it.
    QProcess *launch(const ProgramCopy &copy, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    QString page(const QString &name) const { return m_pages.filePath(name); }

    QTemporaryDir m_pages;
    QTemporaryDir m_programs;
    QList<QProcess *> m_started;
};

void TestDesktopStart::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    for (const char *name : { "a.html", "b.html", "c.htm" })
        writeBytes(page(name), QByteArray("<p>") + name + "</p>");
    QVERIFY(QDir(m_pages.path()).mkdir(QStringLiteral("sub")));
}

void TestDesktopStart::cleanup()
{
    for (QProcess *process : std::as_const(m_started)) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
    m_started.clear();
    QTRY_COMPARE(ownerProcess(), 0);
}

QProcess *TestDesktopStart::launch(
    const ProgramCopy &copy, const QStringList &arguments, const QProcessEnvironment &environment)
{
    auto *process = new QProcess;
    m_started << process;
    // The copies keep their data, caches and recovery files in the test's own folders, never the user's.
    QProcessEnvironment isolated = environment;
    for (const char *variable : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        isolated.insert(QString::fromLatin1(variable), m_programs.filePath(QString::fromLatin1(variable)));
    process->setProcessEnvironment(isolated);
    process->setWorkingDirectory(m_pages.path());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(copy.path, arguments);
    return process;
}

void TestDesktopStart::laterStartOpensItsPagesInTheRunningFrame()
{
    const ProgramCopy first(m_programs.filePath(QStringLiteral("later/first")));
    const ProgramCopy second(m_programs.filePath(QStringLiteral("later/second")));
    QProcess *frame = launch(first, { page("a.html") });
    QTRY_COMPARE_WITH_TIMEOUT(first.opened(), QStringList { page("a.html") }, Slow);
    QTRY_COMPARE_WITH_TIMEOUT(ownerProcess(), frame->processId(), Slow);

    // As from another terminal, with names relative to where it starts.
    QProcess *later = launch(second, { "b.html", "sub/../c.htm" });
    QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, Slow);
    QCOMPARE(later->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        first.opened(), QStringList({ page("a.html"), page("b.html"), page("c.htm") }), Slow);
    QVERIFY(second.opened().isEmpty());
    QCOMPARE(frame->state(), QProcess::Running);
}

void TestDesktopStart::laterStartsLineGoesToTheRunningFrame()
{
    // The running frame is this test's own, so that its caret can be seen.
    FrameTestBed bed;
    DesktopStart running({ QCoreApplication::applicationFilePath() }, {});
    QVERIFY(!running.exitCode());
    running.serve(bed.context, bed.frame.get());
    writeBytes(page("lines.html"), "one\r\ntwo\nthree");

    const ProgramCopy later(m_programs.filePath(QStringLiteral("line")));
    QProcess *start = launch(later, { "--line", "3", "a.html", "lines.html" });
    QTRY_COMPARE_WITH_TIMEOUT(start->state(), QProcess::NotRunning, Slow);
    QCOMPARE(start->exitCode(), 0);
    QTRY_COMPARE(bed.frame->documentArea()->subWindowList().size(), 2);
    frmMain *last = bed.frame->activeDocumentWindow();
    QVERIFY(last);
    QCOMPARE(last->SavedBeforePath(), page("lines.html"));
    QCOMPARE(last->editor()->SelStart(), 8);
}

void TestDesktopStart::newInstanceMakesAFrameOfItsOwn()
{
    const ProgramCopy first(m_programs.filePath(QStringLiteral("new/first")));
    const ProgramCopy second(m_programs.filePath(QStringLiteral("new/second")));
    QProcess *frame = launch(first, { "a.html" });
    QTRY_COMPARE_WITH_TIMEOUT(ownerProcess(), frame->processId(), Slow);

    QProcess *own = launch(second, { "--new-instance", "b.html" });
    QTRY_COMPARE_WITH_TIMEOUT(second.opened(), QStringList { page("b.html") }, Slow);
    QCOMPARE(own->state(), QProcess::Running);
    // The first frame takes its bus name before it opens its own page.
    QTRY_COMPARE_WITH_TIMEOUT(first.opened(), QStringList { page("a.html") }, Slow);
    // Later starts still go to the first frame.
    QCOMPARE(ownerProcess(), frame->processId());
}

void TestDesktopStart::startAfterTheFrameIsGoneMakesItsOwn()
{
    const ProgramCopy first(m_programs.filePath(QStringLiteral("gone/first")));
    const ProgramCopy second(m_programs.filePath(QStringLiteral("gone/second")));
    QProcess *frame = launch(first, { "a.html" });
    QTRY_COMPARE_WITH_TIMEOUT(ownerProcess(), frame->processId(), Slow);
    frame->kill();
    QVERIFY(frame->waitForFinished());

    QProcess *next = launch(second, { "b.html" });
    QTRY_COMPARE_WITH_TIMEOUT(second.opened(), QStringList { page("b.html") }, Slow);
    QTRY_COMPARE_WITH_TIMEOUT(ownerProcess(), next->processId(), Slow);
    // The start after it reaches the new frame.
    QProcess *later = launch(first, { "c.htm" });
    QTRY_COMPARE_WITH_TIMEOUT(later->state(), QProcess::NotRunning, Slow);
    QCOMPARE(later->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(second.opened(), QStringList({ page("b.html"), page("c.htm") }), Slow);
}

void TestDesktopStart::withoutASessionBusAStartMakesItsOwnFrame()
{
    const ProgramCopy first(m_programs.filePath(QStringLiteral("nobus/first")));
    const ProgramCopy second(m_programs.filePath(QStringLiteral("nobus/second")));
    QProcess *frame = launch(first, { "a.html" });
    QTRY_COMPARE_WITH_TIMEOUT(ownerProcess(), frame->processId(), Slow);

    // No bus address, nor a display or runtime folder through which one could be found or started.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess *alone = launch(second, { "b.html" }, environment);
    QTRY_COMPARE_WITH_TIMEOUT(second.opened(), QStringList { page("b.html") }, Slow);
    QCOMPARE(alone->state(), QProcess::Running);
    // The first frame takes its bus name before it opens its own page.
    QTRY_COMPARE_WITH_TIMEOUT(first.opened(), QStringList { page("a.html") }, Slow);
}

void TestDesktopStart::answersNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("--version") << QStringList { "--version" } << 0
                               << QStringLiteral("Tagwright " TAGWRIGHT_VERSION "\n");
    QTest::newRow("--help") << QStringList { "a.html", "--help" } << 0 << QStringLiteral("--new-instance");
    QTest::newRow("an unknown option, on standard error")
        << QStringList { "--bogus", "a.html" } << 1 << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("a line that is no number") << QStringList { "--line", "x",
        "a.html" } << 1 << QStringLiteral("The line must be a number from 1 on, not 'x'.");
    QTest::newRow("a mistake beside the toolkit's options") << QStringList { "-reverse", "--bogus", "-style",
        "fusion" } << 1 << QStringLiteral("Unknown option 'bogus'.");
}

void TestDesktopStart::answersNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const ProgramCopy copy(m_programs.filePath(QStringLiteral("answers")));
    const auto answer = [&](const QString &platform) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (platform.isEmpty())
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(copy.path, arguments);
        if (!start.waitForFinished(Slow) || start.exitStatus() != QProcess::NormalExit)
            return qMakePair(-1, QString::fromLocal8Bit(start.readAllStandardError()));
        return qMakePair(start.exitCode(),
            QString::fromLocal8Bit(
                start.exitCode() == 0 ? start.readAllStandardOutput() : start.readAllStandardError()));
    };
    // No display and no platform named: the toolkit would end the program, were it reached.
    const auto [code, printed] = answer(QString());
    QCOMPARE(code, exitCode);
    QVERIFY2(printed.contains(output), qPrintable(printed));
    // The same answer as where the toolkit has a display.
    QCOMPARE(answer(QStringLiteral("offscreen")), qMakePair(code, printed));
    QVERIFY(copy.opened().isEmpty());
}

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = runOnPrivateSessionBus(argv))
        return *exitCode;
    QApplication app(argc, argv);
    TestDesktopStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopstart.moc"
