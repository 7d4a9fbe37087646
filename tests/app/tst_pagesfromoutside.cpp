/*
 * Checks what happens when paths reach a running frame from outside it, either by a direct call of
 * openGivenPages or by a drag and drop. A DropBed holds the frame and a folder with two pages; its
 * drop handler passes the dropped paths on to openGivenPages, so both ways end in the same
 * function. The tests then read the outcome from the window captions, the active window, the
 * editors' text and the messages the bed collected. Windows from a drop are waited for, while
 * those from a direct call are checked at once.
 */
#include "bringtofront.h"
#include "desktopstart.h"
#include "filedrops.h"
#include "filenames.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "launchactivation.h"
#include "openfromdialog.h"
#include "recentlist.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// A frame that opens dropped pages as the program's does, over a folder of pages.
struct DropBed {
    // Both members exist by the time this body runs. The handler captures this, so a DropBed must
    // stay where it was built for as long as its frame can receive a drop.
    DropBed()
    {
        new FileDrops(bed.frame.get(),
            [this](const QStringList &paths) { openGivenPages(bed.context, paths, bed.frame.get()); });
        writeBytes(page("a.html"), "<p>a</p>");
        // The CRLF is deliberate: the editor's text is later compared with a plain \n at the end,
        // so this page also shows the conversion on reading.
        writeBytes(page("b.htm"), "<b>b</b>\r\n");
    }

    QString page(const QString &name) const { return pages.filePath(name); }
    QStringList captions() const
    {
        QStringList captions;
        // Creation order does not change when a window is activated, so callers can compare the
        // list with the order in which pages were opened. Each subwindow must hold a frmMain, as
        // the cast's result is used unchecked.
        for (QMdiSubWindow *subWindow : bed.frame->documentArea()->subWindowList(QMdiArea::CreationOrder))
            captions << qobject_cast<frmMain *>(subWindow->widget())->caption();
        return captions;
    }
    // A scroll area takes its drag events on the viewport. sendEvent delivers to exactly the
    // widget it is given and looks for no child under the pointer, so the inner viewport has to be
    // named.
    QWidget *editorViewport(frmMain *window) const
    {
        return window->editor()->findChild<QPlainTextEdit *>()->viewport();
    }

    // Members are destroyed in reverse order: the folder is removed first, while the frame still
    // exists.
    FrameTestBed bed;
    QTemporaryDir pages;
};

// Sends a drag's enter, move and drop as the desktop would to the widget under the pointer; returns
// whether the drop was taken, with the action it was taken with.
std::pair<bool, Qt::DropAction> drop(QWidget *target, QMimeData *data,
    Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction, Qt::DropAction proposed = Qt::CopyAction)
{
    const QPointF point(5, 5);
    QDragEnterEvent enter(point.toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    // The event picks a default action from the actions and modifiers when it is built. Setting
    // the proposed one over it lets a test offer a move where a copy is possible too.
    enter.setDropAction(proposed);
    QApplication::sendEvent(target, &enter);
    // A widget that refuses the enter gets no move or drop, so the sequence ends here and
    // IgnoreAction stands for "not taken".
    if (!enter.isAccepted())
        return { false, Qt::IgnoreAction };
    QDragMoveEvent move(point.toPoint(), actions, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(proposed);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(point, actions, data, Qt::LeftButton, Qt::NoModifier);
    dropped.setDropAction(proposed);
    QApplication::sendEvent(target, &dropped);
    return { dropped.isAccepted(), dropped.dropAction() };
}

// The caller owns the result. The drag events only point to it, so it must outlive the call of
// drop(); the tests hold it in a unique_ptr.
QMimeData *filesData(const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    // File managers offer the names as text too: the editor must not take them as such.
    QStringList names;
    for (const QUrl &url : urls)
        names << url.toString();
    data->setText(names.join(u'\n'));
    return data;
}

} // namespace

// Each test builds its own DropBed, so windows, messages and pages do not carry over from one test
// or data row to the next.
class TestPagesFromOutside : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test and points QStandardPaths at test locations, so that nothing
    // is read from or written to the user's own settings folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void givenPagesOpenEachInItsWindow();
    void aPageThatCannotBeReadIsReportedNotMade();
    void caretStartsAtTheLineGiven();
    void droppedFilesOpen_data();
    void droppedFilesOpen();
    void dropsWithoutLocalFilesAreLeftAlone();
    void droppedTextIsOneColouredEdit();
    void aPageOpenAlreadyComesForward_data();
    void aPageOpenAlreadyComesForward();
    void theToolbarsOpenStillOpensAgain();
    void aDialogWaitingForAnAnswerComesInFront();
};

