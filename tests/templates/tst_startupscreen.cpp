#include "buildtemplatepage.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmnew.h"
#include "frmstartup.h"
#include "openpanes.h"
#include "recentlist.h"
#include "richtextbox.h"
#include "settingsfile.h"
#include "templatelist.h"
#include "testfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// The values double as the indexes of the dialog's TabStrip, so their order must follow the order
// of its tabs.
enum Tab { NewTab, ExistingTab, RecentTab };

// Twelve values, one to a line with CRLF ends, told apart by position alone. The first is
// ShowStartUpScreen, the fourth the default document name, the seventh TagsColor, the eleventh
// ExitMode and the twelfth SaveToFolder, as the rewrite in clearedBoxAndNewTurnsTheScreenOff
// shows.
const QByteArray DefaultSettings = "True\r\nTrue\r\nTrue\r\nNew Page\r\nCourier "
                                   "New\r\n9\r\n16711680\r\n32768\r\nFalse\r\n16777215\r\n0\r\nNONE\r\n";

// Reads the file from disk as raw bytes, so that a changed line end counts as a difference too.
QByteArray settingsBytes(const FrameTestBed &bed)
{
    return readBytes(bed.folder.filePath("Settings"));
}

// The settings file as the program writes it on its first run.
void writeDefaultSettings(FrameTestBed &bed)
{
    // A failed check here returns from this helper only, and the calling test carries on with its
    // own checks.
    QVERIFY(SettingsFile(bed.fileSystem, bed.folder.path()).WriteDefaultSettingsFile());
    // Ties the constant to what the program really writes, because later comparisons use it to
    // show that nothing was changed.
    QCOMPARE(settingsBytes(bed), DefaultSettings);
}

} // namespace

class TestStartUpScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void opensOnTheNewTabWithTheBoxTicked();
    void tabsShowTheirPanes();
    void onlyTheTabsShownAreAnnounced();
    void openAtOnceOpensNormalPageAndWritesNothing();
    void clearedBoxAndNewTurnsTheScreenOff();
    void clearedBoxAndAFolderOnExisting();
    void clearedBoxAndCancelWritesNothing_data();
    void clearedBoxAndCancelWritesNothing();
    void newTabOpensWhatTheNewDialogOpens_data();
    void newTabOpensWhatTheNewDialogOpens();
    void openWithoutSelectionTakesNoNumber();
    void recentTabOpensAListedPage();
    void aRewriteThatFailsIsReported();
};

