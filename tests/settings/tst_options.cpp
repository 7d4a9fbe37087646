/*
 * Tests the Options dialog from a settings store through its controls to the bytes of the Settings
 * file. Most tests open frmOptions on a store, work its controls and compare what is enabled, what
 * is asked of the user or what is written, against tables of rows. The file goes to a temporary
 * folder, and ScriptedPrompts answers and records the messages and colour dialogs. The tests that
 * use FrameTestBed open the dialog from the main window instead, where it is modal, so a timer set
 * beforehand has to work it. The last one also loads the written file into a second frame.
 */
#include "bgrcolor.h"
#include "colorcombo.h"
#include "colornames.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "frmoptions.h"
#include "richtextbox.h"
#include "settingsfile.h"
#include "testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

using DialogAction = std::function<void(frmOptions &, ScriptedPrompts &)>;
// QTest::addColumn and QFETCH carry the values of a row by their meta type. DialogAction is a
// std::function so that lambdas, each of a type of its own, fit into one column.
Q_DECLARE_METATYPE(DialogAction)
Q_DECLARE_METATYPE(SettingsStore)
Q_DECLARE_METATYPE(OptionsEnabling)

namespace {

// The order and the lower-case arial matter: fontNotOnTheScreenIsKept expects arial before Courier
// New, which an order by character code would turn round. Courier New has to be here as well,
// being the default font.
const QStringList ScreenFonts { "DejaVu Sans Mono", "Courier New", "arial", "Liberation Mono" };

// As the user picks a colour from the keyboard: the list searches by the typed name.
void choose(ColorCombo *combo, const QString &name)
{
    QTest::keyClicks(combo, name);
    QCOMPARE(combo->currentText(), name);
}

// Reads one control for each of the four groups, in the same order as the arguments of enabling().
// Whether the rest of a group agrees with that control is left to companionsFollow, so the tests
// of the rules check both.
OptionsEnabling shownEnabling(const frmOptions &dialog)
{
    return { dialog.txtDocumentName->isEnabled(), dialog.cboTags->isEnabled(), dialog.optSave->isEnabled(),
        dialog.txtSaveTo->isEnabled() };
}

// The captions and the other controls of each group follow their group's switch.
bool companionsFollow(const frmOptions &dialog)
{
    const bool colors = dialog.cboTags->isEnabled();
    const bool options = dialog.optSave->isEnabled();
    return dialog.lblTags->isEnabled() == colors && dialog.lblComments->isEnabled() == colors
        && dialog.cboComments->isEnabled() == colors && dialog.optDontSave->isEnabled() == options
        && dialog.optSaveAll->isEnabled() == options
        && dialog.Label1->isEnabled() == dialog.txtSaveTo->isEnabled();
}

// Names the four switches. As a call in parentheses it can also stand inside QCOMPARE, where the
// commas of a bare braced list would split the macro's arguments.
OptionsEnabling enabling(bool documentNameBox, bool colorLists, bool exitOptions, bool saveFolder)
{
    return { documentNameBox, colorLists, exitOptions, saveFolder };
}

// The last line ends in a carriage return and line feed too, so twelve lines give twelve line
// ends.
QByteArray fileOf(const QStringList &lines)
{
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

// The order is the file's: start-up screen, toolbar, status bar, document name, font, font size,
// tags colour, comments colour, colouring disabled, background colour, exit mode, folder. Colours
// are decimal numbers with blue in the high byte and red in the low one: 16711680 is FF0000 in hex
// and means Blue, 32768 is 008000 and means Green.
const QStringList DefaultLines { "True", "True", "True", "New Page", "Courier New", "9", "16711680", "32768",
    "False", "16777215", "0", "NONE" };

QStringList defaultLinesWith(std::initializer_list<std::pair<int, QString>> changes)
{
    QStringList lines = DefaultLines;
    // Numbers count from 1 as lines of a file do, so { 7, "255" } replaces entry 6, the tags
    // colour. They have to stay within 1 to 12, as the index is not checked against the list.
    for (const auto &[number, text] : changes)
        lines[number - 1] = text;
    return lines;
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void colorFromNameIgnoresCase_data();
    void colorFromNameIgnoresCase();
    void showsTheDefaultStore();
    void loadsTheStore_data();
    void loadsTheStore();
    void enablingRules_data();
    void enablingRules();
    void applyWritesTwelveLines_data();
    void applyWritesTwelveLines();
    void applyAndCloseTellWhenChangesCount();
    void closingWithoutApplyWritesNothing();
    void failedWriteIsReportedAndApplyStays_data();
    void failedWriteIsReportedAndApplyStays();
    void fontNotOnTheScreenIsKept();
    void fontListNamesEachFamilyOnce_data();
    void fontListNamesEachFamilyOnce();
    void screenFontsListedOnceInTheDialog();
    void redTagsAfterApplyAndRestart();

private:
    std::unique_ptr<frmOptions> openDialog(const SettingsStore &store);

    std::unique_ptr<QTemporaryDir> m_dir;
    FileSystemObject m_fs;
    ScriptedPrompts m_prompts;
};

void TestOptions::initTestCase()
{
    // Sends the QStandardPaths locations to test folders, so that nothing here reads or changes
    // the user's own configuration through them.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before every test and every row of its data. A new folder means that no Settings file is
// left from the row before, and new prompts mean that counts of messages start at zero and no
// queued colour answer is left over.
void TestOptions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompts = ScriptedPrompts();
}

// The dialog is shown because the tests send it real clicks and keys and ask whether it is visible
// after closing. The result of the wait is dropped on purpose of the call: a window that is not
// exposed in time does not by itself fail a test.
std::unique_ptr<frmOptions> TestOptions::openDialog(const SettingsStore &store)
{
    auto dialog
        = std::make_unique<frmOptions>(store, SettingsFile(m_fs, m_dir->path()), m_prompts, ScreenFonts);
    dialog->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(dialog.get());
    return dialog;
}

void TestOptions::colorFromNameIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("value");
    QTest::newRow("navy") << "navy" << 8388608u;
    // All three spellings of navy give 8388608, which is 800000 in hex: blue at half strength in
    // the high byte.
    QTest::newRow("Navy") << "Navy" << 8388608u;
    QTest::newRow("NAVY") << "NAVY" << 8388608u;
    QTest::newRow("fuschia") << "fUSCHIA" << 16711935u;
    QTest::newRow("red") << "Red" << 255u;
    QTest::newRow("white") << "White" << 16777215u;
    // A name that is not in the list gives 0, the number of Black. The result alone therefore
    // can't tell Black from an unknown name, from Custom or from an empty text.
    QTest::newRow("outside the list") << "Pink" << 0u;
    QTest::newRow("custom") << "Custom" << 0u;
    QTest::newRow("empty") << "" << 0u;
}

void TestOptions::colorFromNameIgnoresCase()
{
    QFETCH(QString, name);
    QFETCH(quint32, value);
    QCOMPARE(ColorFromName(name), value);
}

void TestOptions::showsTheDefaultStore()
{
    const auto dialog = openDialog(SettingsStore());
    QCOMPARE(dialog->objectName(), QStringLiteral("frmOptions"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
    QStringList tabs;
    for (int i = 0; i < dialog->TabStrip->count(); ++i)
        tabs << dialog->TabStrip->tabText(i);
    QCOMPARE(tabs, QStringList({ "General", "Default Document Name", "Appearance", "Exit Wizard" }));
    QCOMPARE(dialog->TabStrip->currentWidget(), dialog->Picture3);

    QVERIFY(dialog->ckStartUpScreen->isChecked() && dialog->ckToolbar->isChecked()
        && dialog->ckStatusbar->isChecked());
    QVERIFY(dialog->optNewPage->isChecked());
    // The box shows a name only for the option Other; New Page is told by its radio button, so the
    // text stays empty.
    QCOMPARE(dialog->txtDocumentName->text(), QString());
    QCOMPARE(dialog->cboFont->currentText(), QStringLiteral("Courier New"));
    QCOMPARE(dialog->txtFontSize->text(), QStringLiteral("9"));
    QCOMPARE(dialog->cboBackGroundColor->currentText(), QStringLiteral("White"));
    QCOMPARE(dialog->cboTags->currentText(), QStringLiteral("Blue"));
    QCOMPARE(dialog->cboComments->currentText(), QStringLiteral("Green"));
    QVERIFY(dialog->ckSyntaxHighlighting->isChecked());
    QVERIFY(dialog->ckShowExitScreen->isChecked());
    // Only the colour lists are open: New Page needs no typed name, and the ticked exit screen
    // closes both the exit options and the folder.
    QCOMPARE(shownEnabling(*dialog), enabling(false, true, false, false));
    QVERIFY(!dialog->cmdApply->isEnabled());
    QVERIFY(!dialog->Applied);

    // Every colour list holds the 16 names and "Custom", each with its own swatch.
    QStringList names;
    for (int i = 0; i < dialog->cboTags->count(); ++i) {
        names << dialog->cboTags->itemText(i);
        QVERIFY(!dialog->cboTags->itemIcon(i).isNull());
    }
    QCOMPARE(names,
        QStringList({ "Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red",
            "Lime", "Yellow", "Blue", "Fuschia", "Aqua", "White", "Custom" }));
    QCOMPARE(dialog->cboBackGroundColor->count(), 17);
}

void TestOptions::loadsTheStore_data()
{
    QTest::addColumn<SettingsStore>("store");
    QTest::addColumn<OptionsChoices>("shown");
    QTest::addColumn<OptionsEnabling>("enabled");

    // Rows start from what fromStore gives for a default store and change only the fields they are
    // about. The controls for that default store are spelled out by hand in showsTheDefaultStore.
    const OptionsChoices defaults = OptionsChoices::fromStore(SettingsStore());
    QCOMPARE(defaults.tags, (ColorChoice { "Blue", QString() }));

    SettingsStore custom;
    // 123 is the number of none of the 16 names, so the list shows Custom and the number is kept
    // beside it as text. The background is held as text in the store, and one that is no number is
    // kept in the same way.
    custom.TagsColor = 123;
    custom.DefaultBackGroundColor = QStringLiteral("not a number");
    OptionsChoices customShown = defaults;
    customShown.tags = { "Custom", "123" };
    customShown.background = { "Custom", "not a number" };
    QTest::newRow("custom colours") << custom << customShown << enabling(false, true, false, false);

    SettingsStore saveAll;
    saveAll.ExitMode = 3;
    saveAll.SaveToFolder = QStringLiteral("/srv/pages");
    OptionsChoices saveAllShown = defaults;
    saveAllShown.showExitScreen = false;
    saveAllShown.exitOption = ExitOption::SaveAll;
    saveAllShown.saveTo = QStringLiteral("/srv/pages");
    QTest::newRow("mode 3 with a folder") << saveAll << saveAllShown << enabling(false, true, true, true);

    SettingsStore savedBefore;
    savedBefore.ExitMode = 1;
    // The folder counts only with mode 3. In mode 1 the stored one is not shown, so the expected
    // choices keep the default for it and the folder box stays closed.
    savedBefore.SaveToFolder = QStringLiteral("/not/shown");
    OptionsChoices savedBeforeShown = defaults;
    savedBeforeShown.showExitScreen = false;
    savedBeforeShown.exitOption = ExitOption::SaveSavedBefore;
    QTest::newRow("mode 1") << savedBefore << savedBeforeShown << enabling(false, true, true, false);

    SettingsStore other;
    other.DefaultDocumentName = QStringLiteral("Chapter");
    other.DisableSyntaxHighlighting = true;
    // The comments colour is still shown as Red although the colour lists are closed: turning
    // colouring off disables them but does not hide the stored choice.
    other.CommentsColor = 255;
    OptionsChoices otherShown = defaults;
    otherShown.documentName = DocumentNameOption::Other;
    otherShown.documentNameText = QStringLiteral("Chapter");
    otherShown.syntaxHighlighting = false;
    otherShown.comments = { "Red", QString() };
    QTest::newRow("other name, colouring off") << other << otherShown << enabling(true, false, false, false);

    SettingsStore untitled;
    untitled.DefaultDocumentName = QStringLiteral("Untitled");
    OptionsChoices untitledShown = defaults;
    untitledShown.documentName = DocumentNameOption::Untitled;
    QTest::newRow("untitled") << untitled << untitledShown << enabling(false, true, false, false);
}

void TestOptions::loadsTheStore()
{
    QFETCH(SettingsStore, store);
    QFETCH(OptionsChoices, shown);
    QFETCH(OptionsEnabling, enabled);
    const auto dialog = openDialog(store);
    QCOMPARE(dialog->choices(), shown);
    QCOMPARE(shownEnabling(*dialog), enabled);
    QVERIFY(companionsFollow(*dialog));
    // Filling the controls from the store must not count as a change by the user, or Apply would
    // be enabled as soon as the dialog opens.
    QVERIFY(!dialog->cmdApply->isEnabled());
}

void TestOptions::enablingRules_data()
{
    QTest::addColumn<int>("exitMode");
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<OptionsEnabling>("enabled");

    QTest::newRow("other name") << 0
                                << DialogAction([](frmOptions &d, ScriptedPrompts &) { d.optOther->click(); })
                                << enabling(true, true, false, false);
    QTest::newRow("other, then untitled") << 0 << DialogAction([](frmOptions &d, ScriptedPrompts &) {
        d.optOther->click();
        d.txtDocumentName->setText("typed");
        d.optUntitled->click();
        QCOMPARE(d.txtDocumentName->text(), QString());
    }) << enabling(false, true, false, false);
    QTest::newRow("colouring off") << 0 << DialogAction([](frmOptions &d, ScriptedPrompts &) {
        d.ckSyntaxHighlighting->click();
    }) << enabling(false, false, false, false);
    // The second click brings back the first state, yet enablingRules expects Apply to be enabled:
    // it follows from a change having been made, not from a difference to the store.
    QTest::newRow("colouring off and on") << 0 << DialogAction([](frmOptions &d, ScriptedPrompts &) {
        d.ckSyntaxHighlighting->click();
        d.ckSyntaxHighlighting->click();
    }) << enabling(false, true, false, false);
    // Mode 0 opens with the exit screen ticked, so one click clears it and opens the exit options
    // and the folder.
    QTest::newRow("exit screen cleared")
        << 0 << DialogAction([](frmOptions &d, ScriptedPrompts &) { d.ckShowExitScreen->click(); })
        << enabling(false, true, true, true);
    QTest::newRow("exit screen cleared, don't save")
        << 0 << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               d.ckShowExitScreen->click();
               d.optDontSave->click();
           })
        << enabling(false, true, true, false);
    // Clearing the box opens the folder whatever option is selected.
    QTest::newRow("mode 1, exit screen ticked and cleared")
        << 1 << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               d.ckShowExitScreen->click();
               QCOMPARE(shownEnabling(d), enabling(false, true, false, false));
               d.ckShowExitScreen->click();
           })
        << enabling(false, true, true, true);
    QTest::newRow("mode 2, save all")
        << 2 << DialogAction([](frmOptions &d, ScriptedPrompts &) { d.optSaveAll->click(); })
        << enabling(false, true, true, true);
    QTest::newRow("mode 3, saved before")
        << 3 << DialogAction([](frmOptions &d, ScriptedPrompts &) { d.optSave->click(); })
        << enabling(false, true, true, false);
}

