/*
 * Checks how document windows are placed in the frame and how the GoTo Window dialog moves between
 * them. The first tests feed rows of rectangles to the free geometry functions, without any
 * window. The later ones build a FrameTestBed, open pages, run the frame's commands and read back
 * the sub windows, partly measured against those same functions. The dialog is modal, so its tests
 * go through goToWindow, which works it from a timer while the command is still running.
 */
#include "arrangementgeometry.h"
#include "frametestbed.h"
#include "frmfind.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmwindows.h"
#include "menuitems.h"
#include "richtextbox.h"

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Needed for the arrangement to be a column type in the data tables.
Q_DECLARE_METATYPE(WindowArrangement)

namespace {

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Runs GoTo Window from the frame; the step works the dialog while it is open.
bool goToWindow(FrameTestBed &bed, const std::function<void(frmWindows &)> &step)
{
    bool worked = false;
    // The command below blocks while the dialog is open, so the step is queued first and runs from
    // the dialog's own event loop. The step has to close the dialog, or the command would not
    // return.
    QTimer::singleShot(0, bed.frame.get(), [&] {
        // If some other modal widget is up, or none, the step is left out and worked stays false.
        if (auto *dialog = qobject_cast<frmWindows *>(QApplication::activeModalWidget())) {
            step(*dialog);
            worked = true;
        }
    });
    bed.frame->runCommand(FrameCommand::GoToWindow);
    // True needs both: the step ran and the dialog has closed.
    return worked && !QApplication::activeModalWidget();
}

// Activates through the area directly, without the dialog that the tests are about.
void activate(frmMain *window)
{
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    subWindow->mdiArea()->setActiveSubWindow(subWindow);
}

// The document window is the content of a QMdiSubWindow; position, minimized and maximized state
// belong to that outer window.
QMdiSubWindow *subWindowOf(frmMain *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

// Sub windows are children of the viewport, so this rectangle and their geometry() use the same
// coordinates.
QRect areaRect(FrameTestBed &bed)
{
    return bed.frame->documentArea()->viewport()->rect();
}

QList<QRect> subWindowGeometries(QMdiArea *area)
{
    QList<QRect> rects;
    // Creation order stays the same when another window is activated, so results can be compared
    // by index before and after a command.
    for (const QMdiSubWindow *subWindow : area->subWindowList(QMdiArea::CreationOrder))
        rects << subWindow->geometry();
    return rects;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void arrangementGeometry_data();
    void arrangementGeometry();
    void newWindowGeometry_data();
    void newWindowGeometry();
    void fittedInto_data();
    void fittedInto();
    void areaAboveMinimized_data();
    void areaAboveMinimized();
    void restoredWindowsLieWholeInside();
    void newWindowAfterCascadeLiesWholeInside();
    void restoredIntoASmallerArea();
    void tilesLeaveTheMinimizedRowFree_data();
    void tilesLeaveTheMinimizedRowFree();
    void bothMenusArrangeAlike_data();
    void bothMenusArrangeAlike();
    void goToWithoutWindowsSaysSo();
    void listsCaptionsInLoadOrder();
    void repeatedCaptionGoesToTheFirst();
    void nothingSelectedGoesToPositionOne();
    void findLoadedBesidesTheFrame();
    void cancelLeavesTheActiveWindow();
    void goToMinimizedRestoresIt();
    void goToWindowShowingItsPreview();
};

void TestWindows::arrangementGeometry_data()
{
    QTest::addColumn<WindowArrangement>("arrangement");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRect>>("rects");

    // The area does not start at 0, 0, so a result that forgets its origin is noticed.
    const QRect area(10, 20, 900, 600);
    QTest::newRow("stacked") << WindowArrangement::TileHorizontally << area << 3
                             << QList<QRect> { { 10, 20, 900, 200 }, { 10, 220, 900, 200 },
                                    { 10, 420, 900, 200 } };
    QTest::newRow("side by side") << WindowArrangement::TileVertically << area << 3
                                  << QList<QRect> { { 10, 20, 300, 600 }, { 310, 20, 300, 600 },
                                         { 610, 20, 300, 600 } };
    // 100 pixels for three windows give 33, 33 and 34: the tiles touch and the last ends exactly
    // at the edge.
    QTest::newRow("remainder spread")
        << WindowArrangement::TileVertically << QRect(0, 0, 100, 50) << 3
        << QList<QRect> { { 0, 0, 33, 50 }, { 33, 0, 33, 50 }, { 66, 0, 34, 50 } };
    // A cascaded window has three quarters of the area's size, 675 of 900 and 450 of 600, and each
    // one lies 25 further right and down.
    QTest::newRow("cascade") << WindowArrangement::Cascade << area << 3
                             << QList<QRect> { { 10, 20, 675, 450 }, { 35, 45, 675, 450 },
                                    { 60, 70, 675, 450 } };
    // 150 pixels of room below a window: six steps of 25 fit, the seventh window starts again.
    QTest::newRow("cascade starts again")
        << WindowArrangement::Cascade << area << 8
        << QList<QRect> { { 10, 20, 675, 450 }, { 35, 45, 675, 450 }, { 60, 70, 675, 450 },
               { 85, 95, 675, 450 }, { 110, 120, 675, 450 }, { 135, 145, 675, 450 }, { 160, 170, 675, 450 },
               { 10, 20, 675, 450 } };
    // A single window fills the area whole.
    QTest::newRow("one window") << WindowArrangement::TileHorizontally << area << 1 << QList<QRect> { area };
    QTest::newRow("no window") << WindowArrangement::TileVertically << area << 0 << QList<QRect>();
}

void TestWindows::arrangementGeometry()
{
    QFETCH(WindowArrangement, arrangement);
    QFETCH(QRect, area);
    QFETCH(int, count);
    QFETCH(QList<QRect>, rects);
    // The leading colons pick the free function, as the test slot has the same name. The step of
    // 25 goes to the tiling rows too and does not change their results.
    QCOMPARE(::arrangementGeometry(arrangement, area, count, 25), rects);
}

void TestWindows::newWindowGeometry_data()
{
    QTest::addColumn<QList<QRect>>("others");
    QTest::addColumn<QRect>("place");

    // In a 900 x 600 area a cascade window is 675 x 450, which leaves six steps of 25 below it.
    QTest::newRow("alone") << QList<QRect>() << QRect(10, 20, 675, 450);
    QTest::newRow("after one") << QList<QRect> { { 10, 20, 675, 450 } } << QRect(35, 45, 675, 450);
    // The place at 35, 45 is free between the two windows and gets filled first. The window at 60,
    // 70 has another size, but its corner lies on a cascade place.
    QTest::newRow("into a gap") << QList<QRect> { { 10, 20, 675, 450 }, { 60, 70, 300, 300 } }
                                << QRect(35, 45, 675, 450);
    // Neither corner lies on a cascade place, so these windows hold none and the first place is
    // still free.
    QTest::newRow("others elsewhere")
        << QList<QRect> { { 640, 456, 640, 456 }, { 400, 0, 10, 10 } } << QRect(10, 20, 675, 450);
    QList<QRect> full;
    // Fills all seven places, from 10, 20 to 160, 170. The last reaches down to 170 + 450 = 620,
    // the lower edge of the area.
    for (int i = 0; i < 7; ++i)
        full << QRect(10 + 25 * i, 20 + 25 * i, 675, 450);
    // With one window on each place the choice falls back to the first.
    QTest::newRow("every place held") << full << QRect(10, 20, 675, 450);
    // Now the first place holds two windows and the others one each, so the next place, 35, 45, is
    // the one expected.
    full << QRect(10, 20, 675, 450);
    QTest::newRow("every place held, one twice") << full << QRect(35, 45, 675, 450);
}

void TestWindows::newWindowGeometry()
{
    QFETCH(QList<QRect>, others);
    QFETCH(QRect, place);
    const QRect area(10, 20, 900, 600);
    const QRect rect = ::newWindowGeometry(area, others, 25);
    QCOMPARE(rect, place);
    // Whatever the other windows are, the new one must not stick out of the area.
    QVERIFY(area.contains(rect));
}

void TestWindows::fittedInto_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("fitted");

    QTest::newRow("inside") << QRect(100, 100, 200, 100) << QRect(100, 100, 200, 100);
    // The size is kept and the window moved back: 960 - 640 = 320 across and 684 - 456 = 228 down.
    QTest::newRow("out on the right and below") << QRect(640, 456, 640, 456) << QRect(320, 228, 640, 456);
    QTest::newRow("out on the left and above") << QRect(-50, -10, 200, 100) << QRect(0, 0, 200, 100);
    // Too large both ways, so it is cut to the area's size and starts at its corner.
    QTest::newRow("larger than the area") << QRect(30, 40, 2000, 1000) << QRect(0, 0, 960, 684);
    // Width and height are treated apart: the width is cut to 960 and starts at 0, while the top
    // at 10 and the height of 300 stay.
    QTest::newRow("wider only") << QRect(853, 10, 1280, 300) << QRect(0, 10, 960, 300);
}

void TestWindows::fittedInto()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, fitted);
    QCOMPARE(::fittedInto(rect, QRect(0, 0, 960, 684)), fitted);
}

