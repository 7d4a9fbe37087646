// Run on a real X server and a session bus of its own: a later launch reaches the running frame, which
// answers it to the window manager and the launcher in the desktop's startup-notification messages.
#include "desktopstart.h"
#include "frameservice.h"
#include "frametestbed.h"
#include "frmmdi.h"
#include "handover.h"
#include "launchactivation.h"
#include "privatesessionbus.h"
#include "startupnotification.h"

#include <QApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

// Test data cells travel through QMetaType, so a column of this type needs it to be known there.
Q_DECLARE_METATYPE(std::optional<quint32>)

namespace {

// Another client of the display, as the window manager and the launcher are: it hears what the frame
// sends to the root window.
class RootListener {
public:
    // Opens a second connection to the display, apart from Qt's own, and listens on the root
    // window of the first screen.
    RootListener()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Both masks are needed: activation requests are sent to the root window for clients that
        // chose substructure events, the startup messages for those that chose property changes.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // Each atom() call waits for a reply, which also flushes the buffered mask request. The
        // server has therefore begun to deliver events here before the constructor returns.
        m_activeWindow = atom("_NET_ACTIVE_WINDOW");
        m_infoBegin = atom("_NET_STARTUP_INFO_BEGIN");
        m_info = atom("_NET_STARTUP_INFO");
    }
    ~RootListener() { xcb_disconnect(m_connection); }

    // Takes in what has arrived; the startup messages are assembled piece by piece, as a launcher does.
    void listen()
    {
        // Polling does not wait and gives null when nothing is queued, so callers have to repeat
        // listen() until what they expect has come. Each event is allocated by xcb and freed at
        // the end of the loop.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The top bit marks an event that a client sent, as all of these are: 33 arrives as
            // 161. Without the mask the comparison would never match.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                // data32[0] tells what kind of sender asks, and data32[1] is the time of the
                // request.
                if (message->type == m_activeWindow)
                    activations << std::make_pair(message->window, message->data.data32[1]);
                if (message->type == m_infoBegin)
                    m_pending.clear();
                // The opening message carries text as well, so after clearing m_pending it is
                // handled like the pieces that follow.
                if (message->type == m_infoBegin || message->type == m_info) {
                    // A piece is always 20 bytes, and the first NUL ends the message. "remove:
                    // ID=launcher-2" has 21 characters: the first piece is full and has no NUL,
                    // and the second brings "2" and the NUL.
                    const QByteArray piece(reinterpret_cast<const char *>(message->data.data8), 20);
                    const qsizetype end = piece.indexOf('\0');
                    m_pending += end < 0 ? piece : piece.left(end);
                    if (end >= 0)
                        startupMessages << QString::fromUtf8(m_pending);
                }
            }
            std::free(event);
        }
    }

    QString startupIdOf(xcb_window_t window)
    {
        // The value has no NUL at its end, so its length comes from the reply. A failed request
        // gives null and a missing property gives length 0; both end as an empty string.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection,
            xcb_get_property(
                m_connection, false, window, atom("_NET_STARTUP_ID"), atom("UTF8_STRING"), 0, 1024),
            nullptr);
        const QString id = reply ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply))
                                 : QString();
        std::free(reply);
        return id;
    }

    // Window and time of each request, in order of arrival.
    QList<std::pair<xcb_window_t, quint32>> activations;
    QStringList startupMessages;

private:
    // The false argument creates an atom that does not exist yet, so the listener can know these
    // names before any other client has used them.
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply->atom;
        std::free(reply);
        return value;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_activeWindow;
    xcb_atom_t m_infoBegin;
    xcb_atom_t m_info;
    // Text of a message that has begun and whose NUL has not come yet; it is kept between calls of
    // listen().
    QByteArray m_pending;
};

} // namespace

class TestLaunchAnswer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void launchTimeFromTheId_data();
    void launchTimeFromTheId();
    void removeMessageInPieces_data();
    void removeMessageInPieces();
    void theRunningFrameAnswersALaterLaunch_data();
    void theRunningFrameAnswersALaterLaunch();
};

void TestLaunchAnswer::initTestCase()
{
    // The tests speak to an X server directly. A failure here keeps QTest from running any of the
    // others.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestLaunchAnswer::launchTimeFromTheId_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<std::optional<quint32>>("time");

    QTest::newRow("as GTK writes it")
        << "gnome-panel-1234-host-tagwright-0_TIME98765" << std::optional<quint32>(98765);
    QTest::newRow("as KDE writes it")
        << "host;1690000000;123456;4242_TIME4242" << std::optional<quint32>(4242);
    // X times have 32 bits. 4294967295 is the last that fits, and one more must give no time
    // instead of wrapping round to 0.
    QTest::newRow("the largest X time") << "id_TIME4294967295" << std::optional<quint32>(4294967295u);
    QTest::newRow("beyond an X time") << "id_TIME4294967296" << std::optional<quint32>();
    QTest::newRow("no time") << "launcher-7" << std::optional<quint32>();
    QTest::newRow("no number") << "id_TIME" << std::optional<quint32>();
}