void TestOptions::enablingRules()
{
    QFETCH(int, exitMode);
    QFETCH(DialogAction, action);
    QFETCH(OptionsEnabling, enabled);
    SettingsStore store;
    store.ExitMode = exitMode;
    const auto dialog = openDialog(store);
    action(*dialog, m_prompts);
    QCOMPARE(shownEnabling(*dialog), enabled);
    QVERIFY(companionsFollow(*dialog));
    QVERIFY(dialog->cmdApply->isEnabled());
}

void TestOptions::applyWritesTwelveLines_data()
{
    QTest::addColumn<SettingsStore>("store");
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<QStringList>("lines");

    // A change and its undoing: Apply is enabled, nothing differs.
    const auto touch = [](frmOptions &d, ScriptedPrompts &) {
        d.ckToolbar->click();
        d.ckToolbar->click();
    };
    QTest::newRow("defaults") << SettingsStore() << DialogAction(touch) << DefaultLines;

    SettingsStore custom;
    custom.TagsColor = 123;
    // The stored 123 has to come back from the text kept beside Custom. Looking up the name would
    // write 0, as colorFromNameIgnoresCase shows for Custom.
    QTest::newRow("custom tags untouched")
        << custom << DialogAction(touch) << defaultLinesWith({ { 7, "123" } });

    // Turning colouring off wins over a colour picked before it: the file gets 8388608, which is
    // Navy, and neither the Red just chosen nor the stored Blue.
    QTest::newRow("colouring off") << SettingsStore() << DialogAction([](frmOptions &d, ScriptedPrompts &) {
        choose(d.cboTags, "Red");
        d.ckSyntaxHighlighting->click();
    }) << defaultLinesWith({ { 7, "8388608" }, { 8, "32768" }, { 9, "True" } });

    QTest::newRow("red tags, yellow background")
        << SettingsStore() << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               choose(d.cboTags, "Red");
               choose(d.cboBackGroundColor, "Yellow");
           })
        << defaultLinesWith({ { 7, "255" }, { 10, "65535" } });

    QTest::newRow("custom colours chosen and cancelled")
        << SettingsStore() << DialogAction([](frmOptions &d, ScriptedPrompts &p) {
               // A cancelled colour dialog gives the colour it held: nothing chosen yet, then the last
               // choice.
               choose(d.cboComments, "Custom");
               // Queued only now, so the first dialog, for the comments, counts as cancelled and
               // gives 0. The second starts from 0 and is answered with 4660; the third starts
               // from 4660, is cancelled and gives it again. The three lists thus share one last
               // choice, and the stored colours are not offered.
               p.colorAnswers.enqueue(colorFromBgr(4660));
               choose(d.cboTags, "Custom");
               choose(d.cboBackGroundColor, "Custom");
               QCOMPARE(
                   p.colorsAsked, QList<QColor>({ colorFromBgr(0), colorFromBgr(0), colorFromBgr(4660) }));
           })
        << defaultLinesWith({ { 7, "4660" }, { 8, "0" }, { 10, "4660" } });

    QTest::newRow("save all to a folder")
        << SettingsStore() << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               d.ckShowExitScreen->click();
               d.optSaveAll->click();
               d.txtSaveTo->setText("/home/me/unsaved");
           })
        << defaultLinesWith({ { 11, "3" }, { 12, "/home/me/unsaved" } });

    SettingsStore saveAll;
    saveAll.ExitMode = 3;
    saveAll.SaveToFolder = QStringLiteral("/srv/pages");
    // The store holds /srv/pages, but with mode 1 the last line goes back to NONE: the folder is
    // written for mode 3 and not carried along.
    QTest::newRow("saved before leaves the folder out")
        << saveAll << DialogAction([](frmOptions &d, ScriptedPrompts &) { d.optSave->click(); })
        << defaultLinesWith({ { 11, "1" } });
    // Mode 3 opens with the exit screen cleared, so the click ticks it. That writes mode 0 and
    // NONE, whatever option was picked before.
    QTest::newRow("exit screen wins over options")
        << saveAll << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               d.optDontSave->click();
               d.ckShowExitScreen->click();
           })
        << DefaultLines;

    // Nothing is corrected on the way to the file: an empty name under Other gives an empty fourth
    // line, and a size that is no number is written as it stands.
    QTest::newRow("names and size as typed")
        << SettingsStore() << DialogAction([](frmOptions &d, ScriptedPrompts &) {
               d.ckStartUpScreen->click();
               d.optOther->click();
               d.txtDocumentName->setText("");
               d.txtFontSize->setText("nine");
           })
        << defaultLinesWith({ { 1, "False" }, { 4, "" }, { 6, "nine" } });

    SettingsStore other;
    other.DefaultDocumentName = QStringLiteral("Chapter");
    QTest::newRow("untitled") << other << DialogAction([](frmOptions &d, ScriptedPrompts &) {
        d.optUntitled->click();
    }) << defaultLinesWith({ { 4, "Untitled" } });
    QTest::newRow("other kept") << other << DialogAction(touch) << defaultLinesWith({ { 4, "Chapter" } });
}