void TestWindows::areaAboveMinimized_data()
{
    QTest::addColumn<QList<QRect>>("minimized");
    QTest::addColumn<QRect>("free");

    const QRect area(0, 0, 960, 684);
    QTest::newRow("none") << QList<QRect>() << area;
    // The title bars start at 654 and end at 684, the lower edge, which leaves the 654 pixels
    // above them.
    QTest::newRow("one row") << QList<QRect> { { 0, 654, 160, 30 }, { 160, 654, 160, 30 } }
                             << QRect(0, 0, 960, 654);
    // The highest title bar decides: with a second row at 624 the free part ends there.
    QTest::newRow("two rows") << QList<QRect> { { 0, 654, 160, 30 }, { 0, 624, 160, 30 } }
                              << QRect(0, 0, 960, 624);
    // A title bar at 700 lies below the area's edge at 684 and takes nothing from it.
    QTest::newRow("out of the area") << QList<QRect> { { 0, 700, 160, 30 } } << area;
    // A title bar at the very top would leave no height at all; the whole area is given back then,
    // not an empty one.
    QTest::newRow("filling it") << QList<QRect> { { 0, 0, 160, 30 } } << area;
}

void TestWindows::areaAboveMinimized()
{
    QFETCH(QList<QRect>, minimized);
    QFETCH(QRect, free);
    QCOMPARE(::areaAboveMinimized(QRect(0, 0, 960, 684), minimized), free);
}

