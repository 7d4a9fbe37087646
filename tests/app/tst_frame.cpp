#include "blankpage.h"
#include "frametestbed.h"
#include "frametoolbar.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "richtextbox.h"
#include "statusarea.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    return titles;
}

QAction *menuItem(QMenuBar *bar, const QString &menu, const QString &item)
{
    for (QAction *top : bar->actions()) {
        if (top->text() != menu)
            continue;
        for (QAction *action : top->menu()->actions()) {
            if (action->text() == item)
                return action;
        }
    }
    return nullptr;
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTitleToolbarAndStatus();
    void cannotBeMadeSmallerThanItsMinimum();
    void blankPagesAreNumbered();
    void blankPageText();
    void frameClipboardCommands_data();
    void frameClipboardCommands();
    void windowClipboardCommandsKeepTheClipboardUntilSet();
    void commandsWithoutAWindowDoNothing();
    void selectAllSelectsTheWholeText();
    void menuBarFollowsTheActiveWindow();
    void updateViewResetsStatusAndPreviewFace();
};

void TestFrame::startsWithTitleToolbarAndStatus()
{
    FrameTestBed bed;
    frmMDI &frame = *bed.frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tagwright"));
    QCOMPARE(frame.objectName(), QStringLiteral("frmMDI"));

    QStringList keys, tips;
    for (QAction *action : frame.toolbar()->actions()) {
        keys << action->objectName();
        tips << action->toolTip();
        QVERIFY2(!action->icon().pixmap(24, 24).isNull(), qPrintable(action->objectName()));
        auto *button = qobject_cast<QToolButton *>(frame.toolbar()->widgetForAction(action));
        QCOMPARE(button->objectName(), action->objectName());
        QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(), action->objectName());
    }
    const QStringList expected { "New",  "Open", "Save",    "Cut",  "Copy",    "Paste",   "Find",    "Undo",
                                 "Redo", "Back", "Forward", "Stop", "Refresh", "Preview", "Options", "About" };
    QCOMPARE(keys, expected);
    QCOMPARE(tips, expected);
    QVERIFY(!toolbarIcon("Edit").pixmap(24, 24).isNull());

    QCOMPARE(frame.statusArea()->txtStatus()->text(), QStringLiteral("Done"));
    QVERIFY(frame.statusArea()->pStatus()->isHidden());
    QCOMPARE(menuTitles(frame.menuBar()),
             QStringList({ "&File", "&Edit", "&Window", "&Browser Controls", "&Help" }));
    QCOMPARE(frame.previewButtonMode(), PreviewButtonMode::Preview);
}

void TestFrame::cannotBeMadeSmallerThanItsMinimum()
{
    FrameTestBed bed;
    bed.frame->resize(100, 100);
    QCOMPARE(bed.frame->size(), twipsToPixels(bed.frame.get(), 7000, 5000));
}

void TestFrame::blankPagesAreNumbered()
{
    FrameTestBed bed;
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions << bed.newBlankPage()->caption();
    QCOMPARE(captions, QStringList({ "New Page 1", "New Page 2", "New Page 3" }));
    QCOMPARE(bed.context.NewDocumentCount, 3);

    bed.context.settings.DefaultDocumentName = QStringLiteral("Untitled");
    frmMain *fourth = bed.newBlankPage();
    QCOMPARE(fourth->caption(), QStringLiteral("Untitled 4"));
    QVERIFY(fourth->editor()->Text().contains("<title>Untitled 4</title>"));
}

void TestFrame::blankPageText()
{
    QCOMPARE(::blankPageText("New Page", 1),
             QStringLiteral("<html>\r\n\r\n<head>\r\n<title>New Page 1</title>\r\n"
                            "<meta name=\"GENERATOR\" content=\"Tagwright\">\r\n</head>\r\n\r\n<body>\r\n</body>\r\n"
                            "</html>"));
}

void TestFrame::frameClipboardCommands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("copy selection") << "Copy" << 1 << 2 << "old" << "<p>x</p>" << "p>";
    QTest::newRow("copy nothing empties clipboard") << "Copy" << 1 << 0 << "old" << "<p>x</p>" << "";
    QTest::newRow("cut selection") << "Cut" << 3 << 1 << "old" << "<p></p>" << "x";
    QTest::newRow("cut nothing") << "Cut" << 3 << 0 << "old" << "<p>x</p>" << "";
    QTest::newRow("paste over selection") << "Paste" << 3 << 1 << "yy" << "<p>yy</p>" << "yy";
    QTest::newRow("paste at caret") << "Paste" << 3 << 0 << "yy" << "<p>yyx</p>" << "yy";
    QTest::newRow("paste empty clipboard removes selection") << "Paste" << 3 << 1 << "" << "<p></p>" << "";
}

