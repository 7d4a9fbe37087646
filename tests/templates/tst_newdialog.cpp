#include "buildtemplatepage.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmnew.h"
#include "newdocumentfromtemplate.h"
#include "richtextbox.h"
#include "templatecatalogue.h"
#include "templatelist.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Shows the New dialog as the frame does, works it while it is shown, and returns once it is closed.
QString runNewDialog(FrameTestBed &bed, const std::function<void(frmNew &)> &work)
{
    QString shown;
    // The timer has to be set before the command, because runCommand() comes back only after the
    // dialog is closed. It fires once the dialog's event loop runs.
    QTimer::singleShot(0, bed.frame.get(), [&] {
        auto *dialog = qobject_cast<frmNew *>(QApplication::activeModalWidget());
        // With no New dialog on top, the work is skipped and the returned name stays empty.
        if (!dialog)
            return;
        shown = dialog->objectName();
        // The work must close the dialog, by button or key, or runCommand() would go on waiting.
        work(*dialog);
    });
    bed.frame->runCommand(FrameCommand::NewDialog);
    return shown;
}

// Sends the key where real typing would go, so that a key the focused list leaves unused can
// travel up to the dialog.
void pressKey(QDialog &dialog, Qt::Key key)
{
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

// The editor gives its text with single line feeds, so CR LF pairs in a built page are reduced
// before comparing. The copy is needed because replace() changes the string in place.
QString editorText(const QString &page)
{
    return QString(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Qt Test runs the private slots as tests. The slot ending in _data supplies the rows for the test
// whose name it extends, so the two must be renamed together.
class TestNewDialog : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at test folders before the first test, which keeps files stored
    // through it out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void listsTheCatalogueUnderTwoIcons();
    void isAFixedDialogWithoutCloseBox();
    void enterAtOnceOpensNormalPage();
    void cancelAndEscapeTakeNoNumber_data();
    void cancelAndEscapeTakeNoNumber();
    void eachShowingListsEachTemplateOnce();
    void ctrlNShowsIt();
    void lastItemOpensOneFrameSetPage();
    void okWithoutSelectionKeepsTheDialog();
    void doubleClickOnlySelects();
    void templatesAndBlankPagesShareOneCounter();
    void emptyDocumentNameGivesSpaceAndNumber();
    void sameTemplateTwiceDiffersOnlyInTheNumber();
    void callerClosesAfterTheNumberBeforeTheWindow();
    void unknownNameTakesNoNumber();
};

void TestNewDialog::listsTheCatalogueUnderTwoIcons()
{
    FrameTestBed bed;
    frmNew dialog(bed.context, bed.frame.get());
    TemplateList &list = *dialog.lNew;
    QCOMPARE(list.objectName(), QStringLiteral("lNew"));
    QCOMPARE(list.viewMode(), QListView::IconMode);
    QCOMPARE(list.iconSize(), QSize(32, 32));
    QCOMPARE(list.count(), 35);
    const QIcon normal = list.ilsNew.value("Normal"), frames = list.ilsNew.value("Frames");
    QCOMPARE(list.ilsNew.size(), 2);
    for (const QIcon &icon : { normal, frames })
        QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
    // Equal sizes would also pass if both keys held one picture, so the pixels must differ too.
    QVERIFY(normal.pixmap(32, 32).toImage() != frames.pixmap(32, 32).toImage());
    for (int row = 0; row < list.count(); ++row) {
        const TemplateEntry &entry = TemplateCatalogue()[row];
        const QListWidgetItem *item = list.item(row);
        QCOMPARE(item->text(), entry.name);
        QCOMPARE(TemplateList::keyOf(item), entry.name);
        const QIcon &expected = entry.category == TemplateCategory::Frames ? frames : normal;
        // Copies of a QIcon share their cache key, so this shows that the item uses the list's own
        // icon and not a second one loaded from the same picture.
        QVERIFY2(item->icon().cacheKey() == expected.cacheKey(), qPrintable(entry.name));
    }
    QCOMPARE(list.selectedTemplate(), QStringLiteral("Normal Page"));
}

void TestNewDialog::isAFixedDialogWithoutCloseBox()
{
    FrameTestBed bed;
    frmNew dialog(bed.context, bed.frame.get());
    QCOMPARE(dialog.objectName(), QStringLiteral("frmNew"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    for (Qt::WindowType hint : { Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
             Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint })
        QVERIFY(!flags.testFlag(hint));
    // Equal minimum and maximum sizes are what keep the dialog from being resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("OK"));
    QVERIFY(dialog.cmdOK->isDefault());
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
}

void TestNewDialog::enterAtOnceOpensNormalPage()
{
    FrameTestBed bed;
    bed.newBlankPage();
    QCOMPARE(runNewDialog(bed, [](frmNew &dialog) { pressKey(dialog, Qt::Key_Return); }),
        QStringLiteral("frmNew"));
    QCOMPARE(bed.context.NewDocumentCount, 2);
    QCOMPARE(bed.frame->documents().count(), 2);
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(window->caption(), QStringLiteral("New Page 2"));
    QCOMPARE(window->editor()->Text(),
        editorText(*BuildTemplatePage("Normal Page", "New Page 2", programPictureFolder())));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestNewDialog::cancelAndEscapeTakeNoNumber_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestNewDialog::cancelAndEscapeTakeNoNumber()
{
    QFETCH(bool, escape);
    FrameTestBed bed;
    runNewDialog(bed, [escape](frmNew &dialog) {
        dialog.lNew->setCurrentRow(20);
        if (escape)
            pressKey(dialog, Qt::Key_Escape);
        else
            dialog.cmdCancel->click();
    });
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(bed.context.NewDocumentCount, 0);
    QCOMPARE(bed.frame->documents().count(), 0);
    QCOMPARE(bed.newBlankPage()->caption(), QStringLiteral("New Page 1"));
}

void TestNewDialog::eachShowingListsEachTemplateOnce()
{
    FrameTestBed bed;
    for (int showing = 0; showing < 2; ++showing) {
        // The values are carried out and compared after the dialog closes: a failing QCOMPARE
        // inside the lambda would leave only the lambda, before the click on Cancel.
        int count = 0;
        QString selected;
        runNewDialog(bed, [&](frmNew &dialog) {
            count = dialog.lNew->count();
            selected = dialog.lNew->selectedTemplate();
            // Leaves another row chosen, so a selection kept from the first showing would be seen
            // in the second.
            dialog.lNew->setCurrentRow(3);
            dialog.cmdCancel->click();
        });
        QCOMPARE(count, 35);
        QCOMPARE(selected, QStringLiteral("Normal Page"));
    }
}

void TestNewDialog::ctrlNShowsIt()
{
    FrameTestBed bed;
    QString shown;
    QTimer::singleShot(0, bed.frame.get(), [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shown = dialog->objectName();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    QTest::keyClick(bed.frame.get(), Qt::Key_N, Qt::ControlModifier);
    QTRY_COMPARE(shown, QStringLiteral("frmNew"));
    QCOMPARE(bed.frame->documents().count(), 0);
}

void TestNewDialog::lastItemOpensOneFrameSetPage()
{
    FrameTestBed bed;
    const QStringList before
        = QDir(bed.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    runNewDialog(bed, [](frmNew &dialog) {
        dialog.lNew->setCurrentRow(dialog.lNew->count() - 1);
        dialog.cmdOK->click();
    });
    QCOMPARE(bed.frame->documents().count(), 1);
    frmMain *window = bed.frame->activeDocumentWindow();
    QCOMPARE(window->editor()->Text(),
        editorText(*BuildTemplatePage("Vertical Split", "New Page 1", programPictureFolder())));
    QVERIFY(!window->Saved());
    QVERIFY(!window->SavedBefore());
    QVERIFY(window->SavedBeforePath().isEmpty());
    // The pages its frames name are neither made nor opened.
    QCOMPARE(
        QDir(bed.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("SomePage1.htm")));
}

void TestNewDialog::okWithoutSelectionKeepsTheDialog()
{
    FrameTestBed bed;
    frmNew dialog(bed.context, bed.frame.get());
    dialog.show();
    dialog.lNew->clearSelection();
    dialog.cmdOK->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(bed.context.NewDocumentCount, 0);
    QCOMPARE(bed.frame->documents().count(), 0);
}

void TestNewDialog::doubleClickOnlySelects()
{
    FrameTestBed bed;
    frmNew dialog(bed.context, bed.frame.get());
    dialog.show();
    // Item positions are dependable only once the window is laid out and shown. The click goes to
    // the viewport, whose coordinates visualItemRect() uses.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidgetItem *item = dialog.lNew->item(6);
    QTest::mouseDClick(
        dialog.lNew->viewport(), Qt::LeftButton, {}, dialog.lNew->visualItemRect(item).center());
    QCOMPARE(dialog.lNew->selectedTemplate(), QStringLiteral("Guest Book"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(bed.context.NewDocumentCount, 0);
    dialog.cmdOK->click();
    QCOMPARE(bed.frame->activeDocumentWindow()->editor()->Text(),
        editorText(*BuildTemplatePage("Guest Book", "New Page 1", programPictureFolder())));
}

void TestNewDialog::templatesAndBlankPagesShareOneCounter()
{
    FrameTestBed bed;
    frmMain *first = NewDocumentFromTemplate(bed.context, "Normal Page", [] {});
    QCOMPARE(first->caption(), QStringLiteral("New Page 1"));
    QCOMPARE(first->editor()->Text(),
        QStringLiteral("<html>\n\n<head>\n<title>New Page 1</title>\n"
                       "<meta name=\"GENERATOR\" content=\"Tagwright\">\n</head>\n\n"
                       "<body>\n</body>\n</html>"));
    QVERIFY(!first->Saved());
    QVERIFY(!first->SavedBefore());
    QVERIFY(first->SavedBeforePath().isEmpty());
    QCOMPARE(first->format().lineEndings.forNewLines(), LineEnding::CrLf);
    QCOMPARE(bed.newBlankPage()->caption(), QStringLiteral("New Page 2"));
    QCOMPARE(NewDocumentFromTemplate(bed.context, "Footer", [] {})->caption(), QStringLiteral("New Page 3"));
}

void TestNewDialog::emptyDocumentNameGivesSpaceAndNumber()
{
    FrameTestBed bed;
    bed.context.settings.DefaultDocumentName.clear();
    frmMain *window = NewDocumentFromTemplate(bed.context, "Search Page", [] {});
    // A caption is the name, a space and the number; with the name empty, the space remains.
    QCOMPARE(window->caption(), QStringLiteral(" 1"));
    QCOMPARE(window->editor()->Text().split(u'\n')[3], QStringLiteral("<title> 1</title>"));
}

void TestNewDialog::sameTemplateTwiceDiffersOnlyInTheNumber()
{
    FrameTestBed bed;
    const QStringList first
        = NewDocumentFromTemplate(bed.context, "Feedback Form", [] {})->editor()->Text().split(u'\n');
    const QStringList second
        = NewDocumentFromTemplate(bed.context, "Feedback Form", [] {})->editor()->Text().split(u'\n');
    QCOMPARE(first.size(), second.size());
    for (int i = 0; i < first.size(); ++i) {
        if (i != 3)
            QCOMPARE(first[i], second[i]);
    }
    QCOMPARE(first[3], QStringLiteral("<title>New Page 1</title>"));
    QCOMPARE(second[3], QStringLiteral("<title>New Page 2</title>"));
    QCOMPARE(bed.frame->documents().count(), 2);
}

void TestNewDialog::callerClosesAfterTheNumberBeforeTheWindow()
{
    FrameTestBed bed;
    int numberWhenClosed = -1, windowsWhenClosed = -1;
    NewDocumentFromTemplate(bed.context, "Header", [&] {
        numberWhenClosed = bed.context.NewDocumentCount;
        windowsWhenClosed = bed.frame->documents().count();
    });
    QCOMPARE(numberWhenClosed, 1);
    QCOMPARE(windowsWhenClosed, 0);
    QCOMPARE(bed.frame->documents().count(), 1);
}

void TestNewDialog::unknownNameTakesNoNumber()
{
    FrameTestBed bed;
    bool closed = false;
    QVERIFY(!NewDocumentFromTemplate(bed.context, "normal page", [&] { closed = true; }));
    QVERIFY(!closed);
    QCOMPARE(bed.context.NewDocumentCount, 0);
    QCOMPARE(bed.frame->documents().count(), 0);
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the declaration.
QTEST_MAIN(TestNewDialog)
#include "tst_newdialog.moc"