void TestWindows::restoredWindowsLieWholeInside()
{
    FrameTestBed bed;
    QList<frmMain *> windows;
    for (const char *caption : { "one.htm", "two.htm", "three.htm", "four.htm", "five.htm" })
        windows << bed.openPage("<p></p>", caption);
    const QRect area = areaRect(bed);
    // Only the window in front is maximized; the others show as they are whenever it is restored.
    QMdiSubWindow *front = subWindowOf(windows.last());
    // A page opened into a new frame comes up maximized, which hides the place it was given until
    // showNormal.
    QVERIFY(front->isMaximized());
    front->showNormal();
    // Corners seen so far; two windows with the same corner would cover each other's title bar.
    QList<QPoint> corners;
    for (frmMain *window : windows) {
        const QRect rect = subWindowOf(window)->geometry();
        QVERIFY2(area.contains(rect), qPrintable(window->caption()));
        // Each in a place of its own, none hiding another's title bar.
        QVERIFY2(!corners.contains(rect.topLeft()), qPrintable(window->caption()));
        corners << rect.topLeft();
    }
}

void TestWindows::newWindowAfterCascadeLiesWholeInside()
{
    FrameTestBed bed;
    for (const char *caption : { "one.htm", "two.htm", "three.htm" })
        bed.openPage("<p></p>", caption);
    bed.frame->runCommand(FrameCommand::Cascade);
    const QList<QRect> cascaded = subWindowGeometries(bed.frame->documentArea());
    // Each next window one step further, until past the last step that fits the cascade starts again.
    QRect previous = cascaded.last();
    // The limit of 20 ends the loop if the cascade never starts again, and the check after the
    // loop then fails.
    int added = 0;
    for (; added < 20; ++added) {
        QMdiSubWindow *subWindow
            = subWindowOf(bed.openPage("<p></p>", QStringLiteral("added%1.htm").arg(added)));
        // After a cascade the active window is no longer maximized, and a new one must follow
        // that.
        QVERIFY(!subWindow->isMaximized());
        QVERIFY(areaRect(bed).contains(subWindow->geometry()));
        QCOMPARE(subWindow->geometry().size(), cascaded.first().size());
        // Back at the first corner: the cascade has started again. With room for six steps, the
        // first three windows hold steps 0 to 2, the added ones 3 to 6, and the next one returns,
        // so added is 4.
        if (subWindow->geometry().topLeft() == cascaded.first().topLeft())
            break;
        // The step is measured between the first two cascaded windows, not written as a number,
        // since it belongs to the frame.
        QCOMPARE(subWindow->geometry().topLeft() - previous.topLeft(),
            cascaded[1].topLeft() - cascaded[0].topLeft());
        previous = subWindow->geometry();
    }
    // At least one window went a step further before the return, and the loop ended by the return
    // and not by its limit.
    QVERIFY(added >= 1 && added < 20);
    // Opening more windows must not move the ones already there.
    QCOMPARE(subWindowGeometries(bed.frame->documentArea()).mid(0, 3), cascaded);
}

