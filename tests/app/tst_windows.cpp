/*
 * Checks how document windows are arranged and how the GoTo Window dialog picks one of them. The
 * geometry is tested as a pure function on rectangles; the menu and dialog tests each build a
 * FrameTestBed with a real frame and open pages in it. Since the dialog is modal, goToWindow()
 * queues a step that works it from inside the dialog's own event loop. The dialog tests turn on
 * load positions: the frame is at 0, and windows of any kind that load later take the following
 * numbers, even those the dialog leaves out of its list.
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

// Lets the enum travel in a QVariant, which addColumn() and QFETCH use to carry test data.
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
    // runCommand() does not return while the dialog is open, so the step has to be queued first;
    // the zero timer then fires in the dialog's event loop.
    QTimer::singleShot(0, bed.frame.get(), [&] {
        // The cast gives null when another modal widget, or none, is active. The step is then
        // skipped and the function returns false.
        if (auto *dialog = qobject_cast<frmWindows *>(QApplication::activeModalWidget())) {
            step(*dialog);
            worked = true;
        }
    });
    bed.frame->runCommand(FrameCommand::GoToWindow);
    // True takes both: the step found the dialog, and the step also closed it.
    return worked && !QApplication::activeModalWidget();
}

// The MDI area activates sub-windows, not the widgets inside them, so the window's parent is
// looked up first.
void activate(frmMain *window)
{
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    subWindow->mdiArea()->setActiveSubWindow(subWindow);
}

QList<QRect> subWindowGeometries(QMdiArea *area)
{
    QList<QRect> rects;
    // Creation order does not change with activation, so lists taken at different times can be
    // compared entry by entry.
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
    void bothMenusArrangeAlike_data();
    void bothMenusArrangeAlike();
    void goToWithoutWindowsSaysSo();
    void listsCaptionsInLoadOrder();
    void repeatedCaptionGoesToTheFirst();
    void nothingSelectedGoesToPositionOne();
    void findLoadedBesidesTheFrame();
    void cancelLeavesTheActiveWindow();
};

void TestWindows::arrangementGeometry_data()
{
    QTest::addColumn<WindowArrangement>("arrangement");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRect>>("rects");

    // The area starts away from the origin so that a result which ignores its offset fails.
    const QRect area(10, 20, 900, 600);
    // Tiling horizontally means full-width strips on top of each other: 600 / 3 = 200 high, at y =
    // 20, 220 and 420.
    QTest::newRow("stacked") << WindowArrangement::TileHorizontally << area << 3
                             << QList<QRect> { { 10, 20, 900, 200 }, { 10, 220, 900, 200 },
                                    { 10, 420, 900, 200 } };
    QTest::newRow("side by side") << WindowArrangement::TileVertically << area << 3
                                  << QList<QRect> { { 10, 20, 300, 600 }, { 310, 20, 300, 600 },
                                         { 610, 20, 300, 600 } };
    // 100 pixels do not divide by 3. The edges fall at 0, 33, 66 and 100, so the last window is 34
    // wide and no gap is left at the right.
    QTest::newRow("remainder spread")
        << WindowArrangement::TileVertically << QRect(0, 0, 100, 50) << 3
        << QList<QRect> { { 0, 0, 33, 50 }, { 33, 0, 33, 50 }, { 66, 0, 34, 50 } };
    // Cascaded windows take three quarters of the area, 900 to 675 and 600 to 450, each shifted 25
    // right and down. In the next row the height sets the limit: 150 pixels are free below, but
    // 225 beside.
    QTest::newRow("cascade") << WindowArrangement::Cascade << area << 3
                             << QList<QRect> { { 10, 20, 675, 450 }, { 35, 45, 675, 450 },
                                    { 60, 70, 675, 450 } };
    // 150 pixels of room below a window: six steps of 25 fit, the seventh window starts again.
    QTest::newRow("cascade starts again")
        << WindowArrangement::Cascade << area << 8
        << QList<QRect> { { 10, 20, 675, 450 }, { 35, 45, 675, 450 }, { 60, 70, 675, 450 },
               { 85, 95, 675, 450 }, { 110, 120, 675, 450 }, { 135, 145, 675, 450 }, { 160, 170, 675, 450 },
               { 10, 20, 675, 450 } };
    // A single window gets the whole area, and a count of zero has to give an empty list.
    QTest::newRow("one window") << WindowArrangement::TileHorizontally << area << 1 << QList<QRect> { area };
    QTest::newRow("no window") << WindowArrangement::TileVertically << area << 0 << QList<QRect>();
}

void TestWindows::arrangementGeometry()
{
    QFETCH(WindowArrangement, arrangement);
    QFETCH(QRect, area);
    QFETCH(int, count);
    QFETCH(QList<QRect>, rects);
    // The leading :: reaches the free function, which the test method of the same name would
    // otherwise hide. 25 is the cascade step; the tiled rows expect the same rectangles whatever
    // it is.
    QCOMPARE(::arrangementGeometry(arrangement, area, count, 25), rects);
}

void TestWindows::bothMenusArrangeAlike_data()
{
    QTest::addColumn<WindowArrangement>("arrangement");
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
    // The pages are opened after the frame's own menus have been collected, so menus that come
    // with document windows cannot be among those.
    QList<frmMain *> windows;
    for (const char *caption : { "one.htm", "two.htm", "three.htm" })
        windows << bed.openPage("<p></p>", caption);
    QMdiArea *area = bed.frame->documentArea();
    // Pages open maximized. The arrangement has to undo that, as the same check after the trigger
    // expects the opposite.
    QVERIFY(area->activeSubWindow()->isMaximized());

    QAction *fromWindowBar = menuItem(bed.frame->menuBar(), "&Window", windowCaption);
    QVERIFY(fromWindowBar);
    fromWindowBar->trigger();
    const QList<QRect> fromWindowMenu = subWindowGeometries(area);
    QVERIFY(!area->activeSubWindow()->isMaximized());
    if (arrangement != WindowArrangement::Cascade) {
        // Tiling has no use for a cascade step, hence the 0. The comparison also fixes the order:
        // the window opened first gets the first tile.
        QCOMPARE(fromWindowMenu, ::arrangementGeometry(arrangement, area->viewport()->rect(), 3, 0));
    } else {
        // The front window stays in front, last in the cascade.
        QCOMPARE(area->activeSubWindow(), windows.last()->parentWidget());
        // For the cascade the direction is checked, not exact pixels: the third window lies
        // further right than the second, and the second lower than the first.
        QVERIFY(fromWindowMenu[2].topLeft().x() > fromWindowMenu[1].topLeft().x());
        QVERIFY(fromWindowMenu[1].topLeft().y() > fromWindowMenu[0].topLeft().y());
    }

    // All windows get one and the same rectangle, so a match with the earlier layout further down
    // must come from the second trigger.
    for (QMdiSubWindow *subWindow : area->subWindowList())
        subWindow->setGeometry(5, 5, 100, 100);
    // The frame's own Window menu holds the very same command, under its own caption when it is seen.
    QAction *fromFrameMenu = nullptr;
    for (QMenu *menu : frameMenus) {
        // Looks for the same QAction object in a menu that is not on the menu bar at present,
        // which tells the frame's hidden menu from the visible one.
        if (menu->actions().contains(fromWindowBar)
            && !bed.frame->menuBar()->actions().contains(menu->menuAction()))
            fromFrameMenu = fromWindowBar;
    }
    QVERIFY(fromFrameMenu);
    fromFrameMenu->trigger();
    QCOMPARE(subWindowGeometries(area), fromWindowMenu);
    for (frmMain *window : windows)
        window->unload();
    // With the last document window gone the frame's menus return to the bar and the command shows
    // its other caption, "Cascade Windows" instead of "Cascade". The change may need the event
    // loop, so it is awaited.
    QTRY_VERIFY(menuItem(bed.frame->menuBar(), "&Window", frameCaption));
}

void TestWindows::goToWithoutWindowsSaysSo()
{
    FrameTestBed bed;
    // Called directly, not through goToWindow(), because no dialog is expected. The message lands
    // in the test bed's prompts.
    bed.frame->runCommand(FrameCommand::GoToWindow);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked.first().text, QStringLiteral("There are no open windows to go to."));
    QCOMPARE(bed.prompts.messagesAsked.first().title, QStringLiteral("Error"));
    QCOMPARE(bed.prompts.messagesAsked.first().icon, QMessageBox::Information);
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
    // The count includes the frame: frame, c.htm and d.htm make 3 once both unloaded windows are
    // really gone.
    QTRY_COMPARE(bed.context.loadedWindows.windows().size(), 3);
    bed.newBlankPage();

    QStringList captions, positions;
    QVERIFY(goToWindow(bed, [&](frmWindows &dialog) {
        captions = itemTexts(dialog.List);
        positions = itemTexts(dialog.lstIndex);
        // lstIndex runs parallel to List and keeps the load position of each listed window; the
        // user does not see it.
        QVERIFY(dialog.lstIndex->isHidden());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("GoTo Window"));
        QCOMPARE(dialog.parentWidget(), bed.frame.get());
        // While open, the dialog is itself the last loaded window, yet it does not appear in its
        // own list.
        QCOMPARE(bed.context.loadedWindows.windows().last(), &dialog);
        dialog.cmdCancel->click();
    }));
    QCOMPARE(captions, QStringList({ "c.htm", "d.htm", "New Page 1" }));
    // Positions close up after the unloading: c.htm moves from 3 to 1, and the blank page loaded
    // last gets 3.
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
        // Row 2 is the second "same.htm". The jump goes by caption, so it ends at the first window
        // bearing it.
        dialog.List->setCurrentRow(2);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    }));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
    QVERIFY(bed.frame->activeDocumentWindow() != last);
    // Focus sits on a widget inside the editor and arrives through events, so the check asks for
    // an ancestor and retries.
    QTRY_VERIFY(first->editor()->isAncestorOf(QApplication::focusWidget()));
}

void TestWindows::nothingSelectedGoesToPositionOne()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    bed.openPage("<p></p>", "second.htm");
    // Without a selection OK falls back to position 1, here the first page, although the second is
    // active.
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) { dialog.cmdOK->click(); }));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
}

void TestWindows::findLoadedBesidesTheFrame()
{
    FrameTestBed bed;
    frmMain *first = bed.openPage("<p></p>", "first.htm");
    // Find loads between the first and second page and so takes position 2, which the list then
    // skips.
    bed.frame->runCommand(FrameCommand::Find);
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    frmMain *third = bed.openPage("<p></p>", "third.htm");
    QStringList captions, positions;
    QVERIFY(goToWindow(bed, [&](frmWindows &dialog) {
        captions = itemTexts(dialog.List);
        positions = itemTexts(dialog.lstIndex);
        // Row 1 stands for position 3. Taking the row number plus one would give 2, the Find
        // dialog, instead of the second page.
        dialog.List->setCurrentRow(1);
        dialog.cmdOK->click();
    }));
    QCOMPARE(captions, QStringList({ "first.htm", "second.htm", "third.htm" }));
    QCOMPARE(positions, QStringList({ "1", "3", "4" }));
    QCOMPARE(bed.frame->activeDocumentWindow(), second);

    // With the first window gone the Find dialog is at position 1: OK without a choice leaves things be.
    first->unload();
    // Frame, Find dialog and two pages remain, which moves Find to position 1.
    QTRY_COMPARE(bed.context.loadedWindows.windows().size(), 4);
    activate(third);
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) { dialog.cmdOK->click(); }));
    QCOMPARE(bed.frame->activeDocumentWindow(), third);
    QVERIFY(bed.frame->findChild<frmFind *>()->isVisible());
}

void TestWindows::cancelLeavesTheActiveWindow()
{
    FrameTestBed bed;
    bed.openPage("<p></p>", "first.htm");
    frmMain *second = bed.openPage("<p></p>", "second.htm");
    QVERIFY(goToWindow(bed, [](frmWindows &dialog) {
        // A row other than the active window is chosen first, so the test would notice if Escape
        // applied the selection.
        dialog.List->setCurrentRow(0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    QCOMPARE(bed.frame->activeDocumentWindow(), second);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
