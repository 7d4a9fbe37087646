// The preview in the browser engine, through the frame's commands: where each page comes from, what it
// shows, and how the Preview button, the browser commands and the status area follow the active window.
#include "documentfile.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "openpage.h"
#include "pagescript.h"
#include "previewpane.h"
#include "previewsource.h"
#include "richtextbox.h"
#include "statusarea.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The engine starts with the first page; under the sanitizers that takes a while.
constexpr int PageTimeout = 60000;

// Gives null until the window has had a preview that navigated somewhere: first the pane may be
// absent, then the pane may hold no browser widget, and qobject_cast passes that null on. Callers
// that use the result at once must have run a preview before.
QWebEngineView *browserOf(const frmMain *window)
{
    const PreviewPane *pane = PreviewPane::findIn(window->previewPane());
    return pane ? qobject_cast<QWebEngineView *>(pane->browserWidget()) : nullptr;
}

QString statusText(FrameTestBed &bed)
{
    return bed.frame->statusArea()->txtStatus()->text();
}

// Finds the action by its object name anywhere below the toolbar. An unknown key gives null, which
// the callers here would dereference.
QAction *toolbarButton(FrameTestBed &bed, const QString &key)
{
    return bed.frame->toolbar()->findChild<QAction *>(key);
}

// Waits for the pane's next signal; a wait that runs the event loop, through which the engine talks to
// its helpers (a polling wait that sleeps slows it to a crawl).
template <typename Signal> bool waitFor(const frmMain *window, Signal signal)
{
    // The spy sees only what is emitted after this line, so the signal must still be on its way
    // through the event loop when this is called. The pane must exist already, which means the
    // Preview command has to have run in this window.
    QSignalSpy spy(PreviewPane::findIn(window->previewPane()), signal);
    return spy.wait(PageTimeout);
}

// Runs a frame command and waits until the active window's browser has shown a page.
bool runAndWaitForPage(FrameTestBed &bed, FrameCommand command)
{
    // The window is taken before the command runs, so the wait is on the window the command was
    // meant for. There must be an active window.
    frmMain *window = bed.frame->activeDocumentWindow();
    bed.frame->runCommand(command);
    // The page arrives through the event loop, after the command.
    return waitFor(window, &PreviewPane::NavigateComplete2);
}

QVariant evaluate(QWebEngineView *view, const QString &script)
{
    // The script runs in the page, outside this process, and its answer comes back through the
    // event loop. The helper waits for that up to the same limit as a page load.
    return evaluateInPage(view->page(), script, PageTimeout);
}

