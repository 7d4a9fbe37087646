/*
 * Opens pages by the routes a user has, the Open dialog's tree, its recent list and the toolbar,
 * and checks the windows, the messages and the Recent file that result. The tree is driven by
 * keys: a state prefix plus a path, where DRIVE or FOLDER gives way to BEFOREDRIVE or BEFOREFOLDER
 * once the node has been listed. clickTo walks it from / one folder at a time, on the pages laid
 * out by PageTree. FrameTestBed supplies the frame, the program folder and the queue of answers to
 * file prompts, which must be filled before the step that asks.
 */
#include "filenames.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmopen.h"
#include "openfromdialog.h"
#include "openpage.h"
#include "openpanes.h"
#include "richtextbox.h"
#include "testfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Looks at direct children only and gives null when none has the key. Keys change as nodes are
// clicked, so a search for FOLDER/tmp finds nothing once that folder has been listed and reads
// BEFOREFOLDER/tmp.
QTreeWidgetItem *childWithKey(QTreeWidgetItem *parent, const QString &key)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (OpenPanes::keyOf(parent->child(i)) == key)
            return parent->child(i);
    }
    return nullptr;
}

QStringList childKeys(const QTreeWidgetItem *parent)
{
    QStringList keys;
    for (int i = 0; i < parent->childCount(); ++i)
        keys << OpenPanes::keyOf(parent->child(i));
    return keys;
}

// The tree is clicked down from the root volume, which a system whose / is no mount point (a plain chroot)
// does not have.
bool rootIsAVolume()
{
    // QStorageInfo answers with the mount point that holds the path; for / this is / itself only
    // where / is a mount point.
    return QStorageInfo(QStringLiteral("/")).rootPath() == QStringLiteral("/");
}
const char NoRootVolume[]
    = "/ is no mount point here (a plain chroot?): there is no root volume to click down from";

// Clicks down the tree from the root volume to the folder, as a user would; null when a step is not there.
QTreeWidgetItem *clickTo(OpenPanes &panes, const QString &folder)
{
    QTreeWidgetItem *computer = panes.tExisting->topLevelItem(0)->child(0);
    // The root already carries the BEFORE prefix because building the panes lists it, so it needs
    // no click.
    QTreeWidgetItem *node = childWithKey(computer, "BEFOREDRIVE/");
    if (!node)
        return nullptr;
    QString path;
    // Each step needs the click before it, since that click brings the folder's children into the
    // tree. For /tmp/x the keys are FOLDER/tmp, then FOLDER/tmp/x. The lookup asks for the prefix
    // of an unclicked folder, so a second walk through the same panes to the same folder returns
    // null.
    for (const QString &part : folder.split(u'/', Qt::SkipEmptyParts)) {
        path += u'/' + part;
        node = childWithKey(node, "FOLDER" + path);
        if (!node)
            return nullptr;
        panes.tExisting_NodeClick(node);
    }
    return node;
}