void TestOptions::applyWritesTwelveLines()
{
    QFETCH(SettingsStore, store);
    QFETCH(DialogAction, action);
    QFETCH(QStringList, lines);
    const auto dialog = openDialog(store);
    action(*dialog, m_prompts);
    QVERIFY(dialog->cmdApply->isEnabled());
    QTest::mouseClick(dialog->cmdApply, Qt::LeftButton);
    // Compares bytes rather than lines, so the line ends and the encoding are checked too. Apply
    // itself asks nothing; the Notice comes when the dialog closes.
    QCOMPARE(readBytes(m_dir->filePath("Settings")), fileOf(lines));
    QVERIFY(m_prompts.messagesAsked.isEmpty());
}

void TestOptions::applyAndCloseTellWhenChangesCount()
{
    const auto dialog = openDialog(SettingsStore());
    dialog->ckStatusbar->click();
    QVERIFY(dialog->cmdApply->isEnabled());
    QTest::mouseClick(dialog->cmdApply, Qt::LeftButton);
    QVERIFY(!dialog->cmdApply->isEnabled());
    QVERIFY(dialog->Applied);

    // Applied stays, whatever follows; Escape closes as Close does.
    dialog->ckStatusbar->click();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    // QDialog by itself answers Escape with Rejected, so Accepted shows that the key goes the way
    // of the Close button.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_prompts.messagesAsked.size(), 1);
    const Prompts::Message notice = m_prompts.messagesAsked.first();
    QCOMPARE(notice.text,
        QStringLiteral("The settings that have been changed will function next time you run Tagwright."));
    QCOMPARE(notice.title, QStringLiteral("Notice"));
    QCOMPARE(notice.icon, QMessageBox::Information);
    QCOMPARE(notice.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The third line is still False: the second click on the status bar box came after Apply, and
    // closing drops it.
    QCOMPARE(readBytes(m_dir->filePath("Settings")), fileOf(defaultLinesWith({ { 3, "False" } })));
}

void TestOptions::closingWithoutApplyWritesNothing()
{
    const auto dialog = openDialog(SettingsStore());
    dialog->ckToolbar->click();
    dialog->optUntitled->click();
    QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_prompts.messagesAsked.isEmpty());
    // Without Apply there is no file at all, not even one with the default lines.
    QVERIFY(!QFile::exists(m_dir->filePath("Settings")));
}