// Reads the text as it is rendered, not the markup: innerText sets a paragraph off by a blank line
// and a heading or table by a single line break. Two paragraphs New and Old therefore read as
// "New\n\nOld". A page without a body gives an empty string.
QString bodyText(QWebEngineView *view)
{
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

// The file a page shown was read from, whatever scheme the browser shows it through.
QString localPathOf(QWebEngineView *view)
{
    // QUrl::path() drops the scheme and undoes percent-encoding, so the result can be compared
    // directly with the native paths the tests build.
    return QDir::toNativeSeparators(view->url().path());
}

// Where the element sits in the browser's drawing surface, which takes the mouse.
QPoint centreOf(QWebEngineView *view, const QString &id)
{
    // The rectangle is relative to the visible part of the page, so the point holds only while the
    // page isn't scrolled. An element at left 8 with width 40 gives x = 28.
    const QVariantList centre = evaluate(view,
        QStringLiteral("(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .arg(id))
                                    .toList();
    // A script that fails, for instance because no element has this id, gives no list of two
    // numbers. The point (-1, -1) then lies outside the view, and a click there hits no link.
    return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint(-1, -1);
}

// Returns the path in native form, the form in which the tests compare it with the status text and
// with localPathOf.
QString writePage(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::toNativeSeparators(folder.filePath(name));
    writeBytes(path, bytes);
    return path;
}

// Puts the text before what is already there, which marks the document as changed. The caret ends
// up behind the inserted text; newPageLinksToALocalPage relies on that.
void typeAtStart(frmMain *window, const QString &text)
{
    window->editor()->setSelStart(0);
    window->editor()->setSelText(text);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one of
// the same name ending in _data. Each test that needs a frame builds its own FrameTestBed, so
// windows, prompts and the temporary preview folder start afresh, while the folder of pages is
// shared by them all.
class TestPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void previewSourceDecision_data();
    void previewSourceDecision();
    void temporaryPreviewPath_data();
    void temporaryPreviewPath();
    void noBrowserBeforeTheFirstPreview();
    void newPageIsShownFromTheTemporaryFile();
    void unchangedFileIsShownItself();
    void changedFileIsSavedFirst();
    void unwritableTemporaryFileShowsTheReason();
    void editorIsAsItWasAfterThePreview();
    void buttonFaceFollowsTheActiveWindow();
    void backAndForwardOnTwoPages();
    void newPageLinksToALocalPage();
    void browserCommandsWithTheEditorShownDoNothing();
    void textShowsAsTyped_data();
    void textShowsAsTyped();
    void relativePicturesShowFromTheDocumentsFolder();
    void unreadablePageShowsWhy();
    void brokenLinkShowsAPageNamingTheMissingFile();
    void pageNamedByBytesThatAreNoUtf8();
    void eventsOfAnInactiveWindowChangeNothing();

private:
    // Lives as long as the test object and is deleted with it. As tests share it, each uses file
    // names of its own; gone.htm and nothere.htm must never be written here, since two tests need
    // them to be missing.
    QTemporaryDir m_pages;
};

void TestPreview::initTestCase()
{
    // Sends Qt's standard settings and data locations to separate test folders. It has to come
    // before the first frame is built, so that no test touches the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // A failure in initTestCase makes Qt Test skip the other tests, so none of them runs without a
    // folder to write in.
    QVERIFY(m_pages.isValid());
}

// All four combinations of the two flags. The document's own file is used only if there is one,
// and it is written first only if the text has changed since.
void TestPreview::previewSourceDecision_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<PreviewSource>("source");

    QTest::newRow("unchanged file") << true << true << PreviewSource::OwnFile;
    QTest::newRow("changed file") << false << true << PreviewSource::SaveFirst;
    QTest::newRow("new page") << false << false << PreviewSource::TemporaryFile;
    // Being saved is not enough: with no file behind the document there is nothing on disk to
    // show, so the temporary file is still chosen.
    QTest::newRow("saved without a file") << true << false << PreviewSource::TemporaryFile;
}

void TestPreview::previewSourceDecision()
{
    QFETCH(bool, saved);
    QFETCH(bool, savedBefore);
    QFETCH(PreviewSource, source);
    QCOMPARE(choosePreviewSource(saved, savedBefore), source);
}

// The caption becomes a file name by replacing each character that could not stand in one with an
// underscore and adding a fixed ending.
void TestPreview::temporaryPreviewPath_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");

    QTest::newRow("new page") << "New Page 1"
                              << "New Page 1qltmp.html";
    // Both kinds of slash are replaced, whatever the platform, so a caption cannot lead into a
    // subfolder: a/b\c becomes a_b_c.
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_cqltmp.html";
    QTest::newRow("forbidden characters") << "x:*?\"<>|"
                                          << "x_______qltmp.html";
    // Here the dots are replaced too, one underscore for each, so nothing of the parent folder's
    // name is left.
    QTest::newRow("parent folder") << ".."
                                   << "__qltmp.html";
}

void TestPreview::temporaryPreviewPath()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it.
    QCOMPARE(::temporaryPreviewPath(QStringLiteral("/run/user/7/private"), caption),
        QStringLiteral("/run/user/7/private/") + name);
}

