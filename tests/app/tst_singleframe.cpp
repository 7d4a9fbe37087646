/*
 * Checks how a program start deals with a frame that may already be running on the session bus: it
 * serves under the name, hands its pages over to the frame that has it, or stays alone when there
 * is no bus. The executable plays both sides. startFrame runs it again with a role and a name,
 * main sends that process into runAsOtherStart, and the tests read what it prints: first "ready",
 * then a line for each request. Tests set m_name before they start a frame, and cleanup ends that
 * process before the next test or row uses m_frame again.
 */
#include "filenames.h"
#include "frameservice.h"
#include "handover.h"
#include "launchactivation.h"
#include "privatesessionbus.h"
#include "singleframe.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

// The other side, run in a process of its own. "--serve NAME" answers under the name as a frame and
// prints each request as a line "token|startup id|line|path|path…"; "--hold-name NAME" holds the name without
// the door, as a frame does while it ends; "--hand-over NAME" is a later start with one page.
int runAsOtherStart(const QString &role, const QString &name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Runs before any FrameService exists, so a later start claims nothing itself. Its exit code
    // is the result: 0 when the pages were taken, 1 when not.
    if (role == QLatin1String("--hand-over"))
        return handOverPages(bus, name, { QStringLiteral("/pages/b.html") }, 0, {}, 5000) ? 0 : 1;
    FrameService service(bus);
    if (role == QLatin1String("--serve")) {
        // An exit without "ready" makes startFrame return false, so a name that can't be had fails
        // the test at its start.
        if (!service.publish(name, FrameService::Claim::IfFree))
            return 2;
        QObject::connect(&service, &FrameService::openRequested, &service,
            [](const QStringList &paths, int line, const LaunchActivation &activation) {
                // The three fixed fields come first and the paths last, so a request without paths
                // ends after the line number with no bar behind it, as in "token_9|id_TIME5|0".
                const QStringList request
                    = QStringList { activation.token, activation.startupId, QString::number(line) } + paths;
                // encodeFileName gives back the bytes of names that are no UTF-8. The flush
                // matters because output to a pipe is held in a buffer, and the waiting test would
                // not see the line.
                std::printf("%s\n", encodeFileName(request.join(u'|')).constData());
                std::fflush(stdout);
            });
    } else if (bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                   QDBusConnectionInterface::AllowReplacement)
        != QDBusConnectionInterface::ServiceRegistered) {
        // DontQueueService makes a held name fail here instead of waiting in line for it.
        // AllowReplacement lets a new start that asks for replacement take the name away.
        return 2;
    }
    // Printed after the name is held and the handler connected, so a test that has read this line
    // can send its request.
    std::printf("ready\n");
    std::fflush(stdout);
    // Nothing here quits the loop; the process serves until a signal ends it.
    return QCoreApplication::exec();
}

// Gives the unique bus name of the connection that holds the name. Comparing it with baseService()
// tells whether this process is the owner.
QString ownerOf(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->serviceOwner(name).value();
}

} // namespace

// A slot ending in _data supplies the rows for the slot named before it, and cleanup runs after
// each row, not just after each test.
class TestSingleFrame : public QObject {
    Q_OBJECT

private slots:
    void namesForDisplays_data();
    void namesForDisplays();
    void firstStartServes();
    void laterStartHandsItsPagesOver_data();
    void laterStartHandsItsPagesOver();
    void linesFromOtherCallersAreChecked_data();
    void linesFromOtherCallersAreChecked();
    void otherAddressesArePassedOnToBeReported();
    void anActionBringsTheFrameToTheFront();
    void aFrameThatIsGoneIsReplaced_data();
    void aFrameThatIsGoneIsReplaced();
    void withoutABusAStartIsAlone();
    void cleanup();

private:
    // A frame process in the given role, ready once this returns true.
    bool startFrame(const QString &role);
    // Rows of one test share a name, so the frame of the last row must be gone before the next one
    // claims it.
    QString m_name;
    // One process object for all tests; it can't be started again while its process is still
    // running.
    QProcess m_frame;
    // The frame's unique name on the bus.
    QString m_frameOwner;
};

