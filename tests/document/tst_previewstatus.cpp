// The browser's events in the frame's status area, without a browser engine: the rules are the handlers'.
#include "browserprogress.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "previewpane.h"
#include "previewstatus.h"
#include "statusarea.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

namespace {

// The pointers are borrowed from the frame, so the bed must outlive whatever is built on them.
// Each test declares its bed before its PreviewStatus, and locals are destroyed in reverse order.
StatusControls controlsOf(frmMDI &frame)
{
    return { frame.statusArea()->txtStatus(), frame.statusArea()->pStatus(), frame.statusBar() };
}

// Switches the panes on the widgets themselves, with no frame command, so a test decides exactly
// when the preview counts as shown.
void showPreviewOf(frmMain *window)
{
    window->previewPane()->show();
    window->editPane()->hide();
}

} // namespace

class TestPreviewStatus : public QObject {
    Q_OBJECT

private slots:
    void progressBarState_data();
    void progressBarState();
    void progressEventsDriveTheBar_data();
    void progressEventsDriveTheBar();
    void loadEndsResetTheStatus();
    void onlyTheActiveWindowsShownPreviewSpeaks_data();
    void onlyTheActiveWindowsShownPreviewSpeaks();
    void noBrowserBeforeThePreview();
};

void TestPreviewStatus::progressBarState_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("statusBarVisible");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("visible");

    QTest::newRow("0 counts as 1, hidden") << 0 << 100 << true << 1 << false;
    QTest::newRow("1 hidden") << 1 << 100 << true << 1 << false;
    QTest::newRow("midway shown") << 40 << 100 << true << 40 << true;
    QTest::newRow("100 shown") << 100 << 100 << true << 100 << true;
    // The computed state passes 150 on as it is, although the maximum is 100. Holding to the range
    // is left to the bar, as the last row of progressEventsDriveTheBar_data shows.
    QTest::newRow("beyond the maximum shown") << 150 << 100 << true << 150 << true;
    QTest::newRow("no status bar, hidden") << 40 << 100 << false << 40 << false;
}

void TestPreviewStatus::progressBarState()
{
    QFETCH(int, progress);
    QFETCH(int, maximum);
    QFETCH(bool, statusBarVisible);
    QFETCH(int, value);
    QFETCH(bool, visible);
    const ProgressBarState expected { 0, maximum, value, visible };
    // The leading :: picks the free function under test. Without it the name would resolve to this
    // slot, which takes no arguments.
    QCOMPARE(::progressBarState(progress, maximum, statusBarVisible), expected);
}

void TestPreviewStatus::progressEventsDriveTheBar_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("visible");

    QTest::newRow("0") << 0 << 1 << false;
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("60") << 60 << 60 << true;
    // The bar keeps its value when asked for one outside its range; it still shows.
    QTest::newRow("beyond the maximum") << 250 << 30 << true;
}

// Sends events through the handler to the real bar, where progressBarState checks only the
// computed values.
void TestPreviewStatus::progressEventsDriveTheBar()
{
    QFETCH(int, progress);
    QFETCH(int, value);
    QFETCH(bool, visible);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    PreviewPane *pane = PreviewPane::in(window->previewPane());
    showPreviewOf(window);
    // The lambda looks up the active window each time it is called instead of fixing one here. It
    // refers to bed, which has to stay alive as long as status.
    PreviewStatus status(controlsOf(*bed.frame), [&] { return bed.frame->activeDocumentWindow(); });
    QProgressBar *bar = bed.frame->statusArea()->pStatus();

    // The first event gives the bar a known value and shows it. A following 250 lies outside 0 to
    // 100, so QProgressBar ignores it and 30 stays; a following 0 or 1 has to hide the bar again.
    status.WebBrowser_ProgressChange(pane, 30, 100);
    status.WebBrowser_ProgressChange(pane, progress, 100);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), value);
    // isVisible is true only when all ancestors are visible as well, so the shown rows also depend
    // on the bed's frame being on screen.
    QCOMPARE(bar->isVisible(), visible);
}