void TestPagesFromOutside::givenPagesOpenEachInItsWindow()
{
    DropBed bed;
    openGivenPages(bed.bed.context, { bed.page("a.html"), bed.page("b.htm") }, bed.bed.frame.get());
    QCOMPARE(bed.captions(), QStringList({ "a.html", "b.htm" }));
    // The page given last ends up active, and its CRLF reads as a single \n.
    QCOMPARE(bed.bed.frame->activeDocumentWindow()->editor()->Text(), QStringLiteral("<b>b</b>\n"));
    QVERIFY(bed.bed.prompts.messagesAsked.isEmpty());
    // As from the toolbar's Open: newest first in the recent list.
    const QList<RecentEntry> recent = RecentList(bed.bed.fileSystem, bed.bed.context.programFolder).entries();
    QCOMPARE(recent.size(), 2);
    QCOMPARE(recent.at(0).name, QStringLiteral("b.htm"));
    // The recent list keeps name and folder apart, the folder with its closing slash, so an
    // expected path without the slash would not match.
    QCOMPARE(recent.at(0).folder, bed.pages.path() + u'/');
}

void TestPagesFromOutside::caretStartsAtTheLineGiven()
{
    DropBed bed;
    writeBytes(bed.page("lines.html"), "one\r\ntwo\nthree");
    openGivenPages(bed.bed.context, { bed.page("a.html"), bed.page("lines.html") }, bed.bed.frame.get(), 3);
    QCOMPARE(bed.bed.frame->activeDocumentWindow()->editor()->SelStart(), 8);
    // The other pages start at the top, as always.
    const QMdiSubWindow *first
        = bed.bed.frame->documentArea()->subWindowList(QMdiArea::CreationOrder).constFirst();
    QCOMPARE(qobject_cast<frmMain *>(first->widget())->editor()->SelStart(), 0);
}

void TestPagesFromOutside::aPageThatCannotBeReadIsReportedNotMade()
{
    DropBed bed;
    const QString missing = bed.page("missing.html");
    // Two paths that fail stand before one that opens: a missing file and the folder itself. A
    // failure must not stop the pages after it, and gives one message for each failed path.
    openGivenPages(bed.bed.context, { missing, bed.pages.path(), bed.page("a.html") }, bed.bed.frame.get());

    QCOMPARE(bed.captions(), QStringList({ "a.html" }));
    // Trying to open a missing page must not create it.
    QVERIFY(!QFile::exists(missing));
    // This is a reference to the bed's own list, so it also shows the message added by the later
    // call below.
    const QList<Prompts::Message> &asked = bed.bed.prompts.messagesAsked;
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked.at(0).text.startsWith(QStringLiteral("The page %1 cannot be opened.\n\n").arg(missing)),
        qPrintable(asked.at(0).text));
    QVERIFY(
        asked.at(1).text.startsWith(QStringLiteral("The page %1 cannot be opened.").arg(bed.pages.path())));
    QCOMPARE(asked.at(0).title, QStringLiteral("Tagwright"));
    QCOMPARE(asked.at(0).icon, QMessageBox::Warning);

    // A name whose bytes are no UTF-8 is told as the user reads it.
    openGivenPages(bed.bed.context, { decodeFileName(encodeFileName(bed.page("caf")) + "\xe9.html") },
        bed.bed.frame.get());
    // The raw byte E9 is added to the encoded name and decoded again, so the path still carries
    // it. No such file was written, so opening fails, and the message shows the byte as the four
    // characters \xE9.
    QCOMPARE(asked.size(), 3);
    QVERIFY2(asked.at(2).text.startsWith(
                 QStringLiteral("The page %1 cannot be opened.\n\n").arg(bed.page("caf\\xE9.html"))),
        qPrintable(asked.at(2).text));
}

