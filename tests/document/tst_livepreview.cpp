// The live preview beside the editor: when it refreshes, what it is shown from, where its pictures come
// from, and how it leaves the Preview button and the status area alone.
#include "caretfollower.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "inplacerefresh.h"
#include "linkroute.h"
#include "livepane.h"
#include "livepreview.h"
#include "menuitems.h"
#include "openpage.h"
#include "pagescript.h"
#include "previewpane.h"
#include "richtextbox.h"
#include "statusarea.h"
#include "testfiles.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWheelEvent>

namespace {

// The engine starts with the first page; under the sanitizers that takes a while.
constexpr int PageTimeout = 120000;

// Takes the links the pane hands to the user's programs, in place of the desktop's browser.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void openUrl(const QUrl &url) { opened << url; }
};

LivePreview *liveOf(const frmMain *window)
{
    return LivePreview::findIn(window);
}

QWebEngineView *viewOf(const frmMain *window)
{
    return qobject_cast<QWebEngineView *>(liveOf(window)->pane()->browserWidget());
}

QPlainTextEdit *editOf(const frmMain *window)
{
    return window->editor()->findChild<QPlainTextEdit *>();
}

// Waits for the live pane's next page; a wait that runs the event loop, through which the engine talks
// to its helpers.
bool waitForPage(const frmMain *window)
{
    QSignalSpy shown(liveOf(window), &LivePreview::pageShown);
    return shown.wait(PageTimeout);
}

// Switches the active window's live preview on and waits for its first page.
bool switchOnAndWait(FrameTestBed &bed)
{
    bed.frame->runCommand(FrameCommand::LivePreview);
    frmMain *window = bed.frame->activeDocumentWindow();
    return liveOf(window) && liveOf(window)->isOn() && waitForPage(window);
}

// A script run while the page changes may never be answered, so a test that asks again and again waits
// a little each time.
constexpr int AskAgainTimeout = 5000;

QVariant evaluate(QWebEngineView *view, const QString &script, int timeout = PageTimeout)
{
    return evaluateInPage(view->page(), script, timeout);
}

// A page whose script changes its head differs from its text there, so every refresh loads it anew.
const QString LoadsAnew
    = QStringLiteral("<script>document.head.append(document.createElement('meta'))</script>");

QString bodyText(QWebEngineView *view)
{
    return evaluate(view, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

QPoint centreOf(QWebEngineView *view, const QString &id)
{
    const QVariantList centre = evaluate(view,
        QStringLiteral("(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                       " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
            .arg(id))
                                    .toList();
    return centre.size() == 2 ? QPoint(centre[0].toInt(), centre[1].toInt()) : QPoint(-1, -1);
}

QString writePage(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::toNativeSeparators(folder.filePath(name));
    writeBytes(path, bytes);
    return path;
}

void savePicture(const QString &path)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));
}

// Pictures that come only when the test lets them: a page that shows one loads until then, for as long
// as the test needs, whatever the machine's speed.
const QByteArray HeldScheme = QByteArrayLiteral("tagwright-test-held");

class HeldPictures final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        ++m_asked;
        m_waiting << job;
    }

    int asked() const { return m_asked; }

    // The picture asked for first comes; false when none is waiting.
    bool letOneCome()
    {
        m_waiting.removeAll(nullptr);
        if (m_waiting.isEmpty())
            return false;
        QWebEngineUrlRequestJob *job = m_waiting.takeFirst();
        auto *picture = new QBuffer(job);
        QImage(2, 2, QImage::Format_RGB32).save(picture, "PNG");
        picture->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("image/png"), picture);
        return true;
    }

private:
    int m_asked = 0;
    QList<QPointer<QWebEngineUrlRequestJob>> m_waiting;
};

// Installed once the engine has started, as the first page of a live pane starts it: the profile is the
// engine's, and the pane's own scheme must be registered before the engine starts.
HeldPictures *heldPictures()
{
    static HeldPictures *held = [] {
        QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
        auto *handler = new HeldPictures(profile);
        profile->installUrlSchemeHandler(HeldScheme, handler);
        return handler;
    }();
    return held;
}

// A picture held back, at an address of its own for each load, which the engine cannot take from its
// cache.
QString heldPicture()
{
    return QStringLiteral(
        "<img id='held'><script>document.getElementById('held').src = '%1:/' + Math.random();"
        "</script>")
        .arg(QString::fromLatin1(HeldScheme));
}

int scrollY(QWebEngineView *view)
{
    return evaluate(view, QStringLiteral("window.scrollY"), AskAgainTimeout).toInt();
}

QMdiSubWindow *subWindowOf(const frmMain *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

QString statusText(FrameTestBed &bed)
{
    return bed.frame->statusArea()->txtStatus()->text();
}

} // namespace

class TestLivePreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linkRoute_data();
    void linkRoute();
    void onlyTextThatShowsAsItsBytesIsPatchedIn_data();
    void onlyTextThatShowsAsItsBytesIsPatchedIn();
    void offUntilSwitchedOn();
    void checkMarkFollowsTheActiveWindow();
    void manyEditsRefreshOnce();
    void pageComesFromTheTextInMemory_data();
    void pageComesFromTheTextInMemory();
    void relativeAddressesResolveAgainstTheDocumentsFolder_data();
    void relativeAddressesResolveAgainstTheDocumentsFolder();
    void scrollPositionIsKept_data();
    void scrollPositionIsKept();
    void aLongLoadIsShownWholeBeforeTheNext_data();
    void aLongLoadIsShownWholeBeforeTheNext();
    void aLoadThatNeverEndsIsGivenUp();
    void largePageIsShown();
    void brokenPageStillShows_data();
    void brokenPageStillShows();
    void previewButtonAndStatusAreUntouched();
    void linksLeadOutOrIntoThePane();
    void splitFollowsTheWindowsShape();
    void theCaretsElementIsOutlined();
    void aRebuiltDocumentIsNeverOutlinedWrong();
    void ctrlClickFindsTheSource();
    void aBodyEditRefreshesInPlace_data();
    void aBodyEditRefreshesInPlace();
    void aHeadOrScriptChangeLoadsAnew_data();
    void aHeadOrScriptChangeLoadsAnew();
    void theOutlineIsBackAfterARefreshInPlace();

private:
    QTemporaryDir m_pages;
};

void TestLivePreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_pages.isValid());
    // Before the engine starts.
    QWebEngineUrlScheme scheme(HeldScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void TestLivePreview::linkRoute_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<LinkRoute>("route");

    QTest::newRow("http") << QUrl("http://example.com/") << LinkRoute::UsersBrowser;
    QTest::newRow("https, capitals") << QUrl("HTTPS://Example.com/a") << LinkRoute::UsersBrowser;
    QTest::newRow("mail") << QUrl("mailto:someone@example.com") << LinkRoute::UsersBrowser;
    QTest::newRow("another local page") << QUrl::fromLocalFile("/pages/other.htm") << LinkRoute::UsersBrowser;
    QTest::newRow("a place in the page") << QUrl("file:///pages/edited.htm#top") << LinkRoute::Pane;
    QTest::newRow("a place, with steps") << QUrl("file:///pages/sub/../edited.htm#end") << LinkRoute::Pane;
    QTest::newRow("the page itself") << QUrl::fromLocalFile("/pages/edited.htm") << LinkRoute::Stay;
    QTest::newRow("the page, empty place") << QUrl("file:///pages/edited.htm#") << LinkRoute::Stay;
    QTest::newRow("the page with a query")
        << QUrl("file:///pages/edited.htm?a=1#top") << LinkRoute::UsersBrowser;
}

void TestLivePreview::linkRoute()
{
    QFETCH(QUrl, url);
    QFETCH(LinkRoute, route);
    QCOMPARE(routeOfLink(url, QStringLiteral("/pages/edited.htm")), route);
}

void TestLivePreview::onlyTextThatShowsAsItsBytesIsPatchedIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<bool>("shows");

    const QString plain = QStringLiteral("<p>caf\u00E9 \u20AC</p>");
    QTest::newRow("UTF-8") << plain << TextEncoding::Utf8 << true;
    QTest::newRow("UTF-16") << plain << TextEncoding::Utf16Le << true;
    QTest::newRow("a character beyond the first plane")
        << plain + QString::fromUcs4(U"\U0001F600") << TextEncoding::Utf8 << true;
    // Characters it cannot hold become references in the bytes.
    QTest::newRow("Windows-1252") << plain << TextEncoding::Windows1252 << false;
    QTest::newRow("an encoding the page names") << plain << TextEncoding::Declared << false;
    QTest::newRow("a byte that did not decode") << plain + QChar(0xDC80) << TextEncoding::Utf8 << false;
    QTest::newRow("a character the editor holds a stand-in for")
        << plain + QChar(0xDD20) << TextEncoding::Utf8 << false;
}

void TestLivePreview::onlyTextThatShowsAsItsBytesIsPatchedIn()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(bool, shows);
    EncodedForm form;
    form.encoding = encoding;
    QCOMPARE(InPlaceRefresh::showsAsItsText(text, form), shows);
}

void TestLivePreview::offUntilSwitchedOn()
{
    FrameTestBed bed;
    const QDir programFolder(bed.folder.path());
    const QStringList files = programFolder.entryList(QDir::Files);
    QList<QByteArray> bytes;
    for (const QString &file : files)
        bytes << readBytes(programFolder.filePath(file));
    QAction *command = bed.frame->commandAction(FrameCommand::LivePreview);
    QVERIFY(command->isCheckable());
    QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

    // Without a window it is offered, does nothing and shows no check mark.
    QCOMPARE(menuItem(bed.frame->menuBar(), "&Browser Controls", "Live Preview"), command);
    QVERIFY(command->isEnabled());
    command->trigger();
    QVERIFY(!command->isChecked());

    frmMain *window = bed.newBlankPage();
    QCOMPARE(menuItem(bed.frame->menuBar(), "&Browser Control", "Live Preview"), command);
    QVERIFY(!liveOf(window));
    QVERIFY(!bed.frame->findChild<QWebEngineView *>());
    QVERIFY(!command->isChecked());

    QVERIFY(switchOnAndWait(bed));
    QVERIFY(command->isChecked());
    QVERIFY(liveOf(window)->pane()->isVisible());
    // Whether it is on is no setting: the program folder's files are as they were.
    QCOMPARE(programFolder.entryList(QDir::Files), files);
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(readBytes(programFolder.filePath(files[i])), bytes[i]);
}