// Ends one load well and one with an error. Both hide the bar; the first leaves "Done" in the
// text, the second its own message unaltered.
void TestPreviewStatus::loadEndsResetTheStatus()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    PreviewPane *pane = PreviewPane::in(window->previewPane());
    showPreviewOf(window);
    PreviewStatus status(controlsOf(*bed.frame), [&] { return bed.frame->activeDocumentWindow(); });
    QLineEdit *text = bed.frame->statusArea()->txtStatus();
    QProgressBar *bar = bed.frame->statusArea()->pStatus();

    status.WebBrowser_StatusTextChange(pane, QStringLiteral("file:///pages/next.htm"));
    QCOMPARE(text->text(), QStringLiteral("file:///pages/next.htm"));
    status.WebBrowser_ProgressChange(pane, 50, 100);
    status.WebBrowser_NavigateComplete2(pane, QStringLiteral("/pages/next.htm"));
    QCOMPARE(text->text(), QStringLiteral("Done"));
    QVERIFY(!bar->isVisible());

    // Shows the bar again, since the first ending has hidden it and the check after the error
    // would otherwise pass by itself.
    status.WebBrowser_ProgressChange(pane, 50, 100);
    status.WebBrowser_NavigateError(
        pane, QStringLiteral("The page /x could not be shown: net::ERR_FILE_NOT_FOUND"));
    QCOMPARE(text->text(), QStringLiteral("The page /x could not be shown: net::ERR_FILE_NOT_FOUND"));
    QVERIFY(!bar->isVisible());
}

void TestPreviewStatus::onlyTheActiveWindowsShownPreviewSpeaks_data()
{
    QTest::addColumn<bool>("fromActiveWindow");
    QTest::addColumn<bool>("previewShown");
    QTest::addColumn<bool>("acts");

    QTest::newRow("active window showing its preview") << true << true << true;
    QTest::newRow("active window showing its editor") << true << false << false;
    QTest::newRow("inactive window showing its preview") << false << true << false;
}

// Sends the same events from one window's pane and expects either all of them or none of them to
// have an effect.
void TestPreviewStatus::onlyTheActiveWindowsShownPreviewSpeaks()
{
    QFETCH(bool, fromActiveWindow);
    QFETCH(bool, previewShown);
    QFETCH(bool, acts);
    FrameTestBed bed;
    frmMain *other = bed.newBlankPage();
    frmMain *active = bed.newBlankPage();
    frmMain *window = fromActiveWindow ? active : other;
    // Confirms that the page created last is the active one, which the rows take for granted.
    QCOMPARE(bed.frame->activeDocumentWindow(), active);
    PreviewPane *pane = PreviewPane::in(window->previewPane());
    if (previewShown)
        showPreviewOf(window);
    PreviewStatus status(controlsOf(*bed.frame), [&] { return bed.frame->activeDocumentWindow(); });
    QLineEdit *text = bed.frame->statusArea()->txtStatus();
    QProgressBar *bar = bed.frame->statusArea()->pStatus();
    // A known text, so that an ignored event can be told from one that wrote something.
    text->setText(QStringLiteral("before"));

    status.WebBrowser_StatusTextChange(pane, QStringLiteral("hovered"));
    QCOMPARE(text->text(), acts ? QStringLiteral("hovered") : QStringLiteral("before"));
    status.WebBrowser_ProgressChange(pane, 50, 100);
    QCOMPARE(bar->isVisible(), acts);
    status.WebBrowser_NavigateError(pane, QStringLiteral("failed"));
    QCOMPARE(text->text(), acts ? QStringLiteral("failed") : QStringLiteral("before"));
    // The error has hidden the bar, so it is raised once more to give the completed load something
    // to hide. In the rows that do not act it was never shown, hence the plain false below.
    status.WebBrowser_ProgressChange(pane, 50, 100);
    status.WebBrowser_NavigateComplete2(pane, QStringLiteral("/x"));
    QCOMPARE(text->text(), acts ? QStringLiteral("Done") : QStringLiteral("before"));
    QCOMPARE(bar->isVisible(), false);
    // In the third row the sender does show its preview, but the active window shows its editor,
    // so the answer is null and not the other window's pane.
    QCOMPARE(status.shownPreview(), acts ? pane : nullptr);
}

void TestPreviewStatus::noBrowserBeforeThePreview()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // Has to come before the call to in: findIn only looks, while in creates the pane on the first
    // call and returns the same one afterwards.
    QVERIFY(!PreviewPane::findIn(window->previewPane()));
    PreviewPane *pane = PreviewPane::in(window->previewPane());
    QCOMPARE(PreviewPane::in(window->previewPane()), pane);
    // A pane that has shown nothing has started no browser, and its commands do nothing.
    QVERIFY(!pane->browserWidget());
    // Neither command may start a browser as a side effect, which is why browserWidget is checked
    // again after them.
    pane->GoBack();
    pane->Refresh();
    QVERIFY(!pane->showsPage());
    QVERIFY(!pane->browserWidget());
}

// Supplies main with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPreviewStatus)
#include "tst_previewstatus.moc"
