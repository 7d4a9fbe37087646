/*
 * Checks the main window as a user meets it: toolbar, menu bars, clipboard commands, document
 * windows, preview button and shortcuts. Most tests build a fresh frame with its own context, open
 * pages in it, and trigger commands through toolbar keys, menu items, runCommand or real key
 * presses. The results are read from the editor's text, the undo history, the status area and the
 * application clipboard. That clipboard is shared by the whole run, so tests that depend on its
 * earlier content set it first. Where a window closes or focus moves, the checks poll, because the
 * effect may come through the event loop.
 */
#include "blankpage.h"
#include "commandtable.h"
#include "frametestbed.h"
#include "frametoolbar.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "menuitems.h"
#include "richtextbox.h"
#include "standins.h"
#include "statusarea.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Gives the captions from left to right with their ampersands, so comparisons cover the access
// keys and the order too.
QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles << action->text();
    return titles;
}

} // namespace

class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void startsWithTitleToolbarAndStatus();
    void cannotBeMadeSmallerThanItsMinimum();
    void blankPagesAreNumbered();
    void choicesThatCannotBeWrittenAreToldOnce();
    void blankPageText();
    void frameClipboardCommands_data();
    void frameClipboardCommands();
    void windowClipboardCommandsKeepTheClipboardUntilSet();
    void commandsWithoutAWindowDoNothing();
    void selectAllSelectsTheWholeText();
    void menuBarFollowsTheActiveWindow();
    void updateViewResetsStatusAndPreviewFace();
    void clipboardKeysCopyExactlyTheSelection_data();
    void clipboardKeysCopyExactlyTheSelection();
    void clipboardCarriesThePageCharactersNotStandIns();
    void restoredWindowHasAUsableSize();
    void closingActivatesTheWindowUsedBefore();
    void previewFromTheKeyboardAndTheMenus();
    void noTwoCommandsShareAKey();
    void menuItemsTellTheMenuTheyAreSeenIn();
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
        // A pixmap is null when the icon could not be loaded, which would leave a button without a
        // picture.
        QVERIFY2(!action->icon().pixmap(24, 24).isNull(), qPrintable(action->objectName()));
        auto *button = qobject_cast<QToolButton *>(frame.toolbar()->widgetForAction(action));
        QCOMPARE(button->objectName(), action->objectName());
        // A button without an accessible name of its own is announced by its text, so whichever of
        // the two applies must be the command's name.
        QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(),
            action->objectName());
    }
    const QStringList expected { "New", "Open", "Save", "Cut", "Copy", "Paste", "Find", "Undo", "Redo",
        "Back", "Forward", "Stop", "Refresh", "Preview", "Options", "About" };
    // Compared as a whole and in order, so an added, missing or moved button fails here, and so
    // would a separator.
    QCOMPARE(keys, expected);
    QCOMPARE(tips, expected);
    // The toolbar starts with the Preview face, so the loop above does not reach the Edit face and
    // its icon is loaded separately.
    QVERIFY(!toolbarIcon(EditFaceKey, EditFaceThemeIcon).pixmap(24, 24).isNull());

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
    // Qt raises a resize below the minimum size to that minimum. A twip is 1/1440 inch, so at 96
    // dots per inch 7000 by 5000 twips is about 467 by 333 pixels, well above the 100 by 100 asked
    // for.
    QCOMPARE(bed.frame->size(), twipsToPixels(bed.frame.get(), 7000, 5000));
}

void TestFrame::blankPagesAreNumbered()
{
    FrameTestBed bed;
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions << bed.newBlankPage()->caption();
    QCOMPARE(captions, QStringList({ "New Page 1", "New Page 2", "New Page 3" }));
    // The number comes from a counter in the context, and each bed has a fresh context, so
    // numbering starts at 1 whatever tests ran before.
    QCOMPARE(bed.context.NewDocumentCount, 3);

    // Changing the name does not restart the counter: after three pages the next one is "Untitled
    // 4", not "Untitled 1".
    bed.context.settings.DefaultDocumentName = QStringLiteral("Untitled");
    frmMain *fourth = bed.newBlankPage();
    QCOMPARE(fourth->caption(), QStringLiteral("Untitled 4"));
    QVERIFY(fourth->editor()->Text().contains("<title>Untitled 4</title>"));
}

