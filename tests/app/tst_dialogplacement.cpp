/*
 * Opens dialogs over a frame from FrameTestBed and measures where they land, after checking the
 * centring sum itself on plain numbers. The frame is first moved into a corner, so that a dialog
 * centred on the screen can be told from one placed over the frame. Modal dialogs block the code
 * that opens them, so a timer queued beforehand does the measuring and closing from inside the
 * dialog's event loop.
 */
#include "documentcommands.h"
#include "frametestbed.h"
#include "frmexit.h"
#include "frmfind.h"
#include "frmmdi.h"
#include "frmstartup.h"
#include "frmtable.h"
#include "screencentring.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using Opening = std::function<void(FrameTestBed &)>;
// Lets a test table hold a function, as its cells are stored by meta type.
Q_DECLARE_METATYPE(Opening)

// Where the frame's dialogs appear: those meant to be centred in the middle of the frame's screen, wherever
// the frame is, the others over the frame as the platform places them.
class TestDialogPlacement : public QObject {
    Q_OBJECT

private slots:
    void centredPosition_data();
    void centredPosition();
    void modalDialogs_data();
    void modalDialogs();
    void findDialogIsCentredEachTimeItShows();
};

namespace {

// The frame restored and in a corner of its screen, so that its middle is not the screen's.
void moveToCorner(FrameTestBed &bed)
{
    // Restored first, so that the geometry set next is that of a normal window.
    bed.frame->showNormal();
    bed.frame->setGeometry(
        QRect(bed.frame->screen()->availableGeometry().topLeft(), bed.frame->minimumSize()));
}

QPoint screenMiddle(const FrameTestBed &bed)
{
    return bed.frame->screen()->availableGeometry().center();
}

bool near(const QPoint &a, const QPoint &b)
{
    // Allows a pixel each way, as halving odd sizes rounds: the centre of a QRect 1280 wide from 0
    // is 639.
    return (a - b).manhattanLength() <= 2;
}

} // namespace

void TestDialogPlacement::centredPosition_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("whole screen") << QSize(200, 100) << QRect(0, 0, 1280, 800) << QPoint(540, 350);
    QTest::newRow("a second screen to the right")
        << QSize(200, 100) << QRect(1280, 0, 1920, 1080) << QPoint(2140, 490);
    // Odd sizes round down: (1280 - 201) / 2 = 539.5 gives 539, and 30 + (770 - 101) / 2 = 364.5
    // gives 364.
    QTest::newRow("under a top panel") << QSize(201, 101) << QRect(0, 30, 1280, 770) << QPoint(539, 364);
    // The place is not held inside the area: (800 - 900) / 2 = -50, so the excess is shared by
    // both sides.
    QTest::newRow("larger than the area") << QSize(900, 700) << QRect(0, 0, 800, 600) << QPoint(-50, -50);
}

void TestDialogPlacement::centredPosition()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(ScreenCentring::centredPosition(outer, area), place);
}

void TestDialogPlacement::modalDialogs_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<bool>("centred");
    QTest::newRow("one placed by the platform")
        << Opening([](FrameTestBed &bed) { frmtable(bed.frame.get()).Gettabledata(); }) << false;
    QTest::newRow("Options") << Opening([](FrameTestBed &bed) { bed.frame->Toolbar_ButtonClick("Options"); })
                             << true;
    QTest::newRow("Open") << Opening([](FrameTestBed &bed) {
        bed.frame->runCommand(FrameCommand::OpenDialog);
    }) << true;
    QTest::newRow("New") << Opening([](FrameTestBed &bed) { bed.frame->runCommand(FrameCommand::NewDialog); })
                         << true;
    // The commands are a local of the lambda and so outlive the dialog, which exec keeps running
    // until it is closed.
    QTest::newRow("exit wizard") << Opening([](FrameTestBed &bed) {
        DocumentCommands commands(bed.context);
        frmExit(bed.context, commands, {}, bed.frame.get()).exec();
    }) << true;
    QTest::newRow("start-up screen") << Opening([](FrameTestBed &bed) {
        frmStartUp(bed.context, bed.frame.get()).exec();
    }) << true;
}

void TestDialogPlacement::modalDialogs()
{
    QFETCH(Opening, open);
    QFETCH(bool, centred);
    FrameTestBed bed;
    moveToCorner(bed);
    QPoint middle;
    QString shown;
    // Must be queued before the dialog opens, since open returns only once the dialog is closed.
    QTimer::singleShot(0, bed.frame.get(), [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        // Leaves just the lambda on failure; shown then stays empty and the check after open fails
        // too.
        QVERIFY(dialog);
        shown = dialog->objectName();
        middle = dialog->frameGeometry().center();
        dialog->close();
    });
    open(bed);
    QVERIFY(!shown.isEmpty());
    // The others are left to the platform, which puts them over the frame.
    QVERIFY2(near(middle, screenMiddle(bed)) == centred,
        qPrintable(QStringLiteral("%1 at %2,%3").arg(shown).arg(middle.x()).arg(middle.y())));
}

void TestDialogPlacement::findDialogIsCentredEachTimeItShows()
{
    FrameTestBed bed;
    bed.newBlankPage();
    moveToCorner(bed);
    bed.frame->runCommand(FrameCommand::Find);
    auto *find = bed.frame->findChild<frmFind *>();
    QVERIFY(find);
    QVERIFY(near(find->frameGeometry().center(), screenMiddle(bed)));
    // Moved away before hiding, so a dialog that merely came back where it was last would fail the
    // second check.
    find->move(0, 0);
    find->hide();
    bed.frame->runCommand(FrameCommand::Find);
    QVERIFY(find->isVisible());
    QVERIFY(near(find->frameGeometry().center(), screenMiddle(bed)));
}

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