// A folder of pages and other files, as the tree should list it.
struct PageTree {
    PageTree()
    {
        QDir dir(root.path());
        for (const char *name : { "page.htm", "page.html", "page.xhtml", "PAGE.HTM", "notes.txt", "b.htm" })
            writeBytes(dir.filePath(name), "<p></p>");
        dir.mkdir("empty");
        dir.mkdir("Sub");
        dir.mkdir(".hidden");
        dir.mkdir("locked");
        // With no permissions at all, the folder can be seen in its parent but not read by an
        // ordinary user.
        QFile::setPermissions(dir.filePath("locked"), QFileDevice::Permissions());
        QFile::link(dir.filePath("missing.htm"), dir.filePath("dangling.htm"));
    }
    // The rights are given back before root is destroyed, as members go after this body has run;
    // QTemporaryDir could otherwise fail to remove the folder.
    ~PageTree()
    {
        QFile::setPermissions(root.filePath("locked"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString path(const QString &name) const { return root.filePath(name); }
    QTemporaryDir root;
};

} // namespace

class TestOpening : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheTopOfTheTree();
    void loadExpandsTheHomeFolder();
    void clickingAFolderListsItOnce();
    void openButtonMessages();
    void openingFromTheTree();
    void openingFromRecent();
    void missingRecentIsCreatedByTheLoad();
    void driveNotReady();
    void toolbarOpen();
    void unreadablePagesAreReported_data();
    void unreadablePagesAreReported();
    void unwritableRecentListIsToldOnce_data();
    void unwritableRecentListIsToldOnce();
    void anotherReasonIsToldAgain();
    void encodingsAreShownAndKept_data();
    void encodingsAreShownAndKept();
};

void TestOpening::loadShowsTheTopOfTheTree()
{
    if (!rootIsAVolume())
        QSKIP(NoRootVolume);
    FrameTestBed bed;
    OpenPanes panes(bed.context);
    QCOMPARE(panes.TabStrip->tabText(0), QStringLiteral("Existing"));
    QCOMPARE(panes.TabStrip->tabText(1), QStringLiteral("Recent"));
    QCOMPARE(panes.Combo->currentText(), QStringLiteral("HTML Documents (*.htm; *.html)"));
    QTreeWidgetItem *desktop = panes.tExisting->topLevelItem(0);
    QCOMPARE(OpenPanes::keyOf(desktop), QStringLiteral("Desktop"));
    QVERIFY(desktop->isExpanded());
    QTreeWidgetItem *computer = desktop->child(0);
    QCOMPARE(OpenPanes::keyOf(computer), QStringLiteral("My Computer"));
    const QStringList drives = childKeys(computer);
    // At least the root and the home folder are there, in this order; more drives may follow,
    // depending on the machine, so the exact number is left open.
    QVERIFY2(drives.size() >= 2, qPrintable(drives.join(u' ')));
    QCOMPARE(drives.first(), QStringLiteral("BEFOREDRIVE/"));
    QCOMPARE(drives.at(1), "BEFOREDRIVE" + QDir::homePath());
    QCOMPARE(computer->child(0)->text(0), QStringLiteral("/"));
    QVERIFY(!computer->child(0)->icon(0).isNull());
    QVERIFY(panes.picExisting->isVisibleTo(&panes));
    QVERIFY(!panes.picRecent->isVisibleTo(&panes));
    panes.TabStrip->setCurrentIndex(1);
    QVERIFY(panes.picRecent->isVisibleTo(&panes));
    QVERIFY(!panes.picExisting->isVisibleTo(&panes));
}

void TestOpening::loadExpandsTheHomeFolder()
{
    FrameTestBed bed;
    OpenPanes panes(bed.context);
    QTreeWidgetItem *desktop = panes.tExisting->topLevelItem(0);
    QTreeWidgetItem *computer = desktop->child(0);
    QVERIFY(desktop->isExpanded());
    QVERIFY(computer->isExpanded());
    // The nodes added first, second and fourth: the fourth is the user's own folder, in sight with its
    // folders; nothing below it and no other drive is opened.
    QTreeWidgetItem *home = childWithKey(computer, "BEFOREDRIVE" + QDir::homePath());
    QVERIFY(home);
    QVERIFY(home->isExpanded());
    for (int i = 0; i < computer->childCount(); ++i)
        QCOMPARE(computer->child(i)->isExpanded(), computer->child(i) == home);
    for (int i = 0; i < home->childCount(); ++i)
        QVERIFY(!home->child(i)->isExpanded());
    panes.show();
    // The layout is certain only once the window is exposed. visualItemRect is empty for an item
    // below a closed parent, so the check after this proves that home can be reached without a
    // click.
    QVERIFY(QTest::qWaitForWindowExposed(&panes));
    QVERIFY(!panes.tExisting->visualItemRect(home).isEmpty());
}

void TestOpening::clickingAFolderListsItOnce()
{
    if (!rootIsAVolume())
        QSKIP(NoRootVolume);
    FrameTestBed bed;
    PageTree tree;
    OpenPanes panes(bed.context);
    QTreeWidgetItem *folder = clickTo(panes, tree.root.path());
    QVERIFY(folder);
    // The click has changed the prefix from FOLDER to BEFOREFOLDER, the mark that the children are
    // already there.
    QCOMPARE(OpenPanes::keyOf(folder), "BEFOREFOLDER" + tree.root.path());
    QVERIFY(folder->isExpanded());
    // Folders come first, then pages, each group sorted without regard to case, so Sub follows
    // locked. Four names of PageTree are left out: .hidden, notes.txt, PAGE.HTM and the dangling
    // link. The locked folder is listed though it has no read permission, and page.xhtml counts as
    // a page.
    QCOMPARE(childKeys(folder),
        QStringList({ "FOLDER" + tree.path("empty"), "FOLDER" + tree.path("locked"),
            "FOLDER" + tree.path("Sub"), "FILE" + tree.path("b.htm"), "FILE" + tree.path("page.htm"),
            "FILE" + tree.path("page.html"), "FILE" + tree.path("page.xhtml") }));

    // Listed once: a file made later does not show, however often the folder is clicked.
    writeBytes(tree.path("later.htm"), "");
    panes.tExisting_NodeClick(folder);
    QCOMPARE(folder->childCount(), 7);

    QTreeWidgetItem *empty = childWithKey(folder, "FOLDER" + tree.path("empty"));
    panes.tExisting_NodeClick(empty);
    // An empty folder is marked as listed too, so the mark says that it was looked at and not that
    // something was found.
    QCOMPARE(OpenPanes::keyOf(empty), "BEFOREFOLDER" + tree.path("empty"));
    QCOMPARE(empty->childCount(), 0);

    // A folder that went away after it was listed lists nothing.
    QTreeWidgetItem *sub = childWithKey(folder, "FOLDER" + tree.path("Sub"));
    QDir(tree.path("Sub")).removeRecursively();
    panes.tExisting_NodeClick(sub);
    QCOMPARE(sub->childCount(), 0);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

void TestOpening::openButtonMessages()
{
    if (!rootIsAVolume())
        QSKIP(NoRootVolume);
    FrameTestBed bed;
    PageTree tree;
    frmOpen dialog(bed.context, bed.frame.get());
    OpenPanes &panes = *dialog.panes;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open"));

    // Each press must give exactly one message and open nothing, so the messages are counted
    // before and after; the text of an earlier press could otherwise pass for a new one.
    const auto openAndExpect = [&](const QString &message) {
        const qsizetype before = bed.prompts.messagesAsked.size();
        dialog.cmdOpen->click();
        QCOMPARE(bed.prompts.messagesAsked.size(), before + 1);
        QCOMPARE(bed.prompts.messagesAsked.last().text, message);
        QCOMPARE(bed.prompts.messagesAsked.last().title, QStringLiteral("Error"));
        QCOMPARE(bed.prompts.messagesAsked.last().icon, QMessageBox::Information);
        QCOMPARE(bed.frame->documents().count(), 0);
    };
    openAndExpect("Please select a file to open.");
    panes.tExisting->setCurrentItem(panes.tExisting->topLevelItem(0));
    openAndExpect("Please select a file to open.");

    QTreeWidgetItem *folder = clickTo(panes, tree.root.path());
    QVERIFY(folder);
    panes.tExisting->setCurrentItem(folder);
    openAndExpect("Please select a file to open.");
    panes.tExisting->setCurrentItem(childWithKey(folder, "FILE" + tree.path("b.htm")));
    QFile::remove(tree.path("b.htm"));
    openAndExpect("The selected file cannot be found.");

    panes.TabStrip->setCurrentIndex(1);
    // The recent list has no entries in this bed, and the message then is the one for a file not
    // found, not the one for a missing selection.
    openAndExpect("The selected file cannot be found.");
}

void TestOpening::openingFromTheTree()
{
    if (!rootIsAVolume())
        QSKIP(NoRootVolume);
    FrameTestBed bed;
    PageTree tree;
    // An entry is two lines, the name and then the folder with a slash at its end, both ended by
    // CRLF. The name page.htm is listed here under another folder on purpose: the page opened
    // later shares just the name, and that alone keeps it from being added.
    writeBytes(bed.folder.filePath("Recent"), "page.htm\r\n/elsewhere/\r\n");
    for (int time = 0; time < 2; ++time) {
        // A new dialog each round gives a tree of unclicked folders, which clickTo needs. Two
        // rounds of two pages make four windows.
        frmOpen dialog(bed.context, bed.frame.get());
        QTreeWidgetItem *folder = clickTo(*dialog.panes, tree.root.path());
        QVERIFY(folder);
        for (const QString name : { "page.htm", "page.html" }) {
            dialog.panes->tExisting->setCurrentItem(childWithKey(folder, "FILE" + tree.path(name)));
            dialog.cmdOpen->click();
        }
    }
    // The same file opened twice gives two windows.
    QCOMPARE(bed.frame->documents().count(), 4);
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(window->caption(), QStringLiteral("page.html"));
    QCOMPARE(window->SavedBeforePath(), tree.path("page.html"));
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p></p>"));
    // A name the list shows already is not added again; another goes on top.
    QCOMPARE(readBytes(bed.folder.filePath("Recent")),
        ("page.html\r\n" + tree.root.path() + "/\r\npage.htm\r\n/elsewhere/\r\n").toUtf8());
}

void TestOpening::openingFromRecent()
{
    FrameTestBed bed;
    PageTree tree;
    const QByteArray list = ("page.htm\r\n" + tree.root.path() + "/\r\n\r\n/x/\r\n").toUtf8();
    writeBytes(bed.folder.filePath("Recent"), list);
    frmOpen dialog(bed.context, bed.frame.get());
    QTreeWidget *recent = dialog.panes->lRecent;
    QCOMPARE(recent->topLevelItemCount(), 2);
    QCOMPARE(recent->headerItem()->text(0), QStringLiteral("File"));
    QCOMPARE(recent->headerItem()->text(1), QStringLiteral("Folder"));
    dialog.panes->TabStrip->setCurrentIndex(1);

    // A row without a name is treated as no selection, although an item is current.
    recent->setCurrentItem(recent->topLevelItem(1));
    dialog.cmdOpen->click();
    QCOMPARE(bed.prompts.messagesAsked.last().text, QStringLiteral("Please select a file to open."));

    recent->setCurrentItem(recent->topLevelItem(0));
    dialog.cmdOpen->click();
    QCOMPARE(bed.frame->documents().count(), 1);
    QCOMPARE(bed.frame->activeDocumentWindow()->SavedBeforePath(), tree.path("page.htm"));
    QCOMPARE(readBytes(bed.folder.filePath("Recent")), list);
}

void TestOpening::missingRecentIsCreatedByTheLoad()
{
    FrameTestBed bed;
    frmOpen dialog(bed.context, bed.frame.get());
    // A missing file would read as a marker text instead, so an empty result shows that building
    // the dialog created the file.
    QCOMPARE(readBytes(bed.folder.filePath("Recent")), QByteArray());
    QCOMPARE(dialog.panes->lRecent->topLevelItemCount(), 0);
}

void TestOpening::driveNotReady()
{
    FrameTestBed bed;
    QTemporaryDir mountPoint;
    OpenPanes panes(bed.context);
    QTreeWidgetItem *computer = panes.tExisting->topLevelItem(0)->child(0);
    auto *drive = new QTreeWidgetItem(computer, { "usb" });
    // The key sits in the user data of column 0, where keyOf finds it. The prefix is DRIVE, as for
    // a drive not listed yet.
    drive->setData(0, Qt::UserRole, "DRIVE" + mountPoint.path());
    // The key stays DRIVE after a failed click, so the next click tries again and tells again,
    // unlike a folder, which is listed once. The label changes from usb to the path.
    for (int click = 0; click < 2; ++click) {
        panes.tExisting_NodeClick(drive);
        QCOMPARE(bed.prompts.messagesAsked.size(), click + 1);
        QCOMPARE(bed.prompts.messagesAsked.last().text, QStringLiteral("Drive is not ready."));
        QCOMPARE(drive->text(0), mountPoint.path());
        QCOMPARE(OpenPanes::keyOf(drive), "DRIVE" + mountPoint.path());
    }
}

void TestOpening::toolbarOpen()
{
    FrameTestBed bed;
    PageTree tree;
    bed.prompts.fileAnswers.enqueue(tree.path("page.htm"));
    bed.frame->Toolbar_ButtonClick("Open");
    QCOMPARE(bed.prompts.filesAsked.first().filter, QStringLiteral("Internet Documents (HTML)|*.htm;*.html"));
    frmMain *window = bed.frame->activeDocumentWindow();
    QVERIFY(window);
    QCOMPARE(window->caption(), QStringLiteral("page.htm"));
    QCOMPARE(window->SavedBeforePath(), tree.path("page.htm"));
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->SavedBefore(), true);
    QCOMPARE(
        readBytes(bed.folder.filePath("Recent")), ("page.htm\r\n" + tree.root.path() + "/\r\n").toUtf8());

    // The next dialog starts from the file it last held; cancelling opens nothing.
    bed.frame->Toolbar_ButtonClick("Open");
    QCOMPARE(bed.prompts.filesAsked.last().initialName, tree.path("page.htm"));
    QCOMPARE(bed.frame->documents().count(), 1);
}

void TestOpening::unreadablePagesAreReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("dangling link") << "dangling.htm"
                                   << "" << false;
    QTest::newRow("folder") << "Sub"
                            << "" << false;
    QTest::newRow("too large") << "huge.htm"
                               << "too large" << true;
}