void TestOptions::failedWriteIsReportedAndApplyStays_data()
{
    QTest::addColumn<bool>("appliedBefore");
    QTest::newRow("first Apply") << false;
    // The Notice would claim that the unsaved changes take effect.
    QTest::newRow("after a successful Apply") << true;
}

void TestOptions::failedWriteIsReportedAndApplyStays()
{
    QFETCH(bool, appliedBefore);
    // For the first Apply the folder does not exist, and the write is expected to fail rather than
    // create it. The other row needs a folder that works at first, so it uses the test's own and
    // blocks the file's name later.
    const QString folder = appliedBefore ? m_dir->path() : m_dir->filePath("missing-folder");
    const QString settingsPath = QDir(folder).filePath("Settings");
    frmOptions dialog(SettingsStore(), SettingsFile(m_fs, folder), m_prompts, ScreenFonts);
    if (appliedBefore) {
        dialog.ckStatusbar->click();
        dialog.cmdApply_Click();
        QVERIFY(dialog.Applied);
        // A folder in the file's place makes both of the write's tries fail.
        QVERIFY(QFile::remove(settingsPath));
        QVERIFY(QDir(folder).mkdir("Settings"));
    }
    dialog.ckToolbar->click();
    dialog.cmdApply_Click();
    QVERIFY(dialog.cmdApply->isEnabled());
    // A failed Apply takes Applied back to false even after one that succeeded, and leaves the
    // button enabled for another try. The one message so far is the warning, since a successful
    // Apply gives none.
    QVERIFY(!dialog.Applied);
    QCOMPARE(m_prompts.messagesAsked.size(), 1);
    const Prompts::Message failure = m_prompts.messagesAsked.first();
    QVERIFY2(failure.text.startsWith(QStringLiteral("The settings could not be saved to %1.\n\n")
                                         .arg(QDir::toNativeSeparators(settingsPath))),
        qPrintable(failure.text));
    // section takes all that follows the first blank line of the message. The reason's wording is
    // left open; it only has to be there.
    QVERIFY2(!failure.text.section("\n\n", 1).isEmpty(), "the reason is given");
    QCOMPARE(failure.icon, QMessageBox::Warning);

    dialog.cmdClose_Click();
    // Still one message: with Applied false, closing adds no Notice.
    QCOMPARE(m_prompts.messagesAsked.size(), 1);
}