void TestWindows::restoredIntoASmallerArea()
{
    FrameTestBed bed;
    bed.frame->resize(1280, 1000);
    bed.openPage("<p></p>", "one.htm");
    frmMain *second = bed.openPage("<p></p>", "two.htm");
    QMdiSubWindow *subWindow = subWindowOf(second);
    subWindow->showNormal();
    bed.frame->runCommand(FrameCommand::TileVertically);
    // Makes sure the tiled window is in the right half, so that the place it remembers lies far
    // out once the frame is 700 wide.
    QVERIFY(subWindow->geometry().left() > 500);
    // Maximized while the frame shrinks, the window keeps its old normal geometry, which is stale
    // by the time it is restored.
    subWindow->showMaximized();
    bed.frame->resize(700, 500);
    // The area follows the frame's new size through the event loop, so the test waits before it
    // restores the window.
    QTRY_VERIFY(areaRect(bed).width() <= 700);
    subWindow->showNormal();
    // The old place began beyond 500 and was about half of the wide area across, so it can't fit
    // in 700 without being moved or cut.
    QTRY_VERIFY(areaRect(bed).contains(subWindow->geometry()));
}

void TestWindows::tilesLeaveTheMinimizedRowFree_data()
{
    QTest::addColumn<WindowArrangement>("arrangement");
    // Passed as an int, because FrameCommand has no metatype declaration here; the test casts it
    // back.
    QTest::addColumn<int>("command");
    QTest::newRow("horizontally") << WindowArrangement::TileHorizontally
                                  << int(FrameCommand::TileHorizontally);
    QTest::newRow("vertically") << WindowArrangement::TileVertically << int(FrameCommand::TileVertically);
    QTest::newRow("cascade") << WindowArrangement::Cascade << int(FrameCommand::Cascade);
}