void TestFrame::frameClipboardCommands()
{
    QFETCH(QString, key);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);

    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>x</p>");
    RichTextBox *editor = window->editor();
    if (clipboardBefore.isEmpty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboardBefore);
    editor->setSelStart(selectionStart);
    editor->setSelLength(selectionLength);
    bed.frame->Toolbar_ButtonClick(key);
    QCOMPARE(editor->Text(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(window->Saved, textAfter == QStringLiteral("<p>x</p>"));
}

void TestFrame::windowClipboardCommandsKeepTheClipboardUntilSet()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>x</p>");
    RichTextBox *editor = window->editor();
    editor->setSelStart(3);
    editor->setSelLength(1);
    menuItem(bed.frame->menuBar(), "&Edit", "Cut")->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<p></p>"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x"));

    editor->setSelStart(0);
    editor->setSelLength(3);
    menuItem(bed.frame->menuBar(), "&Edit", "Copy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<p>"));

    QAction *popupPaste = window->popupMenu()->actions().last();
    editor->setSelStart(7);
    popupPaste->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<p></p><p>"));
}

void TestFrame::commandsWithoutAWindowDoNothing()
{
    FrameTestBed bed;
    QApplication::clipboard()->setText("kept");
    // Options shows its dialog with or without a document window.
    for (const QString &key : toolbarKeys()) {
        if (!QStringList({ "New", "Cut", "Copy", "Options" }).contains(key))
            bed.frame->Toolbar_ButtonClick(key);
    }
    for (const char *item : { "Undo", "Redo", "Paste", "Select All", "Find" })
        menuItem(bed.frame->menuBar(), "&Edit", item)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(bed.context.DocumentWindowCount, 0);
    QCOMPARE(bed.frame->statusArea()->txtStatus()->text(), QStringLiteral("Done"));
}

void TestFrame::selectAllSelectsTheWholeText()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    menuItem(bed.frame->menuBar(), "&Edit", "Select All")->trigger();
    QCOMPARE(window->editor()->SelStart(), 0);
    QCOMPARE(window->editor()->SelLength(), int(window->editor()->Text().size()));
}

void TestFrame::menuBarFollowsTheActiveWindow()
{
    FrameTestBed bed;
    QMenuBar *bar = bed.frame->menuBar();
    QVERIFY(menuItem(bar, "&File", "Save As..."));

    frmMain *first = bed.newBlankPage();
    QCOMPARE(menuTitles(bar), QStringList({ "&File", "&Edit", "&Window", "&Browser Control", "&Help" }));
    QVERIFY(menuItem(bar, "&File", "Save as.."));
    QVERIFY(menuItem(bar, "&Window", "The window Horizontal"));
    QCOMPARE(bar->actions().first()->menu()->parent(), first);

    frmMain *second = bed.newBlankPage();
    QCOMPARE(bar->actions().first()->menu()->parent(), second);
    bed.frame->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    QCOMPARE(bar->actions().first()->menu()->parent(), first);

    first->unload();
    second->unload();
    QTRY_VERIFY(menuItem(bar, "&File", "Save As..."));
    QCOMPARE(menuTitles(bar), QStringList({ "&File", "&Edit", "&Window", "&Browser Controls", "&Help" }));
}

void TestFrame::updateViewResetsStatusAndPreviewFace()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    bed.frame->statusArea()->txtStatus()->setText("Opening page x");
    bed.frame->statusArea()->pStatus()->show();
    window->editPane()->hide();
    window->previewPane()->show();
    bed.frame->UpdateView();
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
    QCOMPARE(bed.frame->toolbar()->findChild<QAction *>("Preview")->toolTip(), QStringLiteral("Edit"));
    QCOMPARE(bed.frame->statusArea()->txtStatus()->text(), QStringLiteral("Done"));
    QVERIFY(bed.frame->statusArea()->pStatus()->isHidden());

    window->previewPane()->hide();
    window->editPane()->show();
    bed.frame->UpdateView();
    QCOMPARE(bed.frame->toolbar()->findChild<QAction *>("Preview")->toolTip(), QStringLiteral("Preview"));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