void TestOptions::fontNotOnTheScreenIsKept()
{
    SettingsStore store;
    store.DefaultFontName = QStringLiteral("Old Typewriter");
    const auto dialog = openDialog(store);
    QStringList fonts;
    for (int i = 0; i < dialog->cboFont->count(); ++i)
        fonts << dialog->cboFont->itemText(i);
    QCOMPARE(fonts,
        QStringList({ "arial", "Courier New", "DejaVu Sans Mono", "Liberation Mono", "Old Typewriter" }));
    QCOMPARE(dialog->cboFont->currentText(), QStringLiteral("Old Typewriter"));
    // A list that is not editable can show only its own entries. A stored font missing from the
    // screen has to be added to it, or the current text would be another font and Apply would
    // write that one.
    QVERIFY(!dialog->cboFont->isEditable());
    dialog->ckToolbar->click();
    dialog->cmdApply_Click();
    QCOMPARE(readBytes(m_dir->filePath("Settings")),
        fileOf(defaultLinesWith({ { 2, "False" }, { 5, "Old Typewriter" } })));

    // Exact repeats are dropped, so b is listed once, while A and a differ and both stay. The
    // order ignores case.
    QCOMPARE(fontChoices({ "b", "A", "b", "a" }, "A"), QStringList({ "A", "a", "b" }));
}