void TestFrame::blankPageText()
{
    // The leading :: is needed because inside the class this slot's own name hides the free
    // function. The text uses CR LF and has no line break after the last tag.
    QCOMPARE(::blankPageText("New Page 1"),
        QStringLiteral(
            "<html>\r\n\r\n<head>\r\n<title>New Page 1</title>\r\n"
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

    // Positions count from 0 in "<p>x</p>": start 1 and length 2 give "p>", and the x is at 3.
    QTest::newRow("copy selection") << "Copy" << 1 << 2 << "old"
                                    << "<p>x</p>"
                                    << "p>";
    // With nothing selected, Copy from the toolbar replaces the old clipboard text with nothing;
    // the cut row without a selection expects the same.
    QTest::newRow("copy nothing empties clipboard") << "Copy" << 1 << 0 << "old"
                                                    << "<p>x</p>"
                                                    << "";
    QTest::newRow("cut selection") << "Cut" << 3 << 1 << "old"
                                   << "<p></p>"
                                   << "x";
    QTest::newRow("cut nothing") << "Cut" << 3 << 0 << "old"
                                 << "<p>x</p>"
                                 << "";
    QTest::newRow("paste over selection") << "Paste" << 3 << 1 << "yy"
                                          << "<p>yy</p>"
                                          << "yy";
    QTest::newRow("paste at caret") << "Paste" << 3 << 0 << "yy"
                                    << "<p>yyx</p>"
                                    << "yy";
    // Pasting from an empty clipboard still replaces the selection, so the x disappears.
    QTest::newRow("paste empty clipboard removes selection") << "Paste" << 3 << 1 << ""
                                                             << "<p></p>"
                                                             << "";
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
    // An empty column stands for a clipboard with no content at all, which is not the same as one
    // holding an empty text.
    if (clipboardBefore.isEmpty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboardBefore);
    editor->setSelStart(selectionStart);
    editor->setSelLength(selectionLength);
    bed.frame->Toolbar_ButtonClick(key);
    QCOMPARE(editor->Text(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // The page must count as changed exactly when its text differs from the start, so the two
    // copies and the empty cut leave it saved.
    QCOMPARE(window->Saved(), textAfter == QStringLiteral("<p>x</p>"));
}

void TestFrame::windowClipboardCommandsKeepTheClipboardUntilSet()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>x</p>");
    RichTextBox *editor = window->editor();
    editor->setSelStart(3);
    editor->setSelLength(1);
    // The same actions as on the toolbar, but reached from the document window's Edit menu and its
    // popup menu. The steps build on each other: this cut leaves "<p></p>" for the copy that
    // follows.
    menuItem(bed.frame->menuBar(), "&Edit", "Cut")->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<p></p>"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x"));

    editor->setSelStart(0);
    editor->setSelLength(3);
    menuItem(bed.frame->menuBar(), "&Edit", "Copy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<p>"));

    // Relies on Paste being the last entry of the popup menu; an entry added after it would be
    // triggered instead.
    QAction *popupPaste = window->popupMenu()->actions().last();
    // Position 7 is the end of "<p></p>", so the copied "<p>" is added after it without replacing
    // anything.
    editor->setSelStart(7);
    popupPaste->trigger();
    QCOMPARE(editor->Text(), QStringLiteral("<p></p><p>"));
}

void TestFrame::commandsWithoutAWindowDoNothing()
{
    FrameTestBed bed;
    QApplication::clipboard()->setText("kept");
    // Options shows its dialog with or without a document window.
    for (const CommandInfo &command : commandTable()) {
        const QString &key = command.toolbarKey;
        // Commands without a toolbar key are passed over. New has to be left out because it would
        // open a window, and the document count below must stay 0.
        if (!key.isEmpty() && !QStringList({ "New", "Cut", "Copy", "Options" }).contains(key))
            bed.frame->Toolbar_ButtonClick(key);
    }
    for (const char *item : { "Undo", "Redo", "Paste", "Select All", "Find" })
        menuItem(bed.frame->menuBar(), "&Edit", item)->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(bed.frame->documents().count(), 0);
    QCOMPARE(bed.frame->statusArea()->txtStatus()->text(), QStringLiteral("Done"));
}

void TestFrame::selectAllSelectsTheWholeText()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    menuItem(bed.frame->menuBar(), "&Edit", "Select All")->trigger();
    QCOMPARE(window->editor()->SelStart(), 0);
    // The length is taken from the editor's own text and not from the template. The cast gives
    // QCOMPARE two values of the same type.
    QCOMPARE(window->editor()->SelLength(), int(window->editor()->Text().size()));
}