void TestStartUpScreen::opensOnTheNewTabWithTheBoxTicked()
{
    FrameTestBed bed;
    frmStartUp screen(bed.context, bed.frame.get());
    QCOMPARE(screen.objectName(), QStringLiteral("frmStartUp"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("New Document"));
    for (Qt::WindowType hint : { Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
             Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint })
        QVERIFY(!screen.windowFlags().testFlag(hint));
    QCOMPARE(screen.minimumSize(), screen.maximumSize());
    QCOMPARE(screen.TabStrip->count(), 3);
    QCOMPARE(QStringList(
                 { screen.TabStrip->tabText(0), screen.TabStrip->tabText(1), screen.TabStrip->tabText(2) }),
        QStringList({ "New", "Existing", "Recent" }));
    QCOMPARE(screen.TabStrip->currentIndex(), int(NewTab));
    QCOMPARE(screen.Check->text(), QStringLiteral("Show this screen at startup."));
    QVERIFY(screen.Check->isChecked());
    QCOMPARE(screen.cmdOpen->text(), QStringLiteral("Open"));
    QVERIFY(screen.cmdOpen->isDefault());
    QCOMPARE(screen.cmdCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(screen.lNew->count(), 35);
    QCOMPARE(screen.lNew->selectedTemplate(), QStringLiteral("Normal Page"));
    QCOMPARE(screen.panes()->Combo->currentText(), QStringLiteral("HTML Documents (*.htm; *.html)"));
}

void TestStartUpScreen::tabsShowTheirPanes()
{
    FrameTestBed bed;
    frmStartUp screen(bed.context, bed.frame.get());
    const auto shown = [&screen] {
        return QList<bool> { screen.picNew->isVisibleTo(&screen),
            screen.panes()->picExisting->isVisibleTo(&screen),
            screen.panes()->picRecent->isVisibleTo(&screen) };
    };
    QCOMPARE(shown(), QList<bool>({ true, false, false }));
    QVERIFY(!screen.panes()->TabStrip->isVisibleTo(&screen));
    screen.TabStrip->setCurrentIndex(ExistingTab);
    QCOMPARE(shown(), QList<bool>({ false, true, false }));
    screen.TabStrip->setCurrentIndex(RecentTab);
    QCOMPARE(shown(), QList<bool>({ false, false, true }));
    screen.TabStrip->setCurrentIndex(NewTab);
    QCOMPARE(shown(), QList<bool>({ true, false, false }));
}

void TestStartUpScreen::onlyTheTabsShownAreAnnounced()
{
    FrameTestBed bed;
    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // What a screen reader finds: every tab under the screen, hidden or not.
    QStringList tabs;
    const std::function<void(QAccessibleInterface *)> collect = [&](QAccessibleInterface *node) {
        if (node->role() == QAccessible::PageTab)
            tabs << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            collect(node->child(i));
    };
    for (const int tab : { int(NewTab), int(ExistingTab), int(RecentTab) }) {
        screen.TabStrip->setCurrentIndex(tab);
        tabs.clear();
        collect(QAccessible::queryAccessibleInterface(&screen));
        QCOMPARE(tabs, QStringList({ "New", "Existing", "Recent" }));
    }
    // The panes follow the screen's tabs still.
    QVERIFY(screen.panes()->picRecent->isVisibleTo(&screen));
    QCOMPARE(screen.panes()->TabStrip->currentIndex(), 1);
}

void TestStartUpScreen::openAtOnceOpensNormalPageAndWritesNothing()
{
    FrameTestBed bed;
    writeDefaultSettings(bed);
    bed.context.NewDocumentCount = 2;
    QString shown;
    QTimer::singleShot(0, bed.frame.get(), [&] {
        if (QWidget *screen = QApplication::activeModalWidget()) {
            shown = screen->objectName();
            QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_Return);
        }
    });
    frmStartUp(bed.context, bed.frame.get()).exec();
    QCOMPARE(shown, QStringLiteral("frmStartUp"));
    QCOMPARE(bed.frame->documents().count(), 1);
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(window->caption(), QStringLiteral("New Page 3"));
    QVERIFY(window->editor()->Text().endsWith(QStringLiteral("</head>\n\n<body>\n</body>\n</html>")));
    QCOMPARE(settingsBytes(bed), DefaultSettings);
    QVERIFY(bed.context.settings.ShowStartUpScreen);
}

void TestStartUpScreen::clearedBoxAndNewTurnsTheScreenOff()
{
    FrameTestBed bed;
    writeDefaultSettings(bed);
    // The values loaded at start-up, which need not be the file's.
    bed.context.settings.DefaultDocumentName = QStringLiteral("Untitled");
    // These values differ from the file written above, which makes it visible below whether the
    // rewrite takes its data from memory or from the old file.
    bed.context.settings.TagsColor = 255;
    bed.context.settings.ExitMode = 2;
    bed.context.settings.SaveToFolder = QStringLiteral("/home/pages/");

    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    screen.Check->setChecked(false);
    // Any row but the preselected Normal Page, so that the text check at the end proves the
    // selection was followed.
    screen.lNew->setCurrentRow(1);
    screen.cmdOpen->click();

    // The whole file is written from the settings in memory: besides False in the first line, the
    // fourth holds Untitled, the seventh 255, the eleventh 2 and the last the folder.
    QCOMPARE(settingsBytes(bed),
        QByteArray("False\r\nTrue\r\nTrue\r\nUntitled\r\nCourier New\r\n9\r\n255\r\n32768\r\nFalse\r\n"
                   "16777215\r\n2\r\n/home/pages/\r\n"));
    QVERIFY(!bed.context.settings.ShowStartUpScreen);
    QVERIFY(!screen.isVisible());
    QCOMPARE(bed.frame->activeDocumentWindow()->caption(), QStringLiteral("Untitled 1"));
    QVERIFY(bed.frame->activeDocumentWindow()->editor()->Text().contains(QStringLiteral("ALastName")));
    // At the next start the screen stays away.
    QVERIFY(!SettingsFile(bed.fileSystem, bed.folder.path()).LoadSettings().ShowStartUpScreen);
}

void TestStartUpScreen::clearedBoxAndAFolderOnExisting()
{
    FrameTestBed bed;
    writeDefaultSettings(bed);
    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    screen.Check->setChecked(false);
    screen.TabStrip->setCurrentIndex(ExistingTab);
    QTreeWidgetItem *home = screen.panes()->tExisting->topLevelItem(0)->child(0)->child(0);
    QVERIFY(OpenPanes::keyOf(home).startsWith(QStringLiteral("BEFOREDRIVE")));
    screen.panes()->tExisting->setCurrentItem(home);
    screen.cmdOpen->click();

    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    QCOMPARE(bed.prompts.messagesAsked[0].text, QStringLiteral("Please select a file to open."));
    QCOMPARE(bed.prompts.messagesAsked[0].title, QStringLiteral("Error"));
    QCOMPARE(bed.prompts.messagesAsked[0].icon, QMessageBox::Information);
    QVERIFY(screen.isVisible());
    QCOMPARE(bed.frame->documents().count(), 0);
    QCOMPARE(bed.context.NewDocumentCount, 0);
    const QByteArray off = "False" + DefaultSettings.mid(4);
    QCOMPARE(settingsBytes(bed), off);

    // The screen only turns itself off: ticking the box again writes nothing more.
    screen.Check->setChecked(true);
    QFile::remove(bed.folder.filePath("Settings"));
    screen.cmdOpen->click();
    QCOMPARE(bed.prompts.messagesAsked.size(), 2);
    QVERIFY(!QFileInfo::exists(bed.folder.filePath("Settings")));
    QVERIFY(!bed.context.settings.ShowStartUpScreen);
}

void TestStartUpScreen::clearedBoxAndCancelWritesNothing_data()
{
    // Escape closes a dialog without going through the Cancel button, so both ways out are tried.
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestStartUpScreen::clearedBoxAndCancelWritesNothing()
{
    QFETCH(bool, escape);
    FrameTestBed bed;
    writeDefaultSettings(bed);
    QTimer::singleShot(0, bed.frame.get(), [escape] {
        auto *screen = qobject_cast<frmStartUp *>(QApplication::activeModalWidget());
        if (!screen)
            return;
        screen->Check->setChecked(false);
        if (escape)
            QTest::keyClick(screen, Qt::Key_Escape);
        else
            screen->cmdCancel->click();
    });
    QCOMPARE(frmStartUp(bed.context, bed.frame.get()).exec(), int(QDialog::Rejected));
    QCOMPARE(settingsBytes(bed), DefaultSettings);
    QVERIFY(bed.context.settings.ShowStartUpScreen);
    QCOMPARE(bed.frame->documents().count(), 0);
    QCOMPARE(bed.context.NewDocumentCount, 0);
}

void TestStartUpScreen::newTabOpensWhatTheNewDialogOpens_data()
{
    QTest::addColumn<QString>("name");
    // Normal and frame templates are mixed so that both kinds are compared.
    for (const char *name :
        { "Normal Page", "Guest Book", "One-column Body with Two Sidebars", "Nested Hierarchy" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestStartUpScreen::newTabOpensWhatTheNewDialogOpens()
{
    QFETCH(QString, name);
    const auto select = [&name](TemplateList *list) {
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
        QCOMPARE(list->selectedTemplate(), name);
    };
    FrameTestBed fromDialog, fromScreen;
    fromDialog.context.NewDocumentCount = fromScreen.context.NewDocumentCount = 6;
    {
        frmNew dialog(fromDialog.context, fromDialog.frame.get());
        select(dialog.lNew);
        dialog.cmdOK->click();
    }
    {
        frmStartUp screen(fromScreen.context, fromScreen.frame.get());
        select(screen.lNew);
        screen.cmdOpen->click();
    }
    const frmMain *expected = fromDialog.frame->activeDocumentWindow();
    const frmMain *actual = fromScreen.frame->activeDocumentWindow();
    QVERIFY(expected && actual);
    QCOMPARE(actual->caption(), QStringLiteral("New Page 7"));
    QCOMPARE(actual->caption(), expected->caption());
    QCOMPARE(actual->editor()->Text(), expected->editor()->Text());
    QCOMPARE(actual->Saved(), expected->Saved());
    QCOMPARE(actual->SavedBeforePath(), expected->SavedBeforePath());
}

void TestStartUpScreen::openWithoutSelectionTakesNoNumber()
{
    FrameTestBed bed;
    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    screen.lNew->clearSelection();
    screen.cmdOpen->click();
    QVERIFY(screen.isVisible());
    QCOMPARE(bed.context.NewDocumentCount, 0);
    QCOMPARE(bed.frame->documents().count(), 0);
    QVERIFY(bed.prompts.messagesAsked.isEmpty());
}

void TestStartUpScreen::recentTabOpensAListedPage()
{
    FrameTestBed bed;
    QTemporaryDir pages;
    const QString path = QDir(pages.path()).filePath("visit.htm");
    writeBytes(path, "<p>visit</p>\r\n");
    const RecentList recent(bed.fileSystem, bed.folder.path());
    recent.EnsureRecentFile();
    recent.addEntry("visit.htm", path);
    QCOMPARE(recent.entries().size(), 1);

    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    screen.TabStrip->setCurrentIndex(RecentTab);
    screen.panes()->lRecent->setCurrentItem(screen.panes()->lRecent->topLevelItem(0));
    screen.cmdOpen->click();
    QVERIFY(!screen.isVisible());
    frmMain *window = bed.frame->activeDocumentWindow();
    QVERIFY(window);
    QCOMPARE(window->caption(), QStringLiteral("visit.htm"));
    QCOMPARE(window->SavedBeforePath(), path);
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>visit</p>\n"));
    QCOMPARE(bed.context.NewDocumentCount, 0);
}

void TestStartUpScreen::aRewriteThatFailsIsReported()
{
    FrameTestBed bed;
    // Neither written nor made anew: the name is taken by a folder.
    QVERIFY(QDir(bed.folder.path()).mkdir("Settings"));
    frmStartUp screen(bed.context, bed.frame.get());
    screen.show();
    screen.Check->setChecked(false);
    screen.cmdOpen->click();
    QCOMPARE(bed.prompts.messagesAsked.size(), 1);
    const Prompts::Message &message = bed.prompts.messagesAsked[0];
    // The sentence first, then the reason the file system gave.
    const QString sentence
        = QStringLiteral("Your choice not to show this screen at startup could not be saved in "
                         "%1.\n\n")
              .arg(QDir(bed.folder.path()).filePath("Settings"));
    QVERIFY2(message.text.startsWith(sentence), qPrintable(message.text));
    QVERIFY2(!message.text.mid(sentence.size()).trimmed().isEmpty(), qPrintable(message.text));
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.icon, QMessageBox::Warning);
    // The page still opens: the rewrite is no reason to refuse the user's choice.
    QCOMPARE(bed.frame->documents().count(), 1);
    QVERIFY(!bed.context.settings.ShowStartUpScreen);
}

// The tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(TestStartUpScreen)
#include "tst_startupscreen.moc"