void TestOptions::fontListNamesEachFamilyOnce_data()
{
    QTest::addColumn<QStringList>("screen");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");
    // A foundry in brackets at the end is cut off, after which the two C059 entries are the same
    // and are listed once.
    QTest::newRow("foundries") << QStringList { "C059 [UKWN]", "C059 [urw]", "Arial" } << "Arial"
                               << QStringList { "Arial", "C059" };
    QTest::newRow("one foundry among two") << QStringList { "D050000L [urw]", "D050000L [URW ]", "D050000L" }
                                           << "" << QStringList { "D050000L" };
    // Brackets are cut only at the end of a name; here Pro follows them, so the name stays whole.
    // The empty stored name adds no entry.
    QTest::newRow("a bracket inside the name")
        << QStringList { "Font [x] Pro" } << "" << QStringList { "Font [x] Pro" };
    // The stored name is listed with its foundry beside the shortened one, so that it can be shown
    // and written back unchanged.
    QTest::newRow("stored as it is") << QStringList { "C059 [urw]" } << "C059 [urw]"
                                     << QStringList { "C059", "C059 [urw]" };
}

void TestOptions::fontListNamesEachFamilyOnce()
{
    QFETCH(QStringList, screen);
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    QCOMPARE(fontChoices(screen, stored), listed);
}