void TestFrame::menuBarFollowsTheActiveWindow()
{
    FrameTestBed bed;
    QMenuBar *bar = bed.frame->menuBar();
    // Small differences in the captions tell the two menu bars apart: the frame's own has "Save
    // As..." and "&Browser Controls", the one for document windows "Save as.." and "&Browser
    // Control".
    QVERIFY(menuItem(bar, "&File", "Save As..."));

    frmMain *first = bed.newBlankPage();
    QCOMPARE(menuTitles(bar), QStringList({ "&File", "&Edit", "&Window", "&Browser Control", "&Help" }));
    QVERIFY(menuItem(bar, "&File", "Save as.."));
    QVERIFY(menuItem(bar, "&Window", "The window Horizontal"));

    // Every document window shows the same document menus, acting on it as the active one.
    frmMain *second = bed.newBlankPage();
    QVERIFY(menuItem(bar, "&File", "Save as.."));
    // The MDI area activates sub-windows, not their contents, so the window's parent is what has
    // to be passed.
    bed.frame->documentArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
    QVERIFY(menuItem(bar, "&File", "Save as.."));
    QCOMPARE(bed.frame->activeDocumentWindow(), first);

    first->unload();
    second->unload();
    // The frame's own menus are due back once the last document window is gone. The check is
    // repeated while events run, since closing may finish later.
    QTRY_VERIFY(menuItem(bar, "&File", "Save As..."));
    QCOMPARE(menuTitles(bar), QStringList({ "&File", "&Edit", "&Window", "&Browser Controls", "&Help" }));
}

void TestFrame::updateViewResetsStatusAndPreviewFace()
{
    FrameTestBed bed;
    frmMain *window = bed.newBlankPage();
    // Leftover status text and a visible progress bar are put in place so that UpdateView has
    // something to reset.
    bed.frame->statusArea()->txtStatus()->setText("Opening page x");
    bed.frame->statusArea()->pStatus()->show();
    // The panes are switched directly, not with the Preview command, so the button's face can only
    // follow from UpdateView looking at which pane is shown.
    window->editPane()->hide();
    window->previewPane()->show();
    bed.frame->UpdateView();
    QCOMPARE(bed.frame->previewButtonMode(), PreviewButtonMode::Edit);
    // The action is found by its object name, which stays "Preview" while the tooltip changes with
    // the face.
    QCOMPARE(bed.frame->toolbar()->findChild<QAction *>("Preview")->toolTip(), QStringLiteral("Edit"));
    QCOMPARE(bed.frame->statusArea()->txtStatus()->text(), QStringLiteral("Done"));
    QVERIFY(bed.frame->statusArea()->pStatus()->isHidden());

    window->previewPane()->hide();
    window->editPane()->show();
    bed.frame->UpdateView();
    QCOMPARE(bed.frame->toolbar()->findChild<QAction *>("Preview")->toolTip(), QStringLiteral("Preview"));
}

void TestFrame::clipboardKeysCopyExactlyTheSelection_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("textAfter");
    // The no-break space is the point of this page: Qt's conversion of a document to plain text
    // turns U+00A0 into an ordinary space, so a copy made that way would differ from the page.
    const QString page = QStringLiteral("<p>a\u00a0b</p>");
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C) << page;
    QTest::newRow("Ctrl+Insert") << QKeySequence(Qt::CTRL | Qt::Key_Insert) << page;
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_X) << QStringLiteral("<p></p>");
    QTest::newRow("Shift+Delete") << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << QStringLiteral("<p></p>");
}

void TestFrame::clipboardKeysCopyExactlyTheSelection()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, textAfter);
    FrameTestBed bed;
    frmMain *window = bed.openPage(QStringLiteral("<p>a\u00a0b</p>"));
    RichTextBox *editor = window->editor();
    // Key presses have to go to the inner text widget, which is where a user's typing arrives, and
    // not to the box around it.
    auto *edit = editor->findChild<QPlainTextEdit *>();
    editor->setSelStart(3);
    editor->setSelLength(3);
    QTest::keySequence(edit, key);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u00a0b"));
    QCOMPARE(editor->Text(), textAfter);

    // Pasting from the keys inserts the clipboard's characters as they are, as one change.
    QApplication::clipboard()->setText(QStringLiteral("x\u00a0y"));
    // With the caret at the start, the expected text is the two pastes followed by textAfter, for
    // the copy rows and the cut rows alike.
    editor->setSelStart(0);
    const int indexBefore = window->history().HistoryIndex();
    for (const QKeySequence &paste :
        { QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert) })
        QTest::keySequence(edit, paste);
    QCOMPARE(editor->Text(), QStringLiteral("x\u00a0yx\u00a0y") + textAfter);
    // Two pastes make two history entries, so one Undo takes back one whole paste.
    QCOMPARE(window->history().HistoryIndex(), indexBefore + 2);
}