void TestLivePreview::checkMarkFollowsTheActiveWindow()
{
    FrameTestBed bed;
    QAction *command = bed.frame->commandAction(FrameCommand::LivePreview);
    frmMain *first = bed.newBlankPage();
    QVERIFY(switchOnAndWait(bed));
    frmMain *second = bed.newBlankPage();
    QVERIFY(!command->isChecked());
    QVERIFY(!liveOf(second));

    bed.frame->documentArea()->setActiveSubWindow(subWindowOf(first));
    QVERIFY(command->isChecked());
    // From the menu: the click flips the mark, the window decides it.
    command->trigger();
    QVERIFY(!command->isChecked());
    QVERIFY(!liveOf(first)->isOn());
    QVERIFY(!liveOf(first)->pane()->isVisible());
    QVERIFY(editOf(first)->isVisible());

    // From the keyboard, in the editor.
    bed.frame->documentArea()->setActiveSubWindow(subWindowOf(second));
    const QString text = second->editor()->Text();
    QTest::keySequence(editOf(second), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY(command->isChecked());
    QVERIFY(liveOf(second)->isOn());
    QVERIFY(!liveOf(first)->isOn());
    QCOMPARE(second->editor()->Text(), text);
}

void TestLivePreview::manyEditsRefreshOnce()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(QStringLiteral("<p id='typed'></p>"));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    // Loads and refreshes in place alike.
    QSignalSpy refreshes(liveOf(window)->pane(), &LivePane::loadEnded);

    editOf(window)->setFocus();
    window->editor()->setSelStart(14);
    QTest::keyClicks(editOf(window), QStringLiteral("typed in one go"));
    // The keys went straight into the editor; the pane waits for the pause.
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p id='typed'>typed in one go</p>"));
    QCOMPARE(refreshes.size(), 0);
    QVERIFY(waitForPage(window));
    QCOMPARE(refreshes.size(), 1);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('typed').textContent")).toString(),
        QStringLiteral("typed in one go"));
    // Nothing more is waiting to refresh.
    QVERIFY(!liveOf(window)->findChild<QTimer *>(QStringLiteral("tmrPause"))->isActive());
    QVERIFY(editOf(window)->hasFocus());
}

void TestLivePreview::pageComesFromTheTextInMemory_data()
{
    QTest::addColumn<QByteArray>("fileBytes"); // empty: a new page
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("characterSet");

    QTest::newRow("new page, UTF-8") << QByteArray() << QStringLiteral("é€中") << "UTF-8";
    // What Windows-1252 cannot hold goes as a character reference, which the page reads back.
    QTest::newRow("Windows-1252 file, changed")
        << QByteArray("<plaintext>\xe9\x80\r\nline") << QStringLiteral("中") << "windows-1252";
    QTest::newRow("UTF-16 file with a BOM")
        << QByteArray("\xff\xfe<\0p\0l\0a\0i\0n\0t\0e\0x\0t\0>\0\x41\0\n\0", 28) << QStringLiteral("é")
        << "UTF-16LE";
}

void TestLivePreview::pageComesFromTheTextInMemory()
{
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, typed);
    QFETCH(QString, characterSet);
    FrameTestBed bed;
    frmMain *window = nullptr;
    QString path;
    if (fileBytes.isEmpty()) {
        window = bed.newBlankPage();
        window->editor()->setText(QStringLiteral("<plaintext>"));
    } else {
        path = writePage(m_pages, QStringLiteral("memory.htm"), fileBytes);
        window = openPage(bed.context, path, RecentListUpdate::None).window;
    }
    QVERIFY(window);
    QVERIFY(switchOnAndWait(bed));
    window->editor()->setSelStart(11);
    window->editor()->setSelText(typed);
    QVERIFY(waitForPage(window));

    // The text after <plaintext> is the page's own, as the engine decoded it from the bytes it was given.
    QWebEngineView *view = viewOf(window);
    QCOMPARE(evaluate(view, QStringLiteral("document.characterSet")).toString(), characterSet);
    const QString shown = evaluate(view, QStringLiteral("document.body.textContent")).toString();
    QString expected = window->editor()->Text().mid(11);
    if (characterSet == "windows-1252")
        expected.replace(QStringLiteral("中"), QStringLiteral("&#20013;"));
    QCOMPARE(shown, expected);
    // Nothing was written: the file keeps its bytes, the document its changes, and no temporary file.
    QCOMPARE(window->Saved(), false);
    if (!path.isEmpty())
        QCOMPARE(readBytes(path), fileBytes);
    QVERIFY(QDir(bed.fileSystem.GetSpecialFolder(SpecialFolder::Temporary)).isEmpty());
}

void TestLivePreview::relativeAddressesResolveAgainstTheDocumentsFolder_data()
{
    QTest::addColumn<bool>("hasFile");

    QTest::newRow("a page with a file: its folder") << true;
    QTest::newRow("a new page: the program folder") << false;
}