void TestOptions::screenFontsListedOnceInTheDialog()
{
    FrameTestBed bed;
    QStringList fonts;
    // Toolbar_ButtonClick does not return while the modal dialog is open, so the work is queued
    // first and runs in the dialog's own event loop. It has to end with Close to let the call
    // return. The check that fonts is not empty also shows that the lambda ran.
    QTimer::singleShot(0, bed.frame.get(), [&] {
        auto *dialog = qobject_cast<frmOptions *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        for (int i = 0; i < dialog->cboFont->count(); ++i)
            fonts << dialog->cboFont->itemText(i);
        QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
    });
    bed.frame->Toolbar_ButtonClick("Options");
    QVERIFY(!fonts.isEmpty());
    QStringList once = fonts;
    once.removeDuplicates();
    QCOMPARE(fonts, once);
    for (const QString &font : fonts)
        QVERIFY2(!font.endsWith(u']'), qPrintable(font));
}

void TestOptions::redTagsAfterApplyAndRestart()
{
    FrameTestBed first;
    bool worked = false;
    QTimer::singleShot(0, first.frame.get(), [&] {
        auto *dialog = qobject_cast<frmOptions *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), first.frame.get());
        choose(dialog->cboTags, "Red");
        QTest::mouseClick(dialog->cmdApply, Qt::LeftButton);
        QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
        // A failed check inside the lambda returns from the lambda alone, so this flag shows the
        // test that all steps before it were done.
        worked = true;
    });
    first.frame->Toolbar_ButtonClick("Options");
    QVERIFY(worked);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(first.prompts.messagesAsked.size(), 1);
    // The running program keeps its colours.
    QCOMPARE(first.context.settings.TagsColor, 16711680u);

    FrameTestBed restarted;
    // The second frame takes its settings from the folder of the first, which is why first has to
    // stay in scope. They are set before the page is made, so that its editor starts with them.
    restarted.context.settings = SettingsFile(restarted.fileSystem, first.folder.path()).LoadSettings();
    frmMain *window = restarted.newBlankPage();
    const RichText tag = window->editor()->richTextRange(0, 6);
    QCOMPARE(tag.text, QStringLiteral("<html>"));
    QCOMPARE(tag.runs.size(), 1);
    // The six characters of the html tag form one run in 255, the number of Red; the default would
    // have been 16711680.
    QCOMPARE(tag.runs.first().color, 255u);
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