void TestWindows::tilesLeaveTheMinimizedRowFree()
{
    QFETCH(WindowArrangement, arrangement);
    QFETCH(int, command);

    FrameTestBed bed;
    QList<frmMain *> windows;
    for (const char *caption : { "one.htm", "two.htm", "three.htm", "four.htm" })
        windows << bed.openPage("<p></p>", caption);
    // Restored first: the window in front is maximized, and minimizing it would bring up another.
    bed.frame->runCommand(FrameCommand::Cascade);
    subWindowOf(windows[1])->showMinimized();
    subWindowOf(windows[3])->showMinimized();
    QVERIFY(subWindowOf(windows[1])->isMinimized() && subWindowOf(windows[3])->isMinimized());
    // The area lays out the row of title bars once it gets round to it.
    QTRY_VERIFY(subWindowOf(windows[3])->geometry().bottom() == areaRect(bed).bottom());
    QTRY_VERIFY(subWindowOf(windows[1])->geometry().bottom() == areaRect(bed).bottom());
    // Taken once the row has settled, as the fixed places that the arrangement has to keep clear
    // of.
    const QRect iconOne = subWindowOf(windows[1])->geometry();
    const QRect iconTwo = subWindowOf(windows[3])->geometry();

    bed.frame->runCommand(FrameCommand(command));
    for (frmMain *window : { windows[0], windows[2] }) {
        const QRect tile = subWindowOf(window)->geometry();
        QVERIFY(!subWindowOf(window)->isMinimized());
        // The windows still open must not cover either title bar, in a cascade as well as in
        // tiles.
        QVERIFY2(!tile.intersects(iconOne) && !tile.intersects(iconTwo), qPrintable(window->caption()));
    }
    // Arranging neither restores a minimized window nor moves its title bar.
    QVERIFY(subWindowOf(windows[1])->isMinimized());
    QCOMPARE(subWindowOf(windows[1])->geometry(), iconOne);
    // The exact places are checked for tiles alone, whose geometry needs no cascade step; for them
    // 0 is passed.
    if (arrangement != WindowArrangement::Cascade) {
        QRect free = areaRect(bed);
        // QRect's bottom() is the last row inside the rectangle, hence the 1 taken off: title bars
        // starting at 654 leave a bottom of 653.
        free.setBottom(qMin(iconOne.top(), iconTwo.top()) - 1);
        QCOMPARE(QList<QRect>({ subWindowOf(windows[0])->geometry(), subWindowOf(windows[2])->geometry() }),
            ::arrangementGeometry(arrangement, free, 2, 0));
    }
}

void TestWindows::bothMenusArrangeAlike_data()
{
    QTest::addColumn<WindowArrangement>("arrangement");
    // The same command has two captions: this one in the frame's own menu, the other in the menu
    // bar of a document window.
    QTest::addColumn<QString>("frameCaption");
    QTest::addColumn<QString>("windowCaption");
    QTest::newRow("cascade") << WindowArrangement::Cascade << "Cascade Windows"
                             << "Cascade";
    QTest::newRow("horizontally") << WindowArrangement::TileHorizontally << "Tile Windows Horizontally"
                                  << "The window Horizontal";
    QTest::newRow("vertically") << WindowArrangement::TileVertically << "Tile Windows Vertically"
                                << "The window Vertical";
}

void TestWindows::bothMenusArrangeAlike()
{
    QFETCH(WindowArrangement, arrangement);
    QFETCH(QString, frameCaption);
    QFETCH(QString, windowCaption);

    FrameTestBed bed;
    // The frame's own menus, out of sight while a document window is active, run the same commands.
    const QList<QMenu *> frameMenus = bed.frame->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QList<frmMain *> windows;
    for (const char *caption : { "one.htm", "two.htm", "three.htm" })
        windows << bed.openPage("<p></p>", caption);
    QMdiArea *area = bed.frame->documentArea();
    // All rows start from a maximized front window, which the arrangement has to restore before it
    // can place it.
    QVERIFY(area->activeSubWindow()->isMaximized());

    // With a document window active, this finds the item in that window's menu.
    QAction *fromWindowBar = menuItem(bed.frame->menuBar(), "&Window", windowCaption);
    QVERIFY(fromWindowBar);
    fromWindowBar->trigger();
    // The reference for the second run through the frame's own menu.
    const QList<QRect> fromWindowMenu = subWindowGeometries(area);
    QVERIFY(!area->activeSubWindow()->isMaximized());
    if (arrangement != WindowArrangement::Cascade) {
        // Three windows over the whole viewport, as none is minimized here.
        QCOMPARE(fromWindowMenu, ::arrangementGeometry(arrangement, area->viewport()->rect(), 3, 0));
    } else {
        // The front window stays in front, last in the cascade.
        QCOMPARE(area->activeSubWindow(), windows.last()->parentWidget());
        // Later windows lie further right and down, so creation order is also the order of the
        // cascade.
        QVERIFY(fromWindowMenu[2].topLeft().x() > fromWindowMenu[1].topLeft().x());
        QVERIFY(fromWindowMenu[1].topLeft().y() > fromWindowMenu[0].topLeft().y());
    }

    for (QMdiSubWindow *subWindow : area->subWindowList())
        subWindow->setGeometry(5, 5, 100, 100);
    // The frame's own Window menu holds the very same command, under its own caption when it is seen.
    QAction *fromFrameMenu = nullptr;
    // Looks through the menus collected before a page was open for one that has this very action
    // but is not in the menu bar now. That proves the two menus share the action rather than
    // holding copies.
    for (QMenu *menu : frameMenus) {
        if (menu->actions().contains(fromWindowBar)
            && !bed.frame->menuBar()->actions().contains(menu->menuAction()))
            fromFrameMenu = fromWindowBar;
    }
    QVERIFY(fromFrameMenu);
    fromFrameMenu->trigger();
    // The windows were all put on one small rectangle in between, so equal places can't be left
    // over from the first run.
    QCOMPARE(subWindowGeometries(area), fromWindowMenu);
    for (frmMain *window : windows)
        window->unload();
    // With the last document window gone the frame's own menu is back, and the shared item shows
    // the frame's caption.
    QTRY_VERIFY(menuItem(bed.frame->menuBar(), "&Window", frameCaption));
}