// Browsers are costly to start, so a window must have neither pane nor view until it is previewed.
// The check covers the whole frame first, then each window.
void TestPreview::noBrowserBeforeTheFirstPreview()
{
    FrameTestBed bed;
    frmMain *first = bed.newBlankPage();
    frmMain *second = bed.newBlankPage();
    QVERIFY(!bed.frame->findChild<QWebEngineView *>());
    QVERIFY(!PreviewPane::findIn(first->previewPane()));

    // The second window was made last and is the active one, so the command goes to it and leaves
    // the first untouched.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QVERIFY(browserOf(second));
    // Each window starts its own browser at its own first preview.
    QVERIFY(!PreviewPane::findIn(first->previewPane()));
    // The search goes through all windows of the frame, so a browser made for the first window as
    // well would raise the count to 2.
    QCOMPARE(bed.frame->findChildren<QWebEngineView *>().size(), 1);
}

void TestPreview::newPageIsShownFromTheTemporaryFile()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    typeAtStart(window, QStringLiteral("<h1>Heading</h1>"));
    const QString folder = bed.fileSystem.GetSpecialFolder(SpecialFolder::Temporary);
    // The file name follows from the caption of the first new page, New Page 1, by the rule tested
    // in temporaryPreviewPath.
    const QString path
        = QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("New Page 1qltmp.html")));

    // Run without waiting, because the checks that follow are about the state the command leaves
    // behind before the page has loaded.
    bed.frame->runCommand(FrameCommand::Preview);
    // This text gives way to "Done" once the page arrives, so it has to be read before anything
    // runs the event loop.
    QCOMPARE(statusText(bed), QStringLiteral("Opening page ") + path);
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
    QCOMPARE(toolbarButton(bed, "Preview")->toolTip(), QStringLiteral("Edit"));
    QVERIFY(window->previewPane()->isVisible());
    QVERIFY(!window->editPane()->isVisible());

    // Exactly the document's text, written as Save would write it; the document stays unsaved.
    QCOMPARE(readBytes(path), window->editor()->Text().replace(u'\n', QStringLiteral("\r\n")).toUtf8());
    QCOMPARE(window->Saved(), false);
    // Unsaved text may be private, so others must have no way into the folder. Mode 0700 leaves
    // none of these bits and gives 0; mode 0755 would leave the two read bits.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);

    // The command has already created the view, though its page is still loading, so the pointer
    // can be fetched before the wait.
    QWebEngineView *view = browserOf(window);
    QVERIFY(waitFor(window, &PreviewPane::NavigateComplete2));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QCOMPARE(localPathOf(view), path);
    QCOMPARE(bodyText(view), QStringLiteral("Heading"));
    QVERIFY(!bed.frame->statusArea()->pStatus()->isVisible());

    // A later preview writes the text afresh and shows it.
    bed.frame->runCommand(FrameCommand::Preview);
    // The command just above switched back to the editor. The text is changed there, and the next
    // Preview has to write the file again rather than reload the earlier one.
    typeAtStart(window, QStringLiteral("<p>Again</p>"));
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QCOMPARE(bodyText(browserOf(window)), QStringLiteral("Again\n\nHeading"));
    // The whole round, overwriting the earlier temporary file included, must pass without asking
    // the user anything.
    QCOMPARE(bed.prompts.messagesAsked.size(), 0);
}

void TestPreview::unchangedFileIsShownItself()
{
    FrameTestBed bed;
    const QByteArray bytes = "<html><body><p>On disk</p></body></html>";
    const QString path = writePage(m_pages, QStringLiteral("unchanged.htm"), bytes);
    QVERIFY(openPage(bed.context, path, RecentListUpdate::None).window);
    // Taken before the preview, so that a rewrite with the same bytes would still show up as a
    // later time.
    const QDateTime written = QFileInfo(path).lastModified();

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(localPathOf(browserOf(window)), path);
    QCOMPARE(bodyText(browserOf(window)), QStringLiteral("On disk"));
    QCOMPARE(readBytes(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), written);
    // An empty temporary folder shows that no copy was made on the way: the browser read the
    // document's own file.
    QVERIFY(QDir(bed.fileSystem.GetSpecialFolder(SpecialFolder::Temporary)).isEmpty());
}