bool TestSingleFrame::startFrame(const QString &role)
{
    m_frame.start(QCoreApplication::applicationFilePath(), { role, m_name });
    // A single read may bring part of a line, hence the loop. waitForReadyRead returns false after
    // 20 seconds or when the process has ended, which leaves the loop with no line to read.
    while (!m_frame.canReadLine() && m_frame.waitForReadyRead(20000)) { }
    // Takes "ready" out of the stream, so the next line a test reads is a request.
    const bool ready = m_frame.readLine() == "ready\n";
    // Kept from the start, so a test can show later that the name did not change hands.
    m_frameOwner = ownerOf(m_name);
    return ready;
}

void TestSingleFrame::cleanup()
{
    // A process that has ended reports 0 as its id, and kill with 0 would signal this test's own
    // process group, so the state is asked first. The "hung" row leaves the frame stopped, which
    // is why it is continued before it is killed.
    if (m_frame.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_frame.processId()), SIGCONT);
        m_frame.kill();
        // Waits for the end, so that m_frame can be started anew.
        m_frame.waitForFinished();
    }
}

void TestSingleFrame::namesForDisplays_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("name");

    QTest::newRow("X display") << "xcb"
                               << ":0"
                               << "org.tagwright.Tagwright.xcb_0";
    // The screen is cut off: ":0.0" and ":0" are one display and must give one name, or two frames
    // could run on it.
    QTest::newRow("the same with its screen") << "xcb"
                                              << ":0.0"
                                              << "org.tagwright.Tagwright.xcb_0";
    QTest::newRow("another X display") << "xcb"
                                       << ":1"
                                       << "org.tagwright.Tagwright.xcb_1";
    // The host stays and the screen goes: "localhost:10.0" becomes "localhost_10".
    QTest::newRow("a remote one") << "xcb"
                                  << "localhost:10.0"
                                  << "org.tagwright.Tagwright.xcb_localhost_10";
    // A hyphen turns into an underscore, so "wayland-0" ends the name as "wayland_0".
    QTest::newRow("Wayland") << "wayland"
                             << "wayland-0"
                             << "org.tagwright.Tagwright.wayland_wayland_0";
    QTest::newRow("no display") << "offscreen"
                                << ""
                                << "org.tagwright.Tagwright.offscreen";
}

void TestSingleFrame::namesForDisplays()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, name);
    QCOMPARE(FrameService::nameForDisplay(platform, display), name);
    // The bus takes it.
    FrameService service(QDBusConnection::sessionBus());
    // The service gives the name back when it goes out of scope, so the second row can claim the
    // same "xcb_0" again.
    QVERIFY(service.publish(name, FrameService::Claim::IfFree));
}

void TestSingleFrame::firstStartServes()
{
    m_name = QStringLiteral("org.tagwright.Tagwright.first");
    {
        // The inner scope destroys the service before the last check, which needs the name to be
        // free again.
        FrameService service(QDBusConnection::sessionBus());
        QCOMPARE(meetRunningFrame(service, m_name, { "/pages/a.html" }, 0, {}, 5000), FrameRole::Serving);
        QCOMPARE(ownerOf(m_name), QDBusConnection::sessionBus().baseService());
    }
    // A frame that has closed leaves the name to the next start at once.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(m_name).value());
}