void TestPagesFromOutside::droppedFilesOpen_data()
{
    QTest::addColumn<bool>("onEditor");
    // QFETCH must name the same type as the column, so the action travels as an int and is cast
    // back to Qt::DropAction where it is used.
    QTest::addColumn<int>("proposed");
    QTest::addColumn<bool>("withWebAddress");
    QTest::addColumn<QByteArray>("secondName"); // as the system names it
    QTest::addColumn<QString>("secondCaption");

    QTest::newRow("on the frame") << false << int(Qt::CopyAction) << false << QByteArray("b.htm") << "b.htm";
    QTest::newRow("on an editor") << true << int(Qt::CopyAction) << false << QByteArray("b.htm") << "b.htm";
    // Taken as a copy, so the file manager never deletes what it dragged.
    QTest::newRow("offered as a move")
        << true << int(Qt::MoveAction) << false << QByteArray("b.htm") << "b.htm";
    QTest::newRow("beside a web address")
        << false << int(Qt::CopyAction) << true << QByteArray("b.htm") << "b.htm";
    QTest::newRow("a name that is no UTF-8")
        << false << int(Qt::CopyAction) << false << QByteArray("caf\xE9.htm") << "caf\\xE9.htm";
}

void TestPagesFromOutside::droppedFilesOpen()
{
    QFETCH(bool, onEditor);
    QFETCH(int, proposed);
    QFETCH(bool, withWebAddress);
    QFETCH(QByteArray, secondName);
    QFETCH(QString, secondCaption);

    DropBed bed;
    // This page is open before the drop and serves as the editor dropped on. Its unchanged text at
    // the end shows that the files were opened and their names not inserted.
    frmMain *first = bed.bed.openPage(QStringLiteral("<p>first</p>"), QStringLiteral("first.htm"));
    // As a file manager gives it: the name's bytes, percent-encoded.
    const QByteArray second = QFile::encodeName(bed.pages.path()) + '/' + secondName;
    writeBytesAt(second, "<b>b</b>\r\n");
    // The second URL is built from bytes, since a QString could not carry a lone E9 as UTF-8:
    // "caf\xE9.htm" becomes "caf%E9.htm". The slash is excluded from the encoding, so the path
    // keeps its parts.
    QList<QUrl> urls { QUrl::fromLocalFile(bed.page("a.html")),
        QUrl::fromEncoded("file://" + second.toPercentEncoding("/")) };
    if (withWebAddress)
        urls.insert(1, QUrl(QStringLiteral("https://example.org/c.html")));
    QWidget *target = onEditor ? bed.editorViewport(first) : static_cast<QWidget *>(bed.bed.frame.get());

    const std::unique_ptr<QMimeData> data(filesData(urls));
    const auto [taken, action]
        = drop(target, data.get(), Qt::CopyAction | Qt::MoveAction, Qt::DropAction(proposed));
    QVERIFY(taken);
    QCOMPARE(action, Qt::CopyAction);
    // The windows need not exist when the drop event returns; this runs the event loop until the
    // captions match or the time is up.
    QTRY_COMPARE(bed.captions(), QStringList({ "first.htm", "a.html", secondCaption }));
    QCOMPARE(first->editor()->Text(), QStringLiteral("<p>first</p>"));
    QCOMPARE(readBytes(bed.page("a.html")), QByteArray("<p>a</p>"));
    QVERIFY(bed.bed.prompts.messagesAsked.isEmpty());
}