void TestPreview::changedFileIsSavedFirst()
{
    FrameTestBed bed;
    const QString path = writePage(m_pages, QStringLiteral("changed.htm"), "<p>Old</p>\r\n");
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QVERIFY(window);
    typeAtStart(window, QStringLiteral("<p>New</p>"));
    QCOMPARE(window->Saved(), false);

    // Saving happens within the command itself, so the file and the Saved flag can be checked at
    // once; only the page load needs the wait further down.
    bed.frame->runCommand(FrameCommand::Preview);
    QCOMPARE(statusText(bed), QStringLiteral("Opening page ") + path);
    // The new text stands in front and the file's own line ending is kept as it was.
    QCOMPARE(readBytes(path), QByteArray("<p>New</p><p>Old</p>\r\n"));
    QCOMPARE(window->Saved(), true);
    QVERIFY(waitFor(window, &PreviewPane::NavigateComplete2));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QCOMPARE(localPathOf(browserOf(window)), path);
    QCOMPARE(bodyText(browserOf(window)), QStringLiteral("New\n\nOld"));
    // The document already has a path, so saving it must not bring up a file dialog.
    QCOMPARE(bed.prompts.filesAsked.size(), 0);
}

void TestPreview::unwritableTemporaryFileShowsTheReason()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // A folder where the file belongs cannot be replaced by a file, not even by root.
    const QString path = QDir(bed.fileSystem.GetSpecialFolder(SpecialFolder::Temporary))
                             .filePath(QStringLiteral("New Page 1qltmp.html"));
    // The folder inside keeps the outer one from being empty, so it cannot simply be removed to
    // make room for the file either.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));

    bed.frame->runCommand(FrameCommand::Preview);
    const PreviewPane *pane = PreviewPane::findIn(window->previewPane());
    // The start of the message is fixed; what follows the colon depends on the system and is left
    // open.
    QVERIFY(pane->reason().startsWith(QStringLiteral("The preview could not be written to ") + path + ':'));
    QCOMPARE(statusText(bed), pane->reason());
    QVERIFY(pane->isVisible());
    // The button turns to Edit although no page was shown. Otherwise the user would have no way
    // back from the reason to the editor, which the second command below tries out.
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
    // Nothing was navigated to, so no engine was started.
    QVERIFY(!pane->browserWidget());

    bed.frame->runCommand(FrameCommand::Preview);
    QVERIFY(window->editPane()->isVisible());
}

void TestPreview::editorIsAsItWasAfterThePreview()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QStringList lines;
    // Enough lines that the editor can scroll to 120 and still has text below the selection.
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i);
    window->editor()->setText(lines.join(u'\n'));
    auto *edit = window->editor()->findChild<QPlainTextEdit *>();
    window->editor()->setSelStart(2000);
    window->editor()->setSelLength(17);
    // Set after the selection, because moving the caret may scroll the editor and undo the
    // position.
    edit->verticalScrollBar()->setValue(120);
    const QString text = window->editor()->Text();

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    // The same command is a switch: with the preview shown it brings the editor back, and no page
    // load follows to wait for.
    bed.frame->runCommand(FrameCommand::Preview);

    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Preview);
    QCOMPARE(toolbarButton(bed, "Preview")->toolTip(), QStringLiteral("Preview"));
    QVERIFY(window->editPane()->isVisible());
    QVERIFY(!window->previewPane()->isVisible());
    QCOMPARE(window->editor()->Text(), text);
    QCOMPARE(window->editor()->SelStart(), 2000);
    QCOMPARE(window->editor()->SelLength(), 17);
    QCOMPARE(edit->verticalScrollBar()->value(), 120);
    // Focus may arrive only through the event loop, so this check is repeated until it holds or
    // times out. Typing before that could lose the key.
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(bed.frame->activeDocumentWindow(), window);

    // Typing goes on where the user was.
    QTest::keyClicks(edit, QStringLiteral("x"));
    // The key replaces the 17 selected characters, so the rest goes on at 2000 + 17 = 2017. That
    // shows the selection was live and not just reported.
    QCOMPARE(window->editor()->Text(), text.left(2000) + u'x' + text.mid(2017));
}