void TestSingleFrame::laterStartHandsItsPagesOver_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("startupId");
    // The line the running frame should report, kept apart from the one sent.
    QTest::addColumn<int>("lineTaken");

    QTest::newRow("one page") << QStringList { "/pages/a.html" } << 0 << QString() << QString() << 0;
    // The space, "#" and "%20" are part of the file name. Unescaped in an address, "#" would start
    // a fragment and "%20" would arrive as a space.
    QTest::newRow("names that need escaping, in order")
        << QStringList { "/pages/b c#1%20.htm", QStringLiteral("/pages/caf\u00e9.html"), "/pages/a.html" }
        << 0 << QString() << QString() << 0;
    // The name holds the lone byte E9 as well as the written characters "%E9"; the two must still
    // differ on arrival.
    QTest::newRow("a name that is no UTF-8")
        << QStringList { decodeFileName("/pages/caf\xE9 %E9.html") } << 0 << QString() << QString() << 0;
    QTest::newRow("with the caret's line")
        << QStringList { "/pages/a.html", "/pages/b.html" } << 40 << QString() << QString() << 40;
    QTest::newRow("with the desktop's token")
        << QStringList { "/pages/a.html" } << 0 << QStringLiteral("token_42") << QString() << 0;
    QTest::newRow("with an X11 launch's id and a line")
        << QStringList { "/pages/a.html" } << 7 << QString()
        << QStringLiteral("launcher-12-host-tagwright-0_TIME3456") << 7;
    QTest::newRow("no pages: only to the front")
        << QStringList() << 0 << QStringLiteral("token_7") << QString() << 0;
    QTest::newRow("no pages, from an X11 launch")
        << QStringList() << 0 << QString() << QStringLiteral("id_TIME7") << 0;
}

void TestSingleFrame::laterStartHandsItsPagesOver()
{
    QFETCH(QStringList, paths);
    QFETCH(int, line);
    QFETCH(QString, token);
    QFETCH(QString, startupId);
    QFETCH(int, lineTaken);
    m_name = QStringLiteral("org.tagwright.Tagwright.handover");
    QVERIFY(startFrame(QStringLiteral("--serve")));

    FrameService service(QDBusConnection::sessionBus());
    // This process is the later start; the frame in the other process holds the name and must take
    // the request.
    QCOMPARE(
        meetRunningFrame(service, m_name, paths, line, { token, startupId }, 5000), FrameRole::HandedOver);
    QTRY_VERIFY(m_frame.canReadLine());
    // chopped(1) drops the line end. The expected text is joined and encoded just as the serving
    // process does it.
    QCOMPARE(m_frame.readLine().chopped(1),
        encodeFileName((QStringList { token, startupId, QString::number(lineTaken) } + paths).join(u'|')));
    // The name stays with the running frame.
    QCOMPARE(ownerOf(m_name), m_frameOwner);
}

void TestSingleFrame::linesFromOtherCallersAreChecked_data()
{
    // A QVariant, so that each row also picks the type that goes over the bus: int, unsigned or
    // string.
    QTest::addColumn<QVariant>("line");
    QTest::addColumn<QByteArray>("request");

    QTest::newRow("a number") << QVariant(12) << QByteArray("||12|/pages/a.html\n");
    QTest::newRow("unsigned, as gdbus may send it") << QVariant(12u) << QByteArray("||12|/pages/a.html\n");
    QTest::newRow("below 1: the top") << QVariant(-4) << QByteArray("||0|/pages/a.html\n");
    QTest::newRow("no number: the top") << QVariant("x") << QByteArray("||0|/pages/a.html\n");
}

void TestSingleFrame::linesFromOtherCallersAreChecked()
{
    QFETCH(QVariant, line);
    QFETCH(QByteArray, request);
    m_name = QStringLiteral("org.tagwright.Tagwright.lines");
    QVERIFY(startFrame(QStringLiteral("--serve")));
    // The message is built by hand instead of through handOverPages, since other programs can send
    // values that a start of this one would not.
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_name, FrameService::ObjectPath, FrameService::Interface, QStringLiteral("Open"));
    call << QStringList { "file:///pages/a.html" } << QVariantMap { { FrameService::LineKey, line } };
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(m_frame.canReadLine());
    QCOMPARE(m_frame.readLine(), request);
}

void TestSingleFrame::otherAddressesArePassedOnToBeReported()
{
    m_name = QStringLiteral("org.tagwright.Tagwright.addresses");
    QVERIFY(startFrame(QStringLiteral("--serve")));
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_name, FrameService::ObjectPath, FrameService::Interface, QStringLiteral("Open"));
    call << QStringList { "https://example.org/a.html", "file:///pages/b.html" } << QVariantMap();
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(m_frame.canReadLine());
    // The file address arrives as a plain path, the web address unchanged, and their order stays.
    // With no line in the map the request says 0.
    QCOMPARE(m_frame.readLine(), QByteArray("||0|https://example.org/a.html|/pages/b.html\n"));
}