void TestPagesFromOutside::dropsWithoutLocalFilesAreLeftAlone()
{
    DropBed bed;
    auto *web = new QMimeData;
    web->setUrls({ QUrl(QStringLiteral("https://example.org/c.html")) });
    const std::unique_ptr<QMimeData> webData(web);
    QVERIFY(!drop(bed.bed.frame.get(), web).first);

    // A drag that may only be moved is not taken: opening keeps the file where it is.
    const std::unique_ptr<QMimeData> moveOnly(filesData({ QUrl::fromLocalFile(bed.page("a.html")) }));
    QVERIFY(!drop(bed.bed.frame.get(), moveOnly.get(), Qt::MoveAction, Qt::MoveAction).first);

    // A window opened later through the event loop would escape the check below, so pending events
    // are handled first.
    QCoreApplication::processEvents();
    QVERIFY(bed.captions().isEmpty());
    QVERIFY(QFile::exists(bed.page("a.html")));
}

void TestPagesFromOutside::droppedTextIsOneColouredEdit()
{
    DropBed bed;
    const QString page = QStringLiteral("<p>x</p>");
    frmMain *window = bed.bed.openPage(page);
    RichTextBox *editor = window->editor();
    // The index before the drop is the base for the check that the whole drop, colouring included,
    // adds exactly one undo step.
    const int historyBefore = window->history().HistoryIndex();
    markSaved(window);

    auto *text = new QMimeData;
    text->setText(QStringLiteral("<b>dropped</b>"));
    const std::unique_ptr<QMimeData> data(text);
    // The point (5, 5) is before the first character.
    QVERIFY(drop(bed.editorViewport(window), text).first);

    const QString dropped = QStringLiteral("<b>dropped</b><p>x</p>");
    QCOMPARE(editor->Text(), dropped);
    QCOMPARE(window->history().HistoryIndex(), historyBefore + 1);
    QCOMPARE(window->Saved(), false);
    const quint32 tags = bed.bed.context.settings.TagsColor;
    // Looks at the characters of "<b>" one at a time. value(0) gives a default run where a range
    // has none, so a missing run fails the comparison instead of reading past the list.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor->richTextRange(i, i + 1).runs.value(0).color, tags);
    QVERIFY(bed.captions() == QStringList({ "page.htm" }));

    window->Undo();
    QCOMPARE(editor->Text(), page);
    window->Redo();
    QCOMPARE(editor->Text(), dropped);
}

void TestPagesFromOutside::aPageOpenAlreadyComesForward_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("same name") << "a.html" << false;
    QTest::newRow("through a link") << "link.html" << false;
    // This path goes through the folder "sub", which the test creates. As text it differs from the
    // open page's path, yet it leads to the same file.
    QTest::newRow("with steps") << "sub/../a.html" << false;
    QTest::newRow("dropped") << "a.html" << true;
    QTest::newRow("dropped through a link") << "link.html" << true;
}