void TestPreview::buttonFaceFollowsTheActiveWindow()
{
    FrameTestBed bed;
    frmMain *first = bed.newBlankPage();
    frmMain *second = bed.newBlankPage();
    // Only the second window, the active one, shows its preview from here on.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QCOMPARE(toolbarButton(bed, "Preview")->toolTip(), QStringLiteral("Edit"));

    // From a window showing its preview to one showing its editor.
    bed.frame->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    // The document window sits inside its MDI subwindow, which is what the area activates; the
    // frame must then report the inner window as active.
    QCOMPARE(bed.frame->activeDocumentWindow(), first);
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Preview);
    QCOMPARE(toolbarButton(bed, "Preview")->toolTip(), QStringLiteral("Preview"));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));

    // Preview now shows the first window's page; the second still shows its own.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QVERIFY(first->previewPane()->isVisible());
    // isHidden() asks only whether the pane itself was hidden. isVisible() would also depend on
    // the windows around it, which may not be showing now that another window is active.
    QVERIFY(!second->previewPane()->isHidden());
    QCOMPARE(toolbarButton(bed, "Preview")->toolTip(), QStringLiteral("Edit"));

    bed.frame->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    // The button face comes from the window's own state: coming back finds Edit again without a
    // new preview.
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
}

void TestPreview::backAndForwardOnTwoPages()
{
    FrameTestBed bed;
    const QString second = writePage(m_pages, QStringLiteral("second.htm"), "<p>Second page</p>");
    // The link is relative, so it works only if the page is shown from its own folder, where
    // second.htm lies too.
    const QString first = writePage(
        m_pages, QStringLiteral("first.htm"), "<h1>First page</h1><a id='next' href='second.htm'>next</a>");
    QVERIFY(openPage(bed.context, first, RecentListUpdate::None).window);
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QWebEngineView *view = browserOf(bed.frame->activeDocumentWindow());

    // Back with no earlier page does nothing, and says nothing.
    bed.frame->runCommand(FrameCommand::Back);
    QCOMPARE(localPathOf(view), first);

    // The link under the mouse shows in the status; a click of the user's own follows it (the engine
    // leaves a script's click out of the history).
    const QPoint link = centreOf(view, QStringLiteral("next"));
    // The focus proxy is the engine's inner widget, the one that takes mouse events; sent to the
    // view itself they would not reach the page.
    QTest::mouseMove(view->focusProxy(), link);
    QVERIFY(waitFor(bed.frame->activeDocumentWindow(), &PreviewPane::StatusTextChange));
    QCOMPARE(statusText(bed), second);
    // 200 pixels further down there is no link, so the hover text must give way to the standing
    // status.
    QTest::mouseMove(view->focusProxy(), link + QPoint(0, 200));
    QVERIFY(waitFor(bed.frame->activeDocumentWindow(), &PreviewPane::StatusTextChange));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    // Set up before the click, so that the end of the load cannot slip by between the click and
    // the wait.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, link);
    QVERIFY(loaded.wait(PageTimeout));
    QCOMPARE(localPathOf(view), second);

    // The click above put the second page into the history, so now, unlike at the start, Back has
    // somewhere to go.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Back));
    QCOMPARE(localPathOf(view), first);
    QCOMPARE(bodyText(view), QStringLiteral("First page\nnext"));

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Forward));
    QCOMPARE(localPathOf(view), second);
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Refresh));
    QCOMPARE(bodyText(view), QStringLiteral("Second page"));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 0);
}