void TestSingleFrame::anActionBringsTheFrameToTheFront()
{
    m_name = QStringLiteral("org.tagwright.Tagwright.action");
    QVERIFY(startFrame(QStringLiteral("--serve")));
    // As a launcher calls it, with the desktop's names for the launch's token and id.
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_name, FrameService::ObjectPath, FrameService::Interface, QStringLiteral("ActivateAction"));
    const QVariantMap platformData { { "activation-token", "token_9" },
        { "desktop-startup-id", "id_TIME5" } };
    // Neither the action's name nor its parameter shows up in the request; just the token and the
    // startup id are taken from the platform data.
    call << QStringLiteral("new-window") << QVariantList { QStringLiteral("ignored") } << platformData;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(m_frame.canReadLine());
    QCOMPARE(m_frame.readLine(), QByteArray("token_9|id_TIME5|0\n"));
}

void TestSingleFrame::aFrameThatIsGoneIsReplaced_data()
{
    QTest::addColumn<QString>("role");
    // The signal sent to the frame once it is ready; 0 sends none.
    QTest::addColumn<int>("signal");

    QTest::newRow("killed") << "--serve" << SIGKILL;
    // A stopped process keeps its connection and its name but can't answer, so the new start has
    // to give up waiting and take the name over.
    QTest::newRow("hung") << "--serve" << SIGSTOP;
    QTest::newRow("ending: the name without the door") << "--hold-name" << 0;
}

void TestSingleFrame::aFrameThatIsGoneIsReplaced()
{
    QFETCH(QString, role);
    QFETCH(int, signal);
    m_name = QStringLiteral("org.tagwright.Tagwright.gone");
    QVERIFY(startFrame(role));
    if (signal)
        ::kill(pid_t(m_frame.processId()), signal);
    // Waits for the killed process alone, because a stopped one would not finish.
    if (signal == SIGKILL)
        QVERIFY(m_frame.waitForFinished());

    FrameService service(QDBusConnection::sessionBus());
    QCOMPARE(meetRunningFrame(service, m_name, { "/pages/a.html" }, 0, {}, 500), FrameRole::Serving);
    // The name must have moved to this process, even where the old holder is still there.
    QCOMPARE(ownerOf(m_name), QDBusConnection::sessionBus().baseService());

    // A later start now reaches this frame.
    QSignalSpy opened(&service, &FrameService::openRequested);
    QProcess later;
    later.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--hand-over"), m_name });
    // This process has to answer the later start, so it waits while running its event loop. A
    // blocking wait on the process would leave the request unanswered.
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    QCOMPARE(opened.at(0).at(0).toStringList(), QStringList { "/pages/b.html" });
    QTRY_COMPARE_WITH_TIMEOUT(later.state(), QProcess::NotRunning, 20000);
    // 0 means handOverPages succeeded, so the later start also got its answer.
    QCOMPARE(later.exitCode(), 0);
}

void TestSingleFrame::withoutABusAStartIsAlone()
{
    // No socket exists at that path, so the connection object is there but not connected.
    const QDBusConnection none
        = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    FrameService service(none);
    QCOMPARE(meetRunningFrame(
                 service, QStringLiteral("org.tagwright.Tagwright.none"), { "/pages/a.html" }, 0, {}, 500),
        FrameRole::Alone);
}

int main(int argc, char *argv[])
{
    // Comes before anything touches the session bus, because Qt connects to it once per process
    // and keeps that connection. A value means this process is done and passes it on as its exit
    // code.
    if (const std::optional<int> exitCode = runOnPrivateSessionBus(argv))
        return *exitCode;
    QCoreApplication app(argc, argv);
    // Two arguments are a role and a name, the form in which the tests start this executable
    // again.
    if (argc == 3)
        return runAsOtherStart(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    TestSingleFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleframe.moc"