void TestLivePreview::relativeAddressesResolveAgainstTheDocumentsFolder()
{
    QFETCH(bool, hasFile);
    FrameTestBed bed;
    QTemporaryDir folder;
    savePicture(folder.filePath(QStringLiteral("picture.png")));
    writeBytes(folder.filePath(QStringLiteral("style.css")), "p { color: rgb(0, 128, 0); }");
    frmMain *window = hasFile
        ? openPage(bed.context, writePage(folder, QStringLiteral("page.htm"), "<title>x</title>"),
            RecentListUpdate::None)
              .window
        : bed.newBlankPage();
    QVERIFY(window);
    LivePreview *live = LivePreview::in(window, folder.path());
    QCOMPARE(QFileInfo(live->pagePath()).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    // Unsaved, shown from memory, with what lies beside it.
    window->editor()->setText(
        QStringLiteral("<link rel='stylesheet' href='style.css'><p id='p'>text</p>"
                       "<img id='shown' src='picture.png'><img id='missing' src='no.png'>"));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('shown').naturalWidth")).toInt(), 4);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('missing').naturalWidth")).toInt(), 0);
    QCOMPARE(
        evaluate(view, QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
        QStringLiteral("rgb(0, 128, 0)"));
    // A missing picture is no failure of the page.
    QCOMPARE(live->pane()->failure(), QString());

    // Saved under another name elsewhere, it looks there.
    QTemporaryDir elsewhere;
    QImage(6, 3, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("picture.png")));
    window->document().savedAs(elsewhere.filePath(QStringLiteral("saved.htm")), window->editor()->Text(), {});
    window->setCaption(QStringLiteral("saved.htm"));
    QVERIFY(waitForPage(window));
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('shown').naturalWidth")).toInt(), 6);
}

void TestLivePreview::scrollPositionIsKept_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("a short page") << 200 << 1.0 << false;
    QTest::newRow("a short page, zoomed in") << 200 << 2.0 << false;
    // Long enough that the next refresh may come while one still loads.
    QTest::newRow("a long page") << 20000 << 1.0 << false;
    QTest::newRow("a long page refreshed in place") << 20000 << 1.0 << true;
    QTest::newRow("a short page refreshed in place, zoomed in") << 200 << 2.0 << true;
}

void TestLivePreview::scrollPositionIsKept()
{
    QFETCH(int, paragraphs);
    QFETCH(double, zoom);
    QFETCH(bool, inPlace);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i)
        lines << QStringLiteral("<p>paragraph %1</p>").arg(i);
    if (!inPlace)
        lines << LoadsAnew;
    window->editor()->setText(lines.join(u'\n'));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    view->setZoomFactor(zoom);
    // Right away, before the view has drawn the page there and heard of it.
    QCOMPARE(evaluate(view, QStringLiteral("window.scrollTo(0, 1500); window.scrollY")).toInt(), 1500);

    QSignalSpy loads(view, &QWebEngineView::loadStarted);
    window->editor()->setSelStart(0);
    window->editor()->setSelText(QStringLiteral("<h1>Heading</h1>"));
    if (!inPlace)
        QVERIFY(loads.wait(PageTimeout));
    window->editor()->setSelText(QStringLiteral("<h2>Again</h2>"));
    // The second refresh is shown once the first has loaded whole.
    const QString latestShown
        = QStringLiteral("document.readyState == 'complete' && document.querySelector('h2') !== null");
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, latestShown, AskAgainTimeout).toBool(), PageTimeout);
    // The engine itself may keep the paragraphs in view as the heading above them comes in (scroll
    // anchoring): the place moves down by at most the headings.
    const QString placeKept = QStringLiteral(
        "window.scrollY >= 1500 && window.scrollY <= 1500 + document.querySelector('p').offsetTop");
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, placeKept, AskAgainTimeout).toBool(), PageTimeout);
    QCOMPARE(loads.isEmpty(), inPlace);
}

void TestLivePreview::aLongLoadIsShownWholeBeforeTheNext_data()
{
    QTest::addColumn<bool>("userScrolls");

    QTest::newRow("typing in bursts") << false;
    QTest::newRow("the user scrolls the pane while it loads") << true;
}