void TestPreview::newPageLinksToALocalPage()
{
    // A page never saved has no folder of its own: its links to pages on disk name them whole.
    FrameTestBed bed;
    // Turned into a file address below, this path stands whole in the link, since a relative one
    // would be looked up in the temporary folder.
    const QString second = writePage(m_pages, QStringLiteral("linked.htm"), "<p>Linked page</p>");
    frmMain *window = bed.newBlankPage();
    typeAtStart(window,
        QStringLiteral("<h1>Heading</h1><table bgcolor='#c0ffc0'><tr><td>cell</td></tr></table>"
                       "<a id='next' href='%1'>next</a>")
            .arg(QUrl::fromLocalFile(second).toString()));
    // The caret stands right behind the inserted markup; this is the place the editor must return
    // to after the browsing.
    const int caret = window->editor()->SelStart();
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QWebEngineView *view = browserOf(window);
    // The temporary file's path is kept so that Back can be checked to return to the very same
    // page.
    const QString shown = localPathOf(view);
    QCOMPARE(bodyText(view), QStringLiteral("Heading\ncell\nnext"));

    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("next")));
    QVERIFY(loaded.wait(PageTimeout));
    QCOMPARE(localPathOf(view), second);
    QCOMPARE(bodyText(view), QStringLiteral("Linked page"));
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Back));
    QCOMPARE(localPathOf(view), shown);

    bed.frame->runCommand(FrameCommand::Preview);
    QCOMPARE(window->editor()->SelStart(), caret);
    QTest::keyClicks(window->editor()->findChild<QPlainTextEdit *>(), QStringLiteral("x"));
    // The x lands directly behind the closing tag, so the caret was truly restored, and following
    // links in the preview did not change the document's text.
    QVERIFY(window->editor()->Text().contains(QStringLiteral("next</a>x")));
    QCOMPARE(bed.prompts.messagesAsked.size(), 0);
}

void TestPreview::browserCommandsWithTheEditorShownDoNothing()
{
    FrameTestBed bed;
    // Without a window, and then with one showing its editor.
    bed.frame->runCommand(FrameCommand::Back);
    // With no window open there is nothing to preview, and the command must simply return.
    bed.frame->runCommand(FrameCommand::Preview);
    frmMain *window = bed.newBlankPage();

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QWebEngineView *view = browserOf(window);
    const QUrl shown = view->url();
    // Back to the editor. The browser lives on behind it with its page and history, so a command
    // that ignored what is shown would really navigate.
    bed.frame->runCommand(FrameCommand::Preview);
    QSignalSpy started(view, &QWebEngineView::loadStarted);
    for (const FrameCommand command :
        { FrameCommand::Back, FrameCommand::Forward, FrameCommand::Stop, FrameCommand::Refresh })
        bed.frame->runCommand(command);
    // Gives a load that was only queued by the commands the chance to start; without it the count
    // of 0 would prove little.
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 0);
    QCOMPARE(view->url(), shown);
    QVERIFY(window->editPane()->isVisible());
    QCOMPARE(bed.prompts.messagesAsked.size(), 0);
}

// None of these texts declares a charset, so the right characters appear only if the browser is
// told, or works out, the encoding the bytes are in.
void TestPreview::textShowsAsTyped_data()
{
    QTest::addColumn<QByteArray>("fileBytes"); // empty: a new page
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("new page, UTF-8") << QByteArray() << QStringLiteral("<p>é€中</p>")
                                     << QStringLiteral("é€中");
    // The bytes are é, € and 中 in UTF-8, taking two, three and three bytes.
    QTest::newRow("UTF-8 file, unchanged")
        << QByteArray("<p>\xc3\xa9\xe2\x82\xac\xe4\xb8\xad</p>") << QString() << QStringLiteral("é€中");
    // A lone E9 followed by 80 is not valid UTF-8. 80 is the euro sign in Windows-1252 but a
    // control character in Latin-1, so this row tells those two apart as well.
    QTest::newRow("Windows-1252 file, unchanged")
        << QByteArray("<p>\xe9\x80</p>") << QString() << QStringLiteral("é€");
    // What Windows-1252 cannot hold is saved as a character reference, which any browser shows.
    QTest::newRow("Windows-1252 file, changed")
        << QByteArray("<p>\xe9\x80</p>") << QStringLiteral("<p>中</p>") << QStringLiteral("中\n\né€");
}

void TestPreview::textShowsAsTyped()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FrameTestBed bed;
    frmMain *window = nullptr;
    if (fileBytes.isEmpty()) {
        window = bed.newBlankPage();
        // Drops whatever text a new page starts with, so that the typed text is the whole
        // document.
        window->editor()->setText(QString());
    } else {
        // The rows share one file name; each writes its own bytes before opening it.
        window = openPage(
            bed.context, writePage(m_pages, QStringLiteral("encoded.htm"), fileBytes), RecentListUpdate::None)
                     .window;
    }
    QVERIFY(window);
    // Without typed text the document stays unchanged and its file is shown as it lies on disk;
    // with it, the preview has to save first.
    if (!typed.isEmpty())
        typeAtStart(window, typed);

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QCOMPARE(bodyText(browserOf(window)), shown);
}