void TestOpening::unreadablePagesAreReported()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    FrameTestBed bed;
    PageTree tree;
    QFile huge(tree.path("huge.htm"));
    // resize sets the length, 105,906,176 bytes, without the test having to write them. The file
    // is made in every row, though only the last row opens it.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(101 * 1024 * 1024));
    huge.close();
    bed.prompts.fileAnswers.enqueue(tree.path(name));
    QCOMPARE(OpenFromDialog(bed.context, true), nullptr);
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(tree.path(name)));
    QVERIFY(bed.prompts.messagesAsked.first().text.contains(reason));
    QCOMPARE(bed.frame->documents().count(), 0);
    QFETCH(bool, tooLarge);
    QCOMPARE(openPage(bed.context, tree.path(name), RecentListUpdate::None).tooLarge, tooLarge);
}

namespace {

// Opens a page of the tree as the user would: by the toolbar's Open or from the Open dialog's tree.
// False when the page was not there to be opened.
bool openByRoute(FrameTestBed &bed, const PageTree &tree, const QString &route, const QString &name)
{
    if (route == u"toolbar") {
        bed.prompts.fileAnswers.enqueue(tree.path(name));
        bed.frame->Toolbar_ButtonClick("Open");
        // True says only that the page was asked for; whether it opened shows in the count of
        // documents.
        return true;
    }
    frmOpen dialog(bed.context, bed.frame.get());
    QTreeWidgetItem *folder = clickTo(*dialog.panes, tree.root.path());
    QTreeWidgetItem *page = folder ? childWithKey(folder, "FILE" + tree.path(name)) : nullptr;
    if (!page)
        return false;
    dialog.panes->tExisting->setCurrentItem(page);
    dialog.cmdOpen->click();
    return true;
}

} // namespace