void TestFrame::clipboardCarriesThePageCharactersNotStandIns()
{
    FrameTestBed bed;
    // The editor holds U+DD21 where the page has a paragraph separator, which its document would break at.
    const QString page = StandIns::hideReserved(QStringLiteral("a\u2029b"));
    // One character is replaced by one other, so the length stays 3 and the selection below covers
    // the whole page.
    QCOMPARE(page, QStringLiteral("a") + QChar(0xDD21) + u'b');
    frmMain *window = bed.openPage(page);
    RichTextBox *editor = window->editor();
    editor->setSelStart(0);
    editor->setSelLength(3);
    bed.frame->runCommand(FrameCommand::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u2029b"));
    // The frame and the window have separate copy and paste commands, so both are run here and
    // must translate in the same way.
    bed.frame->runCommand(FrameCommand::WindowCopy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\u2029b"));

    QApplication::clipboard()->setText(QStringLiteral("x\u2028y"));
    editor->setSelStart(3);
    bed.frame->runCommand(FrameCommand::Paste);
    bed.frame->runCommand(FrameCommand::WindowPaste);
    // On the way in the translation runs the other way: U+2028 from the clipboard is held as
    // U+DD20, as U+2029 is held as U+DD21.
    const QString pasted = QStringLiteral("x") + QChar(0xDD20) + u'y';
    QCOMPARE(editor->Text(), page + pasted + pasted);
}

void TestFrame::restoredWindowHasAUsableSize()
{
    FrameTestBed bed;
    bed.frame->resize(1000, 800);
    frmMain *window = bed.newBlankPage();
    auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    // A new page opens maximized, so its normal size has not been seen until showNormal asks for
    // it.
    QVERIFY(subWindow->isMaximized());
    subWindow->showNormal();
    const QSize area = bed.frame->documentArea()->size();
    // At least half of the area in each direction counts as usable. The message gives both sizes,
    // since a bare failure would not tell which side was too small.
    QVERIFY2(subWindow->width() >= area.width() / 2 && subWindow->height() >= area.height() / 2,
        qPrintable(QStringLiteral("%1x%2 in %3x%4")
                       .arg(subWindow->width())
                       .arg(subWindow->height())
                       .arg(area.width())
                       .arg(area.height())));
}

void TestFrame::closingActivatesTheWindowUsedBefore()
{
    FrameTestBed bed;
    frmMain *first = bed.newBlankPage();
    frmMain *second = bed.newBlankPage();
    frmMain *third = bed.newBlankPage();
    QMdiArea *area = bed.frame->documentArea();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(second->parentWidget()));
    // The order of use is now first, second, third, so closing the third must bring back the
    // second. The first is there as the wrong answer.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(third->parentWidget()));
    third->unload();
    QTRY_COMPARE(bed.frame->activeDocumentWindow(), second);
    Q_UNUSED(first);
}

void TestFrame::previewFromTheKeyboardAndTheMenus()
{
    FrameTestBed bed;
    QAction *preview = bed.frame->commandAction(FrameCommand::Preview);
    QCOMPARE(preview->shortcut(), QKeySequence(Qt::Key_F12));
    // Last in both menu bars' browser menus, after a separator, under the toolbar button's own caption.
    for (const bool window : { false, true }) {
        // The first pass sees the frame's own menus, the second those of a document window. The
        // order matters, because the window opened in the second pass is still needed for the key
        // press further down.
        if (window)
            bed.newBlankPage();
        const QString menu
            = window ? QStringLiteral("&Browser Control") : QStringLiteral("&Browser Controls");
        // Compares pointers: the menus and the toolbar must share one action, so that its
        // shortcut, state and tooltip exist once.
        QCOMPARE(menuItem(bed.frame->menuBar(), menu, "Preview"), preview);
        QMenu *browser = nullptr;
        for (QAction *top : bed.frame->menuBar()->actions()) {
            if (top->text() == menu)
                browser = top->menu();
        }
        QVERIFY(browser);
        const QList<QAction *> items = browser->actions();
        QCOMPARE(items.last(), preview);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items[items.size() - 3], bed.frame->commandAction(FrameCommand::LivePreview));
    }
    QCOMPARE(preview->toolTip(), QStringLiteral("Preview"));
    QVERIFY(bed.frame->toolbar()->actions().contains(preview));

    // The key reaches the command from the editor.
    QSignalSpy triggered(preview, &QAction::triggered);
    frmMain *window = bed.frame->activeDocumentWindow();
    window->editor()->SetFocus();
    // Focus may arrive a little later, and it goes to a widget inside the editor, so the test
    // waits before sending the key there.
    QTRY_VERIFY(window->editor()->isAncestorOf(QApplication::focusWidget()));
    const QString before = window->editor()->Text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    // Exactly one trigger shows that the key is neither swallowed by the editor nor handled twice.
    // The unchanged text shows that it typed nothing.
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(window->editor()->Text(), before);
}