void TestWindows::goToWithoutWindowsSaysSo()
{
    FrameTestBed bed;
    bed.frame->runCommand(FrameCommand::GoToWindow);
    QVERIFY(!QApplication::activeModalWidget());
    // The message is recorded by the test bed's prompts, so no real box opens and goToWindow is
    // not needed here.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text, QStringLiteral("There are no open windows to go to."));
    QCOMPARE(bed.prompts.messagesAsked.first().title, QStringLiteral("Error"));
    QCOMPARE(bed.prompts.messagesAsked.first().icon, QMessageBox::Information);
    // The dialog must not have been created and left behind hidden.
    QVERIFY(!bed.frame->findChild<frmWindows *>());
}

void TestWindows::listsCaptionsInLoadOrder()
{
    FrameTestBed bed;
    QList<frmMain *> windows;
    for (const char *caption : { "a.htm", "b.htm", "c.htm", "d.htm" })
        windows << bed.openPage("<p></p>", caption);
    windows[1]->unload();
    windows[0]->unload();
    // Three are left: the frame itself, which is in the list too, and the windows c.htm and d.htm.
    QTRY_COMPARE(bed.context.loadedWindows.windows().size(), 3);
    bed.newBlankPage();

    QStringList captions, positions;
    QVERIFY(goToWindow(bed, [&](frmWindows &dialog) {
        captions = itemTexts(dialog.List);
        positions = itemTexts(dialog.lstIndex);
        // This hidden list runs beside the captions and holds each window's position among the
        // loaded ones.
        QVERIFY(dialog.lstIndex->isHidden());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("GoTo Window"));
        QCOMPARE(dialog.parentWidget(), bed.frame.get());
        // The dialog is a loaded window as well, but it comes last and so shifts no position in
        // its list.
        QCOMPARE(bed.context.loadedWindows.windows().last(), &dialog);
        dialog.cmdCancel->click();
    }));
    QCOMPARE(captions, QStringList({ "c.htm", "d.htm", "New Page 1" }));
    // The frame is at position 0, so documents count from 1, and closing the first two windows has
    // moved the others up.
    QCOMPARE(positions, QStringList({ "1", "2", "3" }));
    // Unloaded with its closing.
    QCOMPARE(bed.context.loadedWindows.windows().size(), 4);
}

void TestWindows::repeatedCaptionGoesToTheFirst()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "same.htm");
    bed.openPage("<p></p>", "other.htm");
    frmMain *last = bed.openPage("<p></p>", "same.htm");
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) {
        // Row 2 is the last window, but the dialog goes by caption, and the first window with that
        // caption wins.
        dialog.List->setCurrentRow(2);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    }));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
    QVERIFY(bed.frame->activeDocumentWindow() != last);
    // Activating the window is not enough; the keyboard has to end up in its editor.
    QTRY_VERIFY(first->editor()->isAncestorOf(QApplication::focusWidget()));
}