void TestPagesFromOutside::aPageOpenAlreadyComesForward()
{
    QFETCH(QString, name);
    QFETCH(bool, dropped);

    DropBed bed;
    QVERIFY(QDir(bed.pages.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(bed.page("a.html"), bed.page("link.html")));
    // A new page of the same caption has no file: it is not the page.
    bed.bed.context.settings.DefaultDocumentName = QStringLiteral("a.html");
    // The blank page is the first window created, so below a.html is at index 1 and b.htm at index
    // 2.
    frmMain *blank = bed.bed.newBlankPage();
    openGivenPages(bed.bed.context, { bed.page("a.html"), bed.page("b.htm") }, bed.bed.frame.get());
    frmMain *a = qobject_cast<frmMain *>(
        bed.bed.frame->documentArea()->subWindowList(QMdiArea::CreationOrder)[1]->widget());
    QCOMPARE(a->caption(), QStringLiteral("a.html"));
    // Unsaved changes stay: the window is brought forward, not read again.
    a->editor()->setText(QStringLiteral("<p>changed</p>"));
    QMdiArea *area = bed.bed.frame->documentArea();
    // The page is minimized and another window made active, so coming forward takes both restoring
    // and activating. The check after this makes sure that the page does not start out active.
    qobject_cast<QMdiSubWindow *>(a->parentWidget())->showMinimized();
    area->setActiveSubWindow(area->subWindowList(QMdiArea::CreationOrder)[2]);
    QVERIFY(bed.bed.frame->activeDocumentWindow() != a);

    if (dropped) {
        const std::unique_ptr<QMimeData> data(filesData({ QUrl::fromLocalFile(bed.page(name)) }));
        QVERIFY(drop(bed.bed.frame.get(), data.get()).first);
        QTRY_COMPARE(bed.bed.frame->activeDocumentWindow(), a);
    } else {
        openGivenPages(bed.bed.context, { bed.page(name) }, bed.bed.frame.get());
    }
    QCOMPARE(bed.bed.frame->activeDocumentWindow(), a);
    QVERIFY(!qobject_cast<QMdiSubWindow *>(a->parentWidget())->isMinimized());
    // Still three windows: the given path found the open page, and the blank page was not taken
    // for it.
    QCOMPARE(bed.captions(), QStringList({ blank->caption(), "a.html", "b.htm" }));
    QCOMPARE(a->editor()->Text(), QStringLiteral("<p>changed</p>"));
    QVERIFY(bed.bed.prompts.messagesAsked.isEmpty());
}

void TestPagesFromOutside::theToolbarsOpenStillOpensAgain()
{
    DropBed bed;
    openGivenPages(bed.bed.context, { bed.page("a.html") }, bed.bed.frame.get());
    // The Open dialog's and the toolbar's way, which the user chose knowingly, makes a window each time.
    QVERIFY(openPageOrReport(bed.bed.context, bed.page("a.html"), bed.bed.frame.get()));
    QCOMPARE(bed.captions(), QStringList({ "a.html", "a.html" }));
    // From outside, the first of them comes forward.
    openGivenPages(bed.bed.context, { bed.page("a.html") }, bed.bed.frame.get());
    QCOMPARE(bed.captions(), QStringList({ "a.html", "a.html" }));
    // With two windows on the same file, the one created first is chosen, although the second was
    // opened last.
    QCOMPARE(bed.bed.frame->activeDocumentWindow(),
        bed.bed.frame->documentArea()->subWindowList(QMdiArea::CreationOrder).constFirst()->widget());
}

void TestPagesFromOutside::aDialogWaitingForAnAnswerComesInFront()
{
    DropBed bed;
    frmMDI *frame = bed.bed.frame.get();
    QDialog question(frame);
    QWidget *activeAfter = nullptr;
    // exec() blocks, so this has to be queued beforehand; it runs inside the dialog's own event
    // loop. The locals captured by reference are still alive then, because exec() returns only
    // after the reject below.
    QTimer::singleShot(0, frame, [&] {
        // A later start asks the frame to the front while the question waits.
        frame->activateWindow();
        bringToFront(frame, LaunchActivation());
        // The result of the wait is not checked here. What counts is the active window recorded
        // next, which is compared after exec() has returned; reject() must be reached either way,
        // or the test would hang.
        [[maybe_unused]] const bool came
            = QTest::qWaitFor([&] { return QApplication::activeWindow() == &question; });
        activeAfter = QApplication::activeWindow();
        question.reject();
    });
    question.exec();
    QCOMPARE(activeAfter, &question);

    // With no question open, the frame itself comes.
    bringToFront(frame, LaunchActivation());
    QTRY_COMPARE(QApplication::activeWindow(), frame);
}

// Supplies a main with a QApplication, which the widgets need. The moc include after it belongs to
// the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestPagesFromOutside)
#include "tst_pagesfromoutside.moc"