// A page that loads for longer than the user pauses between bursts of typing: each showing is let load
// whole, and the next shows the newest text, from where the user has the pane at that moment.
void TestLivePreview::aLongLoadIsShownWholeBeforeTheNext()
{
    QFETCH(bool, userScrolls);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("<p>paragraph %1</p>").arg(i);
    lines << LoadsAnew << QStringLiteral("<p id='typed'></p>");
    window->editor()->setText(lines.join(u'\n'));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    QCOMPARE(evaluate(view, QStringLiteral("window.scrollTo(0, 700); window.scrollY")).toInt(), 700);
    const QTimer *pause = liveOf(window)->findChild<QTimer *>(QStringLiteral("tmrPause"));
    // Keys typed, and the pause after them waited out.
    const auto typeBurst = [&](const QString &keys) {
        QTest::keyClicks(editOf(window), keys);
        return pause->isActive() && QTest::qWaitFor([&] { return !pause->isActive(); }, PageTimeout);
    };
    const auto typedShown = [&] {
        return evaluate(view, QStringLiteral("document.getElementById('typed').textContent"), AskAgainTimeout)
            .toString();
    };

    // The page from now on loads until the test lets its picture come.
    HeldPictures *held = heldPictures();
    const int askedBefore = held->asked();
    QSignalSpy shown(liveOf(window), &LivePreview::pageShown);
    window->editor()->setSelStart(int(window->editor()->Text().size()));
    window->editor()->setSelText(heldPicture());
    QTRY_COMPARE_WITH_TIMEOUT(held->asked(), askedBefore + 1, PageTimeout);
    int place = 700;
    if (userScrolls) {
        // The engine has the new page where the last one was, then the user scrolls it on.
        QTRY_COMPARE_WITH_TIMEOUT(scrollY(view), 700, PageTimeout);
        const QPoint centre = view->rect().center();
        QWheelEvent wheel(centre, view->mapToGlobal(centre), QPoint(), QPoint(0, -240), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->focusProxy(), &wheel);
        QTRY_VERIFY_WITH_TIMEOUT(scrollY(view) > 700, PageTimeout);
        place = scrollY(view);
    }

    // Two bursts, with a pause after each, while the page loads: it goes on loading what it had.
    editOf(window)->setFocus();
    window->editor()->setSelStart(int(window->editor()->Text().indexOf(QStringLiteral("</p><img"))));
    QVERIFY(typeBurst(QStringLiteral("one")));
    QVERIFY(typeBurst(QStringLiteral("two")));
    QCOMPARE(typedShown(), QString());
    QCOMPARE(held->asked(), askedBefore + 1);

    // Its load ended, the newest text comes at once, and stays while the user types on.
    QVERIFY(held->letOneCome());
    QTRY_COMPARE_WITH_TIMEOUT(held->asked(), askedBefore + 2, PageTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(typedShown(), QStringLiteral("onetwo"), PageTimeout);
    QVERIFY(typeBurst(QStringLiteral("three")));
    QCOMPARE(typedShown(), QStringLiteral("onetwo"));
    QCOMPARE(held->asked(), askedBefore + 2);
    QCOMPARE(shown.size(), 0);

    // The last text shown whole, and only that one told of as shown.
    QVERIFY(held->letOneCome());
    QTRY_COMPARE_WITH_TIMEOUT(held->asked(), askedBefore + 3, PageTimeout);
    QVERIFY(held->letOneCome());
    QVERIFY(shown.wait(PageTimeout));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(typedShown(), QStringLiteral("onetwothree"));
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('held').complete")).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(scrollY(view), place, PageTimeout);
    QCOMPARE(liveOf(window)->pane()->failure(), QString());
}

// A load that never reports its end holds back no text for good: after the pane's limit, the newest text
// is shown afresh, and the limit doubles for the load after.
void TestLivePreview::aLoadThatNeverEndsIsGivenUp()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(QStringLiteral("<p id='typed'></p>"));
    QVERIFY(switchOnAndWait(bed));
    LivePane *pane = liveOf(window)->pane();
    constexpr int Limit = 2000;
    pane->setLoadLimit(Limit);
    HeldPictures *held = heldPictures();
    const int askedBefore = held->asked();
    // The picture never comes: the page loads for ever.
    window->editor()->setSelStart(int(window->editor()->Text().size()));
    window->editor()->setSelText(heldPicture());
    QTRY_COMPARE_WITH_TIMEOUT(held->asked(), askedBefore + 1, PageTimeout);
    QVERIFY(pane->isLoading());

    QSignalSpy gaveUp(pane, &LivePane::loadGaveUp);
    window->editor()->setSelStart(int(window->editor()->Text().indexOf(QStringLiteral("</p>"))));
    window->editor()->setSelText(QStringLiteral("late"));
    QVERIFY(gaveUp.wait(PageTimeout));
    QWebEngineView *view = viewOf(window);
    QTRY_COMPARE_WITH_TIMEOUT(
        evaluate(view, QStringLiteral("document.getElementById('typed').textContent"), AskAgainTimeout)
            .toString(),
        QStringLiteral("late"), PageTimeout);
    const QTimer *limit = pane->findChild<QTimer *>(QStringLiteral("tmrLoadLimit"));
    QVERIFY(limit->interval() >= 2 * Limit);
    QCOMPARE(pane->failure(), QString());
}

void TestLivePreview::largePageIsShown()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    const QString paragraph
        = QStringLiteral("<p>A paragraph of some length, to make up a large page: %1</p>\n");
    QString text;
    for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
        text += paragraph.arg(i);
    text += QStringLiteral("<p id='last'>the end</p>");
    window->editor()->setText(text);
    QVERIFY(switchOnAndWait(bed));
    QCOMPARE(
        evaluate(viewOf(window), QStringLiteral("document.getElementById('last').textContent")).toString(),
        QStringLiteral("the end"));
    QCOMPARE(liveOf(window)->pane()->failure(), QString());
}

void TestLivePreview::brokenPageStillShows_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("a script that fails") << "<script>noSuchFunction();</script><p id='p'>shown</p>";
    QTest::newRow("tags left open and stray") << "<table><tr><td><p id='p'><b>shown<i></td></div></span>";
    QTest::newRow("half a tag at the end") << "<p id='p'>shown</p><img src=";
}

void TestLivePreview::brokenPageStillShows()
{
    QFETCH(QString, text);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(text);
    QVERIFY(switchOnAndWait(bed));
    QCOMPARE(evaluate(viewOf(window), QStringLiteral("document.getElementById('p').textContent")).toString(),
        QStringLiteral("shown"));
    QCOMPARE(liveOf(window)->pane()->failure(), QString());
}