void TestPreview::relativePicturesShowFromTheDocumentsFolder()
{
    FrameTestBed bed;
    // The width of 4 is what the page is asked for later on, as proof that this very picture was
    // decoded.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_pages.filePath(QStringLiteral("picture.png"))));
    const QString path = writePage(m_pages, QStringLiteral("pictures.htm"),
        "<img id='shown' src='picture.png'><img id='missing' src='missing.png'>");
    QVERIFY(openPage(bed.context, path, RecentListUpdate::None).window);

    // A missing picture is no failure of the page.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QWebEngineView *view = browserOf(bed.frame->activeDocumentWindow());
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('shown').naturalWidth")).toInt(), 4);
    // A picture that failed to load has a natural width of 0.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('missing').naturalWidth")).toInt(), 0);
}

void TestPreview::unreadablePageShowsWhy()
{
    FrameTestBed bed;
    const QString path = QDir::toNativeSeparators(m_pages.filePath(QStringLiteral("gone.htm")));
    // The window is given its text in memory together with a path at which no file was written.
    frmMain *window = bed.openPage(QStringLiteral("<p>text</p>"), QStringLiteral("gone.htm"), path);
    // Saved and with a path, the document counts as an unchanged file, so the preview goes
    // straight to that file without writing it first.
    QVERIFY(window->Saved());

    bed.frame->runCommand(FrameCommand::Preview);
    // A failed page is reported by NavigateError, so runAndWaitForPage, which waits for
    // NavigateComplete2, would not fit here.
    QVERIFY(waitFor(window, &PreviewPane::NavigateError));
    QVERIFY(statusText(bed).startsWith(QStringLiteral("The page ") + path + " could not be shown: "));
    QVERIFY(!bed.frame->statusArea()->pStatus()->isVisible());
    // The pane shows a page of ours about it, not a blank nor the engine's.
    PreviewPane *pane = PreviewPane::findIn(window->previewPane());
    QVERIFY(!pane->showsPage());
    QCOMPARE(pane->reason(), QStringLiteral("There is no file %1.").arg(path));
}

void TestPreview::brokenLinkShowsAPageNamingTheMissingFile()
{
    FrameTestBed bed;
    const QString path
        = writePage(m_pages, QStringLiteral("linking.htm"), "<a id='gone' href='nothere.htm'>gone</a>");
    // Never written; the relative link in the page resolves to this path.
    const QString missing = QDir::toNativeSeparators(m_pages.filePath(QStringLiteral("nothere.htm")));
    frmMain *window = openPage(bed.context, path, RecentListUpdate::None).window;
    QVERIFY(window);
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QWebEngineView *view = browserOf(window);
    PreviewPane *pane = PreviewPane::findIn(window->previewPane());

    // The spy must be in place before the click, as the failure may follow quickly.
    QSignalSpy failed(pane, &PreviewPane::NavigateError);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("gone")));
    QVERIFY(failed.wait(PageTimeout));
    QVERIFY(!pane->showsPage());
    // The reason names the target of the link, not the page that held it.
    QCOMPARE(pane->reason(), QStringLiteral("There is no file %1.").arg(missing));
    auto *page = pane->findChild<QLabel *>(QStringLiteral("lblReason"));
    QVERIFY(page->isVisible());
    QVERIFY(page->text().contains(QStringLiteral("Page not found")));
    QVERIFY(!page->text().contains(QStringLiteral("tagwright-page")));
    QVERIFY(statusText(bed).startsWith(QStringLiteral("The page ") + missing + " could not be shown: "));

    // Back brings the page that held the link.
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Back));
    // The pane must leave its own message and show the browser again once a page has loaded.
    QVERIFY(pane->showsPage());
    QCOMPARE(localPathOf(view), path);
    QCOMPARE(bodyText(view), QStringLiteral("gone"));
}