void TestOpening::unwritableRecentListIsToldOnce_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("recentIsAFolder"); // otherwise the program folder is missing
    QTest::addColumn<QString>("reason");
    QTest::newRow("toolbar, Recent is a folder")
        << "toolbar" << true << "This is not a regular file, so it cannot be written as text.";
    QTest::newRow("toolbar, no program folder") << "toolbar" << false << "The folder does not exist.";
    // The reasons on this route speak of reading, as building the dialog loads the list before
    // anything is written to it.
    QTest::newRow("Open dialog, Recent is a folder")
        << "dialog" << true << "This is not a regular file, so it cannot be read as text.";
    QTest::newRow("Open dialog, no program folder") << "dialog" << false << "No such file or directory";
}

void TestOpening::unwritableRecentListIsToldOnce()
{
    QFETCH(QString, route);
    QFETCH(bool, recentIsAFolder);
    QFETCH(QString, reason);
    if (route != u"toolbar" && !rootIsAVolume())
        QSKIP(NoRootVolume);
    FrameTestBed bed;
    PageTree tree;
    if (recentIsAFolder)
        QVERIFY(QDir(bed.folder.path()).mkdir("Recent"));
    else
        bed.context.programFolder = bed.folder.filePath("gone");
    for (const QString name : { "page.htm", "b.htm" })
        QVERIFY(openByRoute(bed, tree, route, name));
    // Both pages open; the list's fault is told once.
    QCOMPARE(bed.frame->documents().count(), 2);
    QCOMPARE(bed.frame->activeDocumentWindow()->SavedBeforePath(), tree.path("b.htm"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    const Prompts::Message &told = bed.prompts.messagesAsked.first();
    QCOMPARE(told.title, QStringLiteral("Tagwright"));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(QDir(bed.context.programFolder).filePath("Recent")), qPrintable(told.text));
    QVERIFY2(told.text.contains(reason), qPrintable(told.text));
    QVERIFY2(told.text.contains("does not say this again"), qPrintable(told.text));
}

void TestOpening::anotherReasonIsToldAgain()
{
    FrameTestBed bed;
    PageTree tree;
    // The toolbar meets two faults in turn: Recent as a folder, then a program folder that is
    // gone. The second gets its own message, and the third page, stopped by the same reason, gets
    // none: three opens, two messages, three documents.
    QVERIFY(QDir(bed.folder.path()).mkdir("Recent"));
    QVERIFY(openByRoute(bed, tree, "toolbar", "page.htm"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    bed.context.programFolder = bed.folder.filePath("gone");
    QVERIFY(openByRoute(bed, tree, "toolbar", "b.htm"));
    QVERIFY(openByRoute(bed, tree, "toolbar", "page.html"));
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    QVERIFY(bed.prompts.messagesAsked.last().text.contains(bed.folder.filePath("gone/Recent")));
    QCOMPARE(bed.frame->documents().count(), 3);
}

void TestOpening::encodingsAreShownAndKept_data()
{
    QTest::addColumn<QByteArray>("name"); // as the system names the file
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // E9 followed by a space is no valid UTF-8, so the bytes are read as windows-1252, where E9 is
    // é and 80 is the euro sign.
    QTest::newRow("windows-1252") << QByteArray("page.htm") << "page.htm" << QByteArray("<p>caf\xE9 \x80</p>")
                                  << QString::fromUtf8("<p>café €</p>");
    // The byte order mark is not part of the text shown, but must be there again after saving.
    QTest::newRow("utf-8 with bom") << QByteArray("page.htm") << "page.htm"
                                    << QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>")
                                    << QString::fromUtf8("<p>é</p>");
    // The length is given since the first byte is zero and would end a C string at once.
    QTest::newRow("binary") << QByteArray("page.htm") << "page.htm" << QByteArray("\x00\x01\xFF<", 4)
                            << QString(QChar(0)) + QChar(1) + QString::fromUtf8("ÿ<");
    // The name mixes a lone E9 with a proper C3 A9. The first is shown as the four characters
    // \xE9, the second as é. The CRLF in the text shows as a single newline and has to come back
    // as CRLF on saving.
    QTest::newRow("name that is no UTF-8")
        << QByteArray("caf\xE9 \xC3\xA9.html") << QString::fromUtf8("caf\\xE9 é.html")
        << QByteArray("<p>caf\xC3\xA9</p>\r\n") << QString::fromUtf8("<p>café</p>\n");
}

void TestOpening::encodingsAreShownAndKept()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, caption);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    FrameTestBed bed;
    // The path is built as bytes because a QString made the usual way might not bring a name that
    // is no UTF-8 back unchanged; decodeFileName and encodeFileName must undo each other.
    const QByteArray nativePath = QFile::encodeName(bed.folder.path()) + '/' + name;
    writeBytesAt(nativePath, bytes);
    const QString path = decodeFileName(nativePath);
    frmMain *window = openPage(bed.context, path, RecentListUpdate::AddUnlessListed).window;
    QVERIFY(window);
    QCOMPARE(window->editor()->Text(), text);
    QCOMPARE(window->caption(), caption);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(encodeFileName(window->SavedBeforePath()), nativePath);
    // Saved back unchanged, byte for byte, under the same name; then with an edit.
    window->RichTextBox_Change();
    bed.frame->runCommand(FrameCommand::Save);
    // The page is saved without an edit: encoding, byte order mark and line ends have to survive
    // being loaded and written.
    QCOMPARE(readBytesAt(nativePath), bytes);
    // The caret is set in UTF-16 units at the end of the text, so the exclamation mark is
    // appended, and it is one byte in each encoding of the table.
    window->editor()->setSelStart(int(text.size()));
    window->editor()->setSelText(QStringLiteral("!"));
    bed.frame->runCommand(FrameCommand::Save);
    QCOMPARE(readBytesAt(nativePath), bytes + '!');
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
    // The recent list holds the name's own bytes, and opens the file again.
    QCOMPARE(readBytes(bed.folder.filePath("Recent")),
        name + "\r\n" + QFile::encodeName(bed.folder.path()) + "/\r\n");
    // Closes the circle through the Recent file: the dialog reads the name's bytes, shows the
    // caption and opens the same file, now with the added mark, in a second window.
    frmOpen dialog(bed.context, bed.frame.get());
    QTreeWidget *recent = dialog.panes->lRecent;
    QCOMPARE(recent->topLevelItem(0)->text(0), caption);
    dialog.panes->TabStrip->setCurrentIndex(1);
    recent->setCurrentItem(recent->topLevelItem(0));
    dialog.cmdOpen->click();
    QCOMPARE(bed.frame->documents().count(), 2);
    QCOMPARE(bed.frame->activeDocumentWindow()->editor()->Text(), text + u'!');
}

// QTEST_MAIN starts a QApplication, which the widgets need. The moc include has to follow because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestOpening)
#include "tst_opening.moc"