void TestLivePreview::previewButtonAndStatusAreUntouched()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(QStringLiteral("<p>text</p><a id='gone' href='gone.htm'>gone</a>"));
    QAction *preview = bed.frame->toolbar()->findChild<QAction *>(QStringLiteral("Preview"));
    QVERIFY(switchOnAndWait(bed));
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Preview);
    QCOMPARE(preview->toolTip(), QStringLiteral("Preview"));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QVERIFY(!bed.frame->statusArea()->pStatus()->isVisible());
    QVERIFY(!PreviewPane::findIn(window->previewPane()));

    // A link the desktop cannot open says so in the pane, not in the status. (The handler has no such
    // method, so opening fails.)
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "noSuchMethod");
    QWebEngineView *view = viewOf(window);
    const QPoint gone = centreOf(view, QStringLiteral("gone"));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, gone);
    QTRY_VERIFY_WITH_TIMEOUT(!liveOf(window)->pane()->failure().isEmpty(), PageTimeout);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(liveOf(window)->pane()->failure().startsWith(QStringLiteral("The link ")));
    QVERIFY(liveOf(window)->pane()->failure().contains(QStringLiteral("gone.htm could not be opened.")));
    QCOMPARE(statusText(bed), QStringLiteral("Done"));
    QVERIFY(!bed.frame->statusArea()->pStatus()->isVisible());

    // The Preview button switches the whole window, the split with it, as before.
    bed.frame->runCommand(FrameCommand::Preview);
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
    QCOMPARE(preview->toolTip(), QStringLiteral("Edit"));
    QVERIFY(window->previewPane()->isVisible());
    QVERIFY(!liveOf(window)->pane()->isVisible());
    QVERIFY(statusText(bed).startsWith(QStringLiteral("Opening page ")));
    bed.frame->runCommand(FrameCommand::Preview);
    QCOMPARE(preview->toolTip(), QStringLiteral("Preview"));
    QVERIFY(liveOf(window)->pane()->isVisible());
    QVERIFY(editOf(window)->isVisible());
    // The live pane is none of the browser commands' business.
    bed.frame->runCommand(FrameCommand::LivePreview);
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Preview);
    QCOMPARE(bed.prompts.messagesAsked.size(), 0);
}

void TestLivePreview::linksLeadOutOrIntoThePane()
{
    FrameTestBed bed;
    UrlCatcher catcher;
    for (const char *scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "openUrl");
    QTemporaryDir folder;
    const QString other = writePage(folder, QStringLiteral("other.htm"), "<p>The other page</p>");
    const QString edited = writePage(folder, QStringLiteral("links.htm"), "");
    frmMain *window = openPage(bed.context, edited, RecentListUpdate::None).window;
    QVERIFY(window);
    window->editor()->setText(QStringLiteral("<a id='web' href='https://example.com/page'>web</a><br>"
                                             "<a id='mail' href='mailto:someone@example.com'>mail</a><br>"
                                             "<a id='local' href='other.htm'>local</a><br>"
                                             "<a id='itself' href='links.htm'>itself</a><br>"
                                             "<a id='down' href='#end'>down</a>"
                                             "<div style='height: 5000px'></div><p id='end'>end</p>"));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    const QUrl live = view->url();

    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("web")));
    QTRY_COMPARE_WITH_TIMEOUT(catcher.opened.size(), 1, PageTimeout);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("mail")));
    QTRY_COMPARE_WITH_TIMEOUT(catcher.opened.size(), 2, PageTimeout);
    // Another page of the site goes to the user's browser too: the pane stays on the page being edited.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("local")));
    QTRY_COMPARE_WITH_TIMEOUT(catcher.opened.size(), 3, PageTimeout);
    QCOMPARE(catcher.opened,
        QList<QUrl>({ QUrl("https://example.com/page"), QUrl("mailto:someone@example.com"),
            QUrl::fromLocalFile(other) }));
    // The page itself is shown already, as it stands, not as it was last saved.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("itself")));
    // A place in the page is scrolled to in the pane.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("down")));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toInt() > 1000, PageTimeout);
    QCOMPARE(view->url().adjusted(QUrl::RemoveFragment), live);
    QCOMPARE(catcher.opened.size(), 3);
    QVERIFY(bodyText(view).startsWith(QStringLiteral("web\nmail\nlocal\nitself")));
    QVERIFY(liveOf(window)->pane()->failure().isEmpty());
    for (const char *scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestLivePreview::splitFollowsTheWindowsShape()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QMdiSubWindow *subWindow = subWindowOf(window);
    subWindow->showNormal();
    subWindow->resize(900, 400);
    QVERIFY(switchOnAndWait(bed));
    QSplitter *split = liveOf(window)->splitter();
    QCOMPARE(split->orientation(), Qt::Horizontal);
    QCOMPARE(split->widget(0), window->editor());
    QCOMPARE(split->widget(1), liveOf(window)->pane());
    // At first the two share the window equally.
    QVERIFY(qAbs(split->sizes()[0] - split->sizes()[1]) <= 1);

    subWindow->resize(400, 900);
    QCOMPARE(split->orientation(), Qt::Vertical);
    // The split stays as the user left it while the window lives.
    split->setSizes({ 600, 200 });
    const QList<int> sizes = split->sizes();
    bed.frame->runCommand(FrameCommand::LivePreview);
    QVERIFY(!liveOf(window)->pane()->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(window->editor()->height(), split->height());
    bed.frame->runCommand(FrameCommand::LivePreview);
    QVERIFY(waitForPage(window));
    QCOMPARE(split->sizes(), sizes);
}

namespace {

const QString OutlineShown = QStringLiteral("document.querySelector('tagwright-outline') !== null");

CaretFollower *followerOf(frmMain *window)
{
    return liveOf(window)->findChild<CaretFollower *>();
}

} // namespace

void TestLivePreview::theCaretsElementIsOutlined()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    const QString page
        = QStringLiteral("<p id='a'>one</p><table><tr><td><b id='c'>two</b> cell</td></tr></table>");
    window->editor()->setText(page);
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    CaretFollower *follower = followerOf(window);
    QVERIFY(follower);
    QTRY_VERIFY_WITH_TIMEOUT(follower->currentMap(), PageTimeout);
    QSignalSpy outlined(follower, &CaretFollower::outlined);

    window->editor()->setSelStart(int(page.indexOf(QStringLiteral("two"))));
    QVERIFY(outlined.wait(PageTimeout));
    const PageMap::Element &bold = follower->currentMap()->elements()[outlined.last().first().toInt()];
    QCOMPARE(bold.name, QStringLiteral("b"));
    // Through the table's body the parser implied, as the browser's document has it.
    QCOMPARE(bold.path, (QList<int> { 1, 1, 0, 0, 0, 0 }));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, OutlineShown, AskAgainTimeout).toBool(), PageTimeout);

    // Within the same element, nothing is told again.
    window->editor()->setSelStart(int(page.indexOf(QStringLiteral("wo"))));
    QVERIFY(!outlined.wait(3 * CaretFollower::RestMs));
    window->editor()->setSelStart(int(page.indexOf(QStringLiteral("ne"))));
    QVERIFY(outlined.wait(PageTimeout));
    QCOMPARE(follower->currentMap()->elements()[outlined.last().first().toInt()].name, QStringLiteral("p"));
}