void TestPreview::pageNamedByBytesThatAreNoUtf8()
{
    FrameTestBed bed;
    // A folder, a page and its picture named in Windows-1252, as an older system wrote them.
    const QByteArray folder = encodeFileName(m_pages.path()) + "/caf\xe9";
    // Made with the system call because Qt encodes file names as UTF-8, and a lone byte E9 has no
    // such form.
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // The temporary folder is removed by Qt's names, which miss these.
    const auto removeByBytes = qScopeGuard([&folder] {
        // The files go first, since rmdir removes only an empty folder. As a guard this also runs
        // when a check below fails and returns early.
        for (const char *name : { "/p\xe9.png", "/\xe9t\xe9.htm" })
            ::unlink((folder + name).constData());
        ::rmdir(folder.constData());
    });
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The picture is encoded into memory, as QImage cannot save to a name given in raw bytes; the
    // bytes are then written by the helper that takes one.
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    writeBytesAt(folder + "/p\xe9.png", png);
    // A page's relative address names the picture by its bytes; its text is in Windows-1252 too.
    writeBytesAt(folder + "/\xe9t\xe9.htm", "<p>\xe9</p><img id='shown' src='p%E9.png'>");
    // The decoded name is a string that can pass through the program like any other path and still
    // leads back to the same bytes on disk.
    const QString path = decodeFileName(folder + "/\xe9t\xe9.htm");
    QVERIFY(openPage(bed.context, path, RecentListUpdate::None).window);

    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QWebEngineView *view = browserOf(bed.frame->activeDocumentWindow());
    QCOMPARE(bodyText(view), QStringLiteral("\u00e9"));
    // A width of 4 means that %E9 in the page reached the file as the single byte E9, not as the
    // two bytes of é in UTF-8.
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('shown').naturalWidth")).toInt(), 4);

    // A page that cannot be read is named as the user reads the name.
    const QString gone = decodeFileName(folder + "/gone\xe9.htm");
    frmMain *window = bed.openPage(QStringLiteral("<p>text</p>"), QStringLiteral("gone.htm"), gone);
    bed.frame->runCommand(FrameCommand::Preview);
    QVERIFY(waitFor(window, &PreviewPane::NavigateError));
    // In the message each byte that is no UTF-8 appears as four plain characters, \xE9, so the
    // user can read it. The actual text is printed if the check fails.
    QVERIFY2(statusText(bed).startsWith(QStringLiteral("The page ") + m_pages.path()
                 + QStringLiteral("/caf\\xE9/gone\\xE9.htm could not")),
        qPrintable(statusText(bed)));
}

void TestPreview::eventsOfAnInactiveWindowChangeNothing()
{
    FrameTestBed bed;
    frmMain *first = bed.newBlankPage();
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    frmMain *second = bed.newBlankPage();
    QVERIFY(runAndWaitForPage(bed, FrameCommand::Preview));
    // Both windows have been previewed, so both panes exist; the second window is the active one.
    PreviewPane *inactive = PreviewPane::findIn(first->previewPane());
    PreviewPane *active = PreviewPane::findIn(second->previewPane());
    QLineEdit *text = bed.frame->statusArea()->txtStatus();
    QProgressBar *bar = bed.frame->statusArea()->pStatus();

    // The signals are emitted by the test itself, which gives exact values without depending on
    // the engine's timing.
    emit inactive->ProgressChange(50, 100);
    emit inactive->StatusTextChange(QStringLiteral("from the other window"));
    QCOMPARE(text->text(), QStringLiteral("Done"));
    QVERIFY(!bar->isVisible());

    // The same two signals from the active window do get through, which shows that the first pair
    // was held back because of its window and not lost for another reason.
    emit active->ProgressChange(50, 100);
    emit active->StatusTextChange(QStringLiteral("hovered"));
    QCOMPARE(text->text(), QStringLiteral("hovered"));
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 50);
}

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so its generated code has to be included after it.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