void TestWindows::nothingSelectedGoesToPositionOne()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    bed.openPage("<p></p>", "second.htm");
    // With no row selected OK goes to position 1, which is the first document, right behind the
    // frame.
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) { dialog.cmdOK->click(); }));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
}

void TestWindows::findLoadedBesidesTheFrame()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    // Opened between the first and second page, so the Find dialog takes position 2 among the
    // loaded windows.
    bed.frame->runCommand(FrameCommand::Find);
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    frmMain *third = bed.openPage("<p></p>", "third.htm");
    QStringList captions, positions;
    QVERIFY(goToWindow(bed, [&](frmWindows &dialog) {
        captions = itemTexts(dialog.List);
        positions = itemTexts(dialog.lstIndex);
        // Row 1 is second.htm at position 3: the row and the position differ by the Find dialog,
        // and the choice must still reach the right window.
        dialog.List->setCurrentRow(1);
        dialog.cmdOK->click();
    }));
    QCOMPARE(captions, QStringList({ "first.htm", "second.htm", "third.htm" }));
    // Position 2 is missing because the Find dialog is no document and is not listed.
    QCOMPARE(positions, QStringList({ "1", "3", "4" }));
    QCOMPARE(bed.frame->activeDocumentWindow(), second);

    // With the first window gone the Find dialog is at position 1: OK without a choice leaves things be.
    first->unload();
    // The frame, the Find dialog and two documents remain.
    QTRY_COMPARE(bed.context.loadedWindows.windows().size(), 4);
    // Makes the third window active first, so that a wrong jump to another document would show.
    activate(third);
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) { dialog.cmdOK->click(); }));
    QCOMPARE(bed.frame->activeDocumentWindow(), third);
    // Going to position 1 must not hide or close the Find dialog that stands there.
    QVERIFY(bed.frame->findChild<frmFind *>()->isVisible());
}

void TestWindows::cancelLeavesTheActiveWindow()
{
    FrameTestBed bed;
    bed.openPage("<p></p>", "first.htm");
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) {
        // A row other than the active window is selected first, so Escape has a choice to throw
        // away.
        dialog.List->setCurrentRow(0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    QCOMPARE(bed.frame->activeDocumentWindow(), second);
}

void TestWindows::goToMinimizedRestoresIt()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    // Taken out of the maximized state before the other window is minimized, so both have their
    // own state when the dialog opens.
    subWindowOf(second)->showNormal();
    subWindowOf(first)->showMinimized();
    // Minimizing may change which window is active; the test needs the second one in front to see
    // the dialog move away from it.
    activate(second);
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) {
        dialog.List->setCurrentRow(0);
        dialog.cmdOK->click();
    }));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
    // Being active is not enough, since a minimized window can be active too.
    QVERIFY(!subWindowOf(first)->isMinimized());
    QTRY_VERIFY(first->editor()->isAncestorOf(QApplication::focusWidget()));
    // Typing into whatever has the focus shows that the editor is ready for use: the caret is at
    // the start, so "<b>" lands before "<p></p>".
    QTest::keyClicks(QApplication::focusWidget(), "<b>");
    QCOMPARE(first->editor()->Text(), QStringLiteral("<b><p></p>"));
}

void TestWindows::goToWindowShowingItsPreview()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    // The panes as the Preview command leaves them, without starting a browser.
    activate(first);
    first->previewPane()->show();
    first->editPane()->hide();
    activate(second);
    // Puts the focus into the second window and waits for it, so finding it in the first one later
    // can only come from the dialog.
    second->editor()->SetFocus();
    QTRY_VERIFY(second->isAncestorOf(QApplication::focusWidget()));

    QVERIFY(goToWindow(bed, [](frmWindows &dialog) {
        dialog.List->setCurrentRow(0);
        dialog.cmdOK->click();
    }));
    // Asks for the window and not its editor, because the editor's pane is hidden while the
    // preview shows.
    QTRY_VERIFY(first->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
    // The frame's button follows the window gone to: its preview is showing, so the button is in
    // Edit mode.
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