void TestLivePreview::aRebuiltDocumentIsNeverOutlinedWrong()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    const QString page = QStringLiteral(
        "<p>source</p><script>document.body.innerHTML = '<div><p>built</p><p>again</p></div>'</script>");
    window->editor()->setText(page);
    QVERIFY(switchOnAndWait(bed));
    CaretFollower *follower = followerOf(window);
    QTRY_VERIFY_WITH_TIMEOUT(follower->currentMap(), PageTimeout);
    const int caret = int(page.indexOf(QStringLiteral("ource")));
    window->editor()->setSelStart(caret);
    QCOMPARE(follower->currentMap()->elements()[*follower->currentMap()->elementAt(caret)].name,
        QStringLiteral("p"));
    // The map names a p where the page now has a div: the pane shows no outline at all.
    QTest::qWait(5 * CaretFollower::RestMs);
    QVERIFY(!evaluate(viewOf(window), OutlineShown, AskAgainTimeout).toBool());
}

void TestLivePreview::ctrlClickFindsTheSource()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    const QString page
        = QStringLiteral("<p>first</p>\n<ul><li>one<li id='two'>two</ul>\n<a id='link' href='#x'>a</a>");
    window->editor()->setText(page);
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    CaretFollower *follower = followerOf(window);
    QTRY_VERIFY_WITH_TIMEOUT(follower->currentMap(), PageTimeout);
    window->editor()->setSelStart(0);

    QTest::mouseClick(
        view->focusProxy(), Qt::LeftButton, Qt::ControlModifier, centreOf(view, QStringLiteral("two")));
    QTRY_COMPARE_WITH_TIMEOUT(
        window->editor()->SelStart(), int(page.indexOf(QStringLiteral("<li id"))), PageTimeout);
    QVERIFY(window->editor()->hasFocus());
    // A click without Ctrl is the page's own: the link is followed, the caret stays.
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, centreOf(view, QStringLiteral("link")));
    QTRY_VERIFY_WITH_TIMEOUT(view->url().fragment() == QStringLiteral("x"), PageTimeout);
    QCOMPARE(window->editor()->SelStart(), int(page.indexOf(QStringLiteral("<li id"))));
}

namespace {

// Replaces the first from in the editor's text with to, as typing would.
void replaceInEditor(frmMain *window, const QString &from, const QString &to)
{
    const int at = int(window->editor()->Text().indexOf(from));
    QVERIFY(at >= 0);
    window->editor()->setSelStart(at);
    window->editor()->setSelLength(int(from.size()));
    window->editor()->setSelText(to);
}

} // namespace

void TestLivePreview::aBodyEditRefreshesInPlace_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("field");

    QTest::newRow("a paragraph edited") << QString() << QString() << QStringLiteral("typed");
    QTest::newRow("an element added")
        << QStringLiteral("<script>") << QStringLiteral("<img id='added' src='pic.png'><script>")
        << QStringLiteral("typed");
    QTest::newRow("the field's other attributes edited")
        << QStringLiteral("<input id") << QStringLiteral("<input class='c' id") << QStringLiteral("typed");
    // The text gives the field another starting value: that one is shown.
    QTest::newRow("the field's starting value edited")
        << QStringLiteral("value='first'") << QStringLiteral("value='other'") << QStringLiteral("other");
}