void TestFrame::noTwoCommandsShareAKey()
{
    FrameTestBed bed;
    QHash<QKeySequence, FrameCommand> owners;
    for (const CommandInfo &info : commandTable()) {
        // Looks at the full list of shortcuts and not just the main one, since a clash can also
        // sit in a second key. Qt treats a key shared by two active actions as ambiguous and
        // triggers neither.
        for (const QKeySequence &key : bed.frame->commandAction(info.command)->shortcuts()) {
            QVERIFY2(!owners.contains(key), qPrintable(key.toString()));
            owners.insert(key, info.command);
        }
    }
    // Without this the test would also pass if no action had a shortcut at all.
    QVERIFY(owners.contains(QKeySequence(Qt::Key_F12)));
}

void TestFrame::menuItemsTellTheMenuTheyAreSeenIn()
{
    FrameTestBed bed;
    const auto editMenu = [&bed](const QString &title) -> QMenu * {
        for (QAction *top : bed.frame->menuBar()->actions()) {
            if (top->text() == title)
                return top->menu();
        }
        return nullptr;
    };
    // A screen reader reads the frame's menus first: their items' interfaces are made for those menus.
    QMenu *frameEdit = editMenu(QStringLiteral("&Edit"));
    QVERIFY(frameEdit);
    // Asking for the first child here makes Qt create the item's interface for the frame's menu.
    // This has to happen before the document window opens, as the test is about the same action
    // being read again in another menu.
    QAccessibleInterface *frameMenu = QAccessible::queryAccessibleInterface(frameEdit);
    QVERIFY(frameMenu->child(0));

    bed.newBlankPage();
    QMenu *windowEdit = editMenu(QStringLiteral("&Edit"));
    // The window's Edit menu must be a different object with the same title, or the checks below
    // would compare the frame's menu with itself.
    QVERIFY(windowEdit && windowEdit != frameEdit);
    QAction *undo = bed.frame->commandAction(FrameCommand::Undo);
    QCOMPARE(windowEdit->actions().first(), undo);
    // popup returns at once, unlike exec, so the test can go on. The item's position on screen
    // means something only after the menu is shown.
    windowEdit->popup(bed.frame->mapToGlobal(QPoint(40, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(windowEdit));
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(windowEdit)->child(0);
    QVERIFY(item);
    QCOMPARE(item->text(QAccessible::Name), undo->text());
    QCOMPARE(item->parent()->object(), windowEdit);
    QCOMPARE(item->rect().topLeft(), windowEdit->mapToGlobal(windowEdit->actionGeometry(undo).topLeft()));
    // Guards the check before it: away from the screen's corner, a rectangle in the menu's own
    // coordinates cannot equal one in screen coordinates.
    QVERIFY(item->rect().topLeft() != windowEdit->actionGeometry(undo).topLeft());
    windowEdit->close();
}

void TestFrame::choicesThatCannotBeWrittenAreToldOnce()
{
    FrameTestBed bed;
    // A folder where the program's second settings file belongs.
    QVERIFY(QDir(bed.folder.path()).mkdir(Preferences::FileName.toString()));
    // Toggling line numbers makes the program store the choice, and that fails because a folder
    // has taken the file's name.
    bed.frame->runCommand(FrameCommand::LineNumbers);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(QStringLiteral("cannot be written")));
    // The choice still holds for the running program, although it could not be stored.
    QVERIFY(bed.frame->commandAction(FrameCommand::LineNumbers)->isChecked());
    bed.frame->runCommand(FrameCommand::LineNumbers);
    // The second toggle cannot be stored either, but the count stays at 1: the user is told once,
    // not at each change.
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
}

// Creates the QApplication and runs the slots. The moc file has to be included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