void TestLaunchAnswer::launchTimeFromTheId()
{
    QFETCH(QString, startupId);
    QFETCH(std::optional<quint32>, time);
    QCOMPARE(StartupNotification::launchTime(startupId), time);
}

void TestLaunchAnswer::removeMessageInPieces_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QByteArray>("message");

    // The text has 19 bytes, and with its NUL it fills one piece of 20 exactly.
    QTest::newRow("one piece") << "id_TIME5" << QByteArray("remove: ID=id_TIME5");
    // The NUL that ends it needs a piece of its own.
    QTest::newRow("exactly one piece's length") << "123456789" << QByteArray("remove: ID=123456789");
    QTest::newRow("several pieces") << "host-1234-tagwright-0_TIME98765"
                                    << QByteArray("remove: ID=host-1234-tagwright-0_TIME98765");
    // The space calls for quotes around the id, and the quotes and the backslash inside it each
    // get a backslash in front.
    QTest::newRow("quoted where needed") << R"(a "b"\c d)" << QByteArray(R"(remove: ID="a \"b\"\\c d")");
    // Lengths count in UTF-8 bytes: the last letter is one character but two bytes.
    QTest::newRow("not ASCII") << QStringLiteral("caf\u00e9") << QByteArray("remove: ID=caf\xc3\xa9");
}

void TestLaunchAnswer::removeMessageInPieces()
{
    QFETCH(QString, startupId);
    QFETCH(QByteArray, message);
    const QByteArrayList pieces = StartupNotification::removePieces(startupId);
    // The division rounds down and the 1 leaves room for the NUL: 19 bytes give 19 / 20 + 1 = 1
    // piece, 20 give 2 and 42 give 3.
    QCOMPARE(pieces.size(), message.size() / StartupNotification::PieceSize + 1);
    for (const QByteArray &piece : pieces)
        QCOMPARE(piece.size(), StartupNotification::PieceSize);
    const QByteArray joined = pieces.join();
    QCOMPARE(joined.left(message.size() + 1), message + '\0');
    // Everything after the text has to be NUL, so the last piece is padded and carries no stray
    // bytes.
    QVERIFY(joined.mid(message.size()).count('\0') == joined.size() - message.size());
}

void TestLaunchAnswer::theRunningFrameAnswersALaterLaunch_data()
{
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QList<quint32>>("activationTimes");

    QTest::newRow("with the time of the launch") << "launcher-1_TIME1234" << QList<quint32> { 1234 };
    // Then the frame asks as it does for any start, at its own time.
    QTest::newRow("without a time") << "launcher-2" << QList<quint32>();
}

void TestLaunchAnswer::theRunningFrameAnswersALaterLaunch()
{
    QFETCH(QString, startupId);
    QFETCH(QList<quint32>, activationTimes);
    FrameTestBed bed;
    QVERIFY(QTest::qWaitForWindowExposed(bed.frame.get()));
    DesktopStart start({ QCoreApplication::applicationFilePath() }, {});
    QVERIFY(!start.exitCode());
    start.serve(bed.context, bed.frame.get());
    // Made after the frame is up and serving, so that messages from the frame's own start are not
    // counted among the answers.
    RootListener listener;

    // As a later start hands over, launched with the id.
    QVERIFY(handOverPages(
        QDBusConnection::sessionBus(), FrameService::nameForThisDisplay(), {}, 0, { {}, startupId }, 5000));
    const QString removal = QStringLiteral("remove: ID=") + startupId;
    // The comma makes every retry read the X events first, as nothing else drains this connection.
    // Between retries QTRY_VERIFY lets the frame's event loop run.
    QTRY_VERIFY((listener.listen(), listener.startupMessages.contains(removal)));
    QCOMPARE(listener.startupMessages, QStringList { removal });
    const auto window = xcb_window_t(bed.frame->winId());
    QCOMPARE(listener.startupIdOf(window), startupId);
    QList<quint32> times;
    // Only requests read by the time the removal was seen are in the list, so with a launch time
    // the activation has to be out no later than the removal.
    for (const auto &[activated, time] : std::as_const(listener.activations)) {
        QCOMPARE(activated, window);
        times << time;
    }
    QCOMPARE(times, activationTimes);
}

int main(int argc, char *argv[])
{
    // Written out instead of QTEST_MAIN because this has to run before the application object
    // exists. A returned code ends the process at once; without one the tests run here.
    if (const std::optional<int> exitCode = runOnPrivateSessionBus(argv))
        return *exitCode;
    QApplication app(argc, argv);
    TestLaunchAnswer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_launchanswer.moc"