void TestLivePreview::aBodyEditRefreshesInPlace()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, field);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    QStringList lines { QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body>"),
        QStringLiteral("<input id='field' value='first'>") };
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("<p>paragraph %1</p>").arg(i);
    // Below the place the pane is scrolled to, which the engine could move to keep in view what it shows.
    lines << QStringLiteral("<p id='typed'></p><script>window.pageState = 'kept'</script></body></html>");
    window->editor()->setText(lines.join(u'\n'));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('field').value = 'typed'")).toString(),
        QStringLiteral("typed"));
    QCOMPARE(evaluate(view, QStringLiteral("window.scrollTo(0, 900); window.scrollY")).toInt(), 900);
    const QString saved = window->editor()->Text();

    QSignalSpy loads(view, &QWebEngineView::loadStarted);
    if (!from.isEmpty())
        replaceInEditor(window, from, to);
    replaceInEditor(window, QStringLiteral("<p id='typed'>"), QStringLiteral("<p id='typed'>new"));
    QVERIFY(waitForPage(window));
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('typed').textContent")).toString(),
        QStringLiteral("new"));
    QCOMPARE(loads.size(), 0);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('field').value")).toString(), field);
    QCOMPARE(evaluate(view, QStringLiteral("window.pageState")).toString(), QStringLiteral("kept"));
    QCOMPARE(scrollY(view), 900);
    // A new element's address resolves against the page's own folder, as a load would have it.
    QCOMPARE(evaluate(view,
                 QStringLiteral("!document.getElementById('added') || document.getElementById('added').src "
                                "=== new URL('pic.png', location.href).href"))
                 .toBool(),
        true);
    // The editor's text is only read.
    QCOMPARE(window->editor()->Text(),
        QString(saved).replace(from, to).replace(QStringLiteral("'typed'>"), QStringLiteral("'typed'>new")));
}

void TestLivePreview::aHeadOrScriptChangeLoadsAnew_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");

    QTest::newRow("the title") << QStringLiteral("<title>one</title>")
                               << QStringLiteral("<title>two</title>");
    QTest::newRow("a style sheet added")
        << QStringLiteral("</head>") << QStringLiteral("<style></style></head>");
    QTest::newRow("a script of the body") << QStringLiteral("var a = 1") << QStringLiteral("var a = 2");
    QTest::newRow("a script added") << QStringLiteral("<p id='typed'>")
                                    << QStringLiteral("<script>var b</script><p id='typed'>");
    QTest::newRow("the root's attributes") << QStringLiteral("lang='en'") << QStringLiteral("lang='de'");
}

void TestLivePreview::aHeadOrScriptChangeLoadsAnew()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(
        QStringLiteral("<html lang='en'><head><title>one</title></head><body><p id='typed'></p>"
                       "<script>var a = 1</script></body></html>"));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    QSignalSpy loads(view, &QWebEngineView::loadStarted);
    replaceInEditor(window, from, to);
    replaceInEditor(window, QStringLiteral("<p id='typed'>"), QStringLiteral("<p id='typed'>new"));
    QVERIFY(waitForPage(window));
    QCOMPARE(loads.size(), 1);
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('typed').textContent")).toString(),
        QStringLiteral("new"));
    QCOMPARE(evaluate(view,
                 QStringLiteral("document.documentElement.outerHTML.includes(%1)")
                     .arg(QStringLiteral("'") + QString(to).replace(u'\'', u'"') + u'\''))
                 .toBool(),
        true);
}

void TestLivePreview::theOutlineIsBackAfterARefreshInPlace()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    window->editor()->setText(QStringLiteral("<p id='above'>above</p><p id='b'>the <b>bold</b> one</p>"));
    QVERIFY(switchOnAndWait(bed));
    QWebEngineView *view = viewOf(window);
    CaretFollower *follower = followerOf(window);
    QTRY_VERIFY_WITH_TIMEOUT(follower->currentMap(), PageTimeout);
    QSignalSpy outlined(follower, &CaretFollower::outlined);
    window->editor()->setSelStart(int(window->editor()->Text().indexOf(QStringLiteral("old"))));
    QVERIFY(outlined.wait(PageTimeout));
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, OutlineShown, AskAgainTimeout).toBool(), PageTimeout);

    // Text typed above moves the element down: the map is made anew and the outline drawn where it is.
    QSignalSpy loads(view, &QWebEngineView::loadStarted);
    const int caret = window->editor()->SelStart();
    window->editor()->setSelStart(int(window->editor()->Text().indexOf(QStringLiteral("above<"))));
    window->editor()->setSelText(QStringLiteral("<br><br><br>"));
    window->editor()->setSelStart(caret + 12);
    outlined.clear();
    QVERIFY(waitForPage(window));
    QVERIFY(outlined.wait(PageTimeout));
    QVERIFY(follower->currentMap());
    QCOMPARE(follower->currentMap()->elements()[outlined.last().first().toInt()].name, QStringLiteral("b"));
    QVERIFY(evaluate(view, OutlineShown, AskAgainTimeout).toBool());
    QCOMPARE(loads.size(), 0);
}

QTEST_MAIN(TestLivePreview)
#include "tst_livepreview.moc"
