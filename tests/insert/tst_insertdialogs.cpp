/*
 * Works the insert dialogs as a user would and checks the text they give back, the prompts they
 * raise, and their focus, size and place. Opening a dialog blocks in a modal event loop, so a test
 * first calls whenShown(), whose work is queued for that loop, and then opens the dialog; the work
 * fills it in and ends it, and the blocked call returns the text. ScriptedPrompts takes the place
 * of real file and message boxes: answers are queued before the dialog opens and questions are
 * recorded. The tests of QtPrompts open Qt's own dialogs instead.
 */
#include "dialogtesting.h"
#include "frmembed.h"
#include "frmfieldset.h"
#include "frmframecol.h"
#include "frmframerow.h"
#include "frmframesrc.h"
#include "frmhr.h"
#include "frmhyp.h"
#include "frmimg.h"
#include "frmlist.h"
#include "frmmarque.h"
#include "frmobject.h"
#include "frmpara.h"
#include "frmpre.h"
#include "frmsubmit.h"
#include "frmtable.h"
#include "frmtxt.h"
#include "frmtxtarea.h"
#include "qtprompts.h"
#include "scriptedprompts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <limits>

namespace {

// A fixed border: the user cannot resize the dialog.
void expectFixedSize(QDialog &dialog)
{
    // Applies any pending layout change now, so that the limits compared next are the current
    // ones. Equal least and greatest sizes are what makes the dialog fixed.
    dialog.layout()->activate();
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.size(), dialog.minimumSize());
}

// Demands exactly one message, so a test that expects several in turn clears the list after each.
// The count comes first because first() needs a list that is not empty. A failed check leaves just
// this function, and the caller goes on.
void expectMessage(const ScriptedPrompts &prompts, const QString &text)
{
    QCOMPARE(prompts.messagesAsked.size(), 1);
    QCOMPARE(prompts.messagesAsked.first().text, text);
    QCOMPARE(prompts.messagesAsked.first().title, QStringLiteral("Tagwright"));
    QCOMPARE(prompts.messagesAsked.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Opens one dialog through its function; the cancel button's name is given.
struct Opening {
    // The button's object name, by which findChild() looks it up; the names differ between the
    // dialogs.
    QString cancelButton;
    // Makes the dialog, runs it and returns its text, so the dialog is gone when the call returns.
    // The prompts must live at least that long.
    std::function<QString(Prompts &)> open;
};

// Tests refer to these dialogs by position: listDialogsStartInTheirTextBox_data() uses 10 for
// frmlist, 14 for frmframerow and 15 for frmframecol. An entry put in before them shifts those
// numbers, so a new one belongs at the end.
const QList<Opening> &everyDialog()
{
    static const QList<Opening> openings {
        { "Command2", [](Prompts &) { return frmtxt(nullptr).Gettxtdata(); } },
        { "Command2", [](Prompts &) { return frmpara(nullptr).Getparadata(); } },
        { "Command2", [](Prompts &) { return frmpre(nullptr).Getpredata(); } },
        { "Command2", [](Prompts &) { return frmhr(nullptr).Gethrdata(); } },
        { "Command2", [](Prompts &p) { return frmhyp(p, nullptr).Gethypdata(); } },
        { "Command3", [](Prompts &p) { return frmimg(p, nullptr).Getimgdata(); } },
        { "Command2",
            [](Prompts &p) {
                // GetMarquedata() also writes the direction into its argument; this list needs
                // only the returned text.
                QString direction;
                return frmMarque(p, nullptr).GetMarquedata(direction);
            } },
        { "cmdcancel", [](Prompts &p) { return frmembed(p, nullptr).Getembeddata(); } },
        { "cmdcancel", [](Prompts &p) { return frmobject(p, nullptr).Getobjectdata(); } },
        { "cmdcancel", [](Prompts &p) { return frmsubmit(p, nullptr).Getsubmitdata(); } },
        { "Command1", [](Prompts &p) { return frmlist(p, nullptr).Getlistdata(); } },
        { "Command1", [](Prompts &) { return frmtxtarea(nullptr).Gettxtareadata(); } },
        { "cmdcancel", [](Prompts &) { return frmfieldset(nullptr).Getfieldsetdata(); } },
        { "cmdcancel", [](Prompts &) { return frmtable(nullptr).Gettabledata(); } },
        { "cmdcancel", [](Prompts &p) { return frmframerow(p, nullptr).Getframerowdata(); } },
        { "cmdcancel", [](Prompts &p) { return frmframecol(p, nullptr).Getframecoldata(); } },
        { "cmdcancel", [](Prompts &p) { return frmframesrc(p, nullptr).Getframesrcdata(); } },
    };
    return openings;
}

} // namespace

class TestInsertDialogs : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init() before every row as well as every test, so no queued answer or recorded
    // question passes from one to the next.
    void init() { m_prompts = ScriptedPrompts(); }
    void closingWithoutInsertGivesNothing_data();
    void closingWithoutInsertGivesNothing();
    void textDialog();
    void paragraphDialog();
    void preDialogPutsItsTextOnTheClipboard();
    void ruleDialog();
    void leavingAComboKeepsWhatIsInIt();
    void hyperlinkDialog();
    void imageDialog();
    void marqueeDialogText();
    void marqueeDirectionIsTheValueWhateverTheCaption_data();
    void marqueeDirectionIsTheValueWhateverTheCaption();
    void marqueeDialogImage();
    void marqueeDialogClosedKeepsItsDirection();
    void embedDialog();
    void objectDialog();
    void inputDialog();
    void inputDialogRefusesAnEmptyNameOrValue_data();
    void inputDialogRefusesAnEmptyNameOrValue();
    void listDialog();
    void listDialogMessages();
    void textAreaDialog();
    void fieldSetDialog();
    void tableDialog();
    void tableDialogFromTheKeyboard();
    void tableScrollBarsMoveAsTheirArrowsPoint_data();
    void tableScrollBarsMoveAsTheirArrowsPoint();
    void frameRowsDialog();
    void listDialogsStartInTheirTextBox_data();
    void listDialogsStartInTheirTextBox();
    void dialogsCentredOnTheFramesScreen_data();
    void fontPromptStartsAtTheFamilyShown();
    void inputBoxTakesAnyLength();
    void fileDialogsMapNamesThroughTheMappingGiven_data();
    void fileDialogsMapNamesThroughTheMappingGiven();
    void longFieldsAreKeptWhole();
    void dialogsCentredOnTheFramesScreen();
    void frameColumnsDialog();
    void frameSourceDialog();

private:
    ScriptedPrompts m_prompts;
};

void TestInsertDialogs::closingWithoutInsertGivesNothing_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<bool>("closeBox");
    // Gives two rows a dialog, one for its button and one for the close box, and so covers new
    // entries of everyDialog() by itself.
    for (int i = 0; i < everyDialog().size(); ++i) {
        QTest::addRow("dialog %d, its button", i) << i << false;
        QTest::addRow("dialog %d, close box", i) << i << true;
    }
}

void TestInsertDialogs::closingWithoutInsertGivesNothing()
{
    QFETCH(int, dialog);
    QFETCH(bool, closeBox);
    const Opening &opening = everyDialog().at(dialog);
    QString shown;
    whenShown<QDialog>(this, [&](QDialog &window) {
        // Kept to prove that a dialog appeared: the empty result alone would also come from a
        // function that opened nothing.
        shown = window.objectName();
        if (closeBox) {
            window.close();
        } else {
            auto *button = window.findChild<QPushButton *>(opening.cancelButton);
            QVERIFY(button);
            click(button);
        }
    });
    // A null and an empty QString compare equal, so either counts as nothing.
    QCOMPARE(opening.open(m_prompts), QString());
    QVERIFY(!shown.isEmpty());
}

void TestInsertDialogs::textDialog()
{
    whenShown<frmtxt>(this, [](frmtxt &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Insert text"));
        for (QCheckBox *box : { dialog.chkbold, dialog.chkul, dialog.chki, dialog.chkst })
            QVERIFY(!box->isChecked());
        // Typed with key events, so that Return goes through the box's own handling; the line end
        // it makes must come out as CR LF.
        QTest::keyClicks(dialog.Text1, "Hi");
        QTest::keyClick(dialog.Text1, Qt::Key_Return);
        QTest::keyClicks(dialog.Text1, "there");
        dialog.chkbold->click();
        dialog.chkst->click();
        click(dialog.Command1);
    });
    QCOMPARE(frmtxt(nullptr).Gettxtdata(), QStringLiteral("<strike><b>Hi\r\nthere</b></strike>"));
}

void TestInsertDialogs::paragraphDialog()
{
    whenShown<frmpara>(this, [](frmpara &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Paragraph"));
        QCOMPARE(dialog.Command2->text(), QStringLiteral("close"));
        // Only underline is ticked, so a wrong pairing of box and tag shows in the result.
        dialog.Text1->setPlainText("Hi");
        dialog.chkul->click();
        click(dialog.Command1);
    });
    QCOMPARE(frmpara(nullptr).Getparadata(), QStringLiteral("<u>Hi</u>"));
}

void TestInsertDialogs::preDialogPutsItsTextOnTheClipboard()
{
    // Puts a known text on the clipboard first, so that the last check fails if the dialog leaves
    // the clipboard alone.
    QApplication::clipboard()->setText("before");
    whenShown<frmpre>(this, [](frmpre &dialog) {
        QTest::keyClicks(dialog.RichTextBox1, "x");
        click(dialog.Command1);
    });
    QCOMPARE(frmpre(nullptr).Getpredata(), QStringLiteral("x"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x"));
}

void TestInsertDialogs::ruleDialog()
{
    whenShown<frmhr>(this, [](frmhr &dialog) {
        QCOMPARE(dialog.txtsize->text(), QStringLiteral("2"));
        QCOMPARE(dialog.txtwidth->text(), QStringLiteral("100"));
        expectFixedSize(dialog);
        // Clearing the starting "2" leaves "size=" without a number in the tag, while the
        // untouched width keeps its "100".
        dialog.txtsize->clear();
        dialog.Check1->click();
        click(dialog.Command1);
    });
    QCOMPARE(frmhr(nullptr).Gethrdata(), QStringLiteral("<hr size= noshade width=100%>"));
}

void TestInsertDialogs::leavingAComboKeepsWhatIsInIt()
{
    // The starting type differs from a list item only in case; Qt would give it the item's case.
    whenShown<frmhyp>(this, [](frmhyp &dialog) {
        // Emitted by hand, this stands for the user leaving the box without changing its text.
        emit dialog.cmbtype->lineEdit()->editingFinished();
        QCOMPARE(dialog.cmbtype->currentText(), QStringLiteral("http:\\\\"));
        dialog.txtlink->setText("page.htm");
        dialog.txttitle->setText("T");
        dialog.txttext->setText("Go");
        click(dialog.Command1);
    });
    QCOMPARE(
        frmhyp(m_prompts, nullptr).Gethypdata(), QStringLiteral("<a HREF=http:\\\\page.htm title=T>Go</a>"));
}

void TestInsertDialogs::hyperlinkDialog()
{
    // One answer for two clicks on Command3: the first click takes it, and the second finds none
    // and counts as cancelled.
    m_prompts.fileAnswers.enqueue("/pages/a.htm");
    whenShown<frmhyp>(this, [](frmhyp &dialog) {
        QCOMPARE(dialog.cmbtype->currentText(), QStringLiteral("http:\\\\"));
        QCOMPARE(dialog.cmbtype->count(), 4);
        QVERIFY(!dialog.Command3->isVisible());
        // Command3 is hidden for the starting type and shown after either pick. pick() also emits
        // activated(), which setCurrentIndex() alone does not do.
        pick(dialog.cmbtype, "Other");
        QVERIFY(dialog.Command3->isVisible());
        pick(dialog.cmbtype, "Ftp:\\\\");
        QVERIFY(dialog.Command3->isVisible());
        click(dialog.Command3);
        QCOMPARE(dialog.txtlink->text(), QStringLiteral("/pages/a.htm"));
        // A cancelled file dialog leaves what is typed.
        dialog.txtlink->setText("b.htm");
        click(dialog.Command3);
        QCOMPARE(dialog.txtlink->text(), QStringLiteral("b.htm"));
        dialog.txttitle->setText("T");
        dialog.txttext->setText("Go");
        click(dialog.Command1);
    });
    // The result joins the type picked last with the link typed last, so the chosen "/pages/a.htm"
    // must no longer appear.
    QCOMPARE(frmhyp(m_prompts, nullptr).Gethypdata(), QStringLiteral("<a HREF=Ftp:\\\\b.htm title=T>Go</a>"));
    QCOMPARE(m_prompts.filesAsked.size(), 2);
    // The link may be to any file, so the question carries no filter, unlike the marquee dialog's
    // image question.
    QCOMPARE(m_prompts.filesAsked.first().filter, QString());
}

void TestInsertDialogs::imageDialog()
{
    m_prompts.fileAnswers.enqueue("/img/a.gif");
    whenShown<frmimg>(this, [](frmimg &dialog) {
        QCOMPARE(dialog.cmbalign->currentText(), QStringLiteral("Left"));
        // In this dialog Command1 asks for the file and Command2 inserts. In the text dialogs
        // above, Command1 inserts and Command2 closes.
        click(dialog.Command1);
        click(dialog.Command2);
    });
    QCOMPARE(frmimg(m_prompts, nullptr).Getimgdata(),
        QStringLiteral("<img src=\"/img/a.gif\"Align=Left width=125 Height=125 ></img>"));
}

void TestInsertDialogs::marqueeDialogText()
{
    whenShown<frmMarque>(this, [](frmMarque &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Form1"));
        // Text and the first direction are the starting choices; the field for an image address is
        // hidden until optimg is chosen.
        QVERIFY(dialog.opttxt->isChecked());
        QVERIFY(dialog.Option1->isChecked());
        QVERIFY(dialog.Text1->isVisible());
        QVERIFY(!dialog.txturl->isVisible());
        dialog.Option3->click();
        // The two sets of options are apart.
        QVERIFY(dialog.opttxt->isChecked());
        dialog.Text1->setPlainText("Hello");
        click(dialog.Command1);
    });
    QString direction;
    // The typed text comes back without marquee tags, and the direction comes back through the
    // reference. It is therefore compared after the call.
    QCOMPARE(frmMarque(m_prompts, nullptr).GetMarquedata(direction), QStringLiteral("Hello"));
    QCOMPARE(direction, QStringLiteral("Up"));
}

void TestInsertDialogs::marqueeDirectionIsTheValueWhateverTheCaption_data()
{
    // An index into the list of radio buttons that the test builds, from 0 for Option1 to 3 for
    // Option4.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("direction");
    QTest::newRow("Left") << 0 << "Left";
    QTest::newRow("Right") << 1 << "Right";
    QTest::newRow("Up") << 2 << "Up";
    QTest::newRow("Down") << 3 << "Down";
}

void TestInsertDialogs::marqueeDirectionIsTheValueWhateverTheCaption()
{
    QFETCH(int, option);
    QFETCH(QString, direction);
    whenShown<frmMarque>(this, [option](frmMarque &dialog) {
        const QList<QRadioButton *> options { dialog.Option1, dialog.Option2, dialog.Option3,
            dialog.Option4 };
        // Captions as a translation gives them.
        const QStringList captions { "Links", "Rechts", "Hoch", "Runter" };
        // With the captions replaced, a direction read from a button's text would come out as
        // "Links" and not "Left".
        for (int i = 0; i < options.size(); ++i)
            options.at(i)->setText(captions.at(i));
        // Away from the choice first, so that each choice is a change.
        options.at((option + 1) % options.size())->click();
        // The step above wraps round, so choosing "Down", index 3, starts from index 0.
        options.at(option)->click();
        dialog.Text1->setPlainText("Hello");
        click(dialog.Command1);
    });
    QString chosen;
    QCOMPARE(frmMarque(m_prompts, nullptr).GetMarquedata(chosen), QStringLiteral("Hello"));
    QCOMPARE(chosen, direction);
}

void TestInsertDialogs::marqueeDialogImage()
{
    m_prompts.fileAnswers.enqueue("/img/a.gif");
    m_prompts.fileAnswers.enqueue("/img/b.jpg");
    whenShown<frmMarque>(this, [](frmMarque &dialog) {
        expectFixedSize(dialog);
        // Taken in the text view, before the switch, so that the size of the image view can be
        // held against it.
        const QSize textView = dialog.size();
        dialog.optimg->click();
        // Both views fit the one fixed size.
        expectFixedSize(dialog);
        QCOMPARE(dialog.size(), textView);
        QVERIFY(!dialog.Text1->isVisible());
        for (QWidget *control : QList<QWidget *> {
                 dialog.txturl, dialog.selimg, dialog.lblwd, dialog.txtwd, dialog.lblhg, dialog.txthg })
            QVERIFY(control->isVisible());
        // The two clicks take the queued answers in order, and the second choice replaces the
        // first, so "/img/b.jpg" is in the result.
        click(dialog.selimg);
        click(dialog.selimg);
        // Only the height is changed; the 125 in the expected width is the field's starting value.
        dialog.txthg->setText("60");
        click(dialog.Command1);
    });
    QString direction;
    QCOMPARE(frmMarque(m_prompts, nullptr).GetMarquedata(direction),
        QStringLiteral("<img src=\"/img/b.jpg\" width=125 height=60></img>"));
    QCOMPARE(direction, QStringLiteral("Left"));
    QCOMPARE(m_prompts.filesAsked.size(), 2);
    // Both questions must carry the filter in this form, a caption and its patterns parted by a
    // bar.
    for (const ScriptedPrompts::FileQuestion &question : m_prompts.filesAsked)
        QCOMPARE(question.filter, QStringLiteral("All image file,(*.jpg,*.gif)|*.jpg;*.gif"));
}

void TestInsertDialogs::marqueeDialogClosedKeepsItsDirection()
{
    whenShown<frmMarque>(this, [](frmMarque &dialog) {
        dialog.Option4->click();
        dialog.Text1->setPlainText("Hello");
        click(dialog.Command2);
    });
    // Starts with a value that differs from both the default and the choice. The dialog writes
    // "Down" even when it is closed without inserting, so a caller must go by the empty text, not
    // by an unchanged direction.
    QString direction = "Up";
    QCOMPARE(frmMarque(m_prompts, nullptr).GetMarquedata(direction), QString());
    QCOMPARE(direction, QStringLiteral("Down"));
}

void TestInsertDialogs::embedDialog()
{
    m_prompts.fileAnswers.enqueue("/sounds/a.wav");
    whenShown<frmembed>(this, [](frmembed &dialog) {
        // No type is chosen at the start, so the one in the result comes from the pick below.
        QCOMPARE(dialog.Combo1->currentText(), QString());
        click(dialog.cmdsrc);
        pick(dialog.Combo1, "audio/wav");
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmembed(m_prompts, nullptr).Getembeddata(),
        QStringLiteral("<embed src=\"/sounds/a.wav\" type=\"audio/wav\"></object>"));
}

void TestInsertDialogs::objectDialog()
{
    m_prompts.fileAnswers.enqueue("/films/a.mpg");
    whenShown<frmobject>(this, [](frmobject &dialog) {
        click(dialog.cmbselect);
        // Sets the text without picking an item: a type typed by hand must reach the tag
        // unchanged.
        dialog.cmbtype->setEditText("video/x-typed");
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmobject(m_prompts, nullptr).Getobjectdata(),
        QStringLiteral(" <object data=\"/films/a.mpg\" type=\"video/x-typed\" ></object>"));
}

void TestInsertDialogs::inputDialog()
{
    whenShown<frmsubmit>(this, [](frmsubmit &dialog) {
        QCOMPARE(dialog.cmbtype->currentText(), QString());
        QVERIFY(!dialog.lbtxt->isVisible());
        QVERIFY(!dialog.txttext->isVisible());
        // The label and its field show for "Radio" and "Checkbox" and hide for "Text", the same
        // types for which inputText() writes a label. Going through "Text" in between shows that
        // the field is hidden again and not just shown once.
        pick(dialog.cmbtype, "Radio");
        QVERIFY(dialog.lbtxt->isVisible());
        QVERIFY(dialog.txttext->isVisible());
        pick(dialog.cmbtype, "Text");
        QVERIFY(!dialog.txttext->isVisible());
        pick(dialog.cmbtype, "Checkbox");
        QVERIFY(dialog.txttext->isVisible());
        dialog.txtname->setText("n");
        dialog.txtvalue->setText("v");
        dialog.txttext->setText("Yes");
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmsubmit(m_prompts, nullptr).Getsubmitdata(),
        QStringLiteral("<input type=\"Checkbox\" name=\"n\" value=\"v\">Yes</input>"));
}

void TestInsertDialogs::inputDialogRefusesAnEmptyNameOrValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("no name") << ""
                             << "v";
    QTest::newRow("no value") << "n"
                              << "";
    QTest::newRow("neither") << ""
                             << "";
}

void TestInsertDialogs::inputDialogRefusesAnEmptyNameOrValue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    ScriptedPrompts prompts;
    whenShown<frmsubmit>(this, [&](frmsubmit &dialog) {
        dialog.txtname->setText(name);
        dialog.txtvalue->setText(value);
        // The refusal must leave the dialog open with a single message, even when both fields are
        // empty. As inserting does not end it, the cancel button has to, and the result is then
        // empty.
        click(dialog.cmdinsert);
        QVERIFY(dialog.isVisible());
        expectMessage(prompts, "Either Name or Value is Empty");
        click(dialog.cmdcancel);
    });
    QCOMPARE(frmsubmit(prompts, nullptr).Getsubmitdata(), QString());
}

void TestInsertDialogs::listDialog()
{
    whenShown<frmlist>(this, [](frmlist &dialog) {
        QVERIFY(dialog.optlist->isChecked());
        // Each insertion empties the entry field, ready for the next item.
        for (const char *item : { "One", "Two", "Three" }) {
            dialog.txtitem->setText(item);
            click(dialog.cmdins);
            QCOMPARE(dialog.txtitem->text(), QString());
        }
        // With none selected, Delete removes nothing.
        click(dialog.cmddelete);
        QCOMPARE(dialog.listitem->count(), 3);
        // Row 1 is "Two", so "One" and "Three" remain, in the order they were added.
        dialog.listitem->setCurrentRow(1);
        click(dialog.cmddelete);
        QCOMPARE(dialog.listitem->count(), 2);
        dialog.txtname->setText("s");
        dialog.txtsize->setText("2");
        click(dialog.cmdfinalinsert);
    });
    QCOMPARE(frmlist(m_prompts, nullptr).Getlistdata(),
        QStringLiteral(
            "<select Name=\"s\" size=\"2\" multiple>\r\n<option>One\r\n<option>Three\r\n</select>"));
    // Covers the Delete without a selection as well: on a list that has items it passes in
    // silence, while listDialogMessages() shows the message for an empty one.
    QVERIFY(m_prompts.messagesAsked.isEmpty());
}

void TestInsertDialogs::listDialogMessages()
{
    ScriptedPrompts prompts;
    whenShown<frmlist>(this, [&](frmlist &dialog) {
        click(dialog.cmdins);
        expectMessage(prompts, "Enter some Text");
        // expectMessage() wants exactly one message, so each is cleared before the next step.
        prompts.messagesAsked.clear();
        click(dialog.cmddelete);
        expectMessage(prompts, "no item present");
        prompts.messagesAsked.clear();
        click(dialog.cmdfinalinsert);
        expectMessage(prompts, "List is empty");
        // Refusing to insert an empty list must not close the dialog, or the steps below would
        // work on a closed one.
        QVERIFY(dialog.isVisible());
        prompts.messagesAsked.clear();
        dialog.txtitem->setText("One");
        click(dialog.cmdins);
        click(dialog.cmdclear);
        QCOMPARE(dialog.listitem->count(), 0);
        dialog.txtitem->setText("Two");
        click(dialog.cmdins);
        // Switching to a combo makes the size irrelevant: the "9" typed next appears nowhere in
        // the result, nor does "multiple". The name is left empty, which this dialog accepts,
        // unlike the input dialog.
        dialog.optcmb->click();
        dialog.txtsize->setText("9");
        click(dialog.cmdfinalinsert);
    });
    QCOMPARE(frmlist(prompts, nullptr).Getlistdata(),
        QStringLiteral("<select Name=\"\">\r\n<option>Two\r\n</select>"));
    QVERIFY(prompts.messagesAsked.isEmpty());
}

void TestInsertDialogs::textAreaDialog()
{
    whenShown<frmtxtarea>(this, [](frmtxtarea &dialog) {
        dialog.txtname->setText("t");
        // The box holds a plain newline between the lines, and the inserted text must have CR LF
        // there.
        dialog.txttext->setPlainText("a\nb");
        dialog.txtrow->setText("4");
        dialog.txtcol->setText("20");
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmtxtarea(nullptr).Gettxtareadata(),
        QStringLiteral("<Textarea Name=\"t\" rows=\"4\" cols=\"20\">\r\na\r\nb\r\n</textarea>"));
}

void TestInsertDialogs::fieldSetDialog()
{
    whenShown<frmfieldset>(this, [](frmfieldset &dialog) {
        QVERIFY(dialog.optright->isChecked());
        // Choosing left must also clear right, because the legend can have one alignment only.
        dialog.optleft->click();
        QVERIFY(!dialog.optright->isChecked());
        dialog.txtlegend->setText("Who");
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmfieldset(nullptr).Getfieldsetdata(),
        QStringLiteral("<Fieldset>\r\n<legend Align=\"left\">Who</legend>"));
}

void TestInsertDialogs::tableDialog()
{
    whenShown<frmtable>(this, [](frmtable &dialog) {
        QCOMPARE(dialog.txtborder->text(), QString());
        // The number boxes are filled by their scroll bars alone: VScroll1 sets the border,
        // VScroll2 the rows and VScroll3 the columns.
        QVERIFY(dialog.txtrow->isReadOnly());
        QCOMPARE(dialog.VScroll2->maximum(), 100);
        QCOMPARE(dialog.VScroll1->maximum(), 10);
        pick(dialog.Combo1, "Center");
        // The bar starts at 1, and setValue(1) on its own would change nothing and leave the box
        // empty. Going to 2 and back makes it report the 1.
        dialog.VScroll1->setValue(2);
        dialog.VScroll1->setValue(1);
        // A single step from the starting 1 gives the 2 rows checked below.
        dialog.VScroll2->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        dialog.VScroll3->setValue(3);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("2"));
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmtable(nullptr).Gettabledata(),
        QStringLiteral(
            "<Table align=\"Center\" border=\"1\">\r\n<tr>\r\n<th></th>\r\n<th></th>\r\n<th></th>\r\n"
            "</tr>\r\n<tr>\r\n<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n</Table>"));
}

void TestInsertDialogs::tableDialogFromTheKeyboard()
{
    whenShown<frmtable>(this, [](frmtable &dialog) {
        // Focus and Tab work only in the active window, so the keys must wait until the system has
        // made it so.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.Combo1->setFocus();
        // A one-line box holds 32767 characters by default; this one must have had that limit
        // raised.
        QCOMPARE(dialog.Combo1->lineEdit()->maxLength(), std::numeric_limits<int>::max());
        // Tab reaches each bar in turn; the key that lowers a bar at its end still fills the box with its
        // number, so a one-row table is one key a box.
        for (QScrollBar *bar : { dialog.VScroll1, dialog.VScroll2, dialog.VScroll3 }) {
            // Sent to whichever widget has the focus, as a real key would be, so the test follows
            // the actual Tab order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), bar);
            // The bar is already at 1, so its value does not change, and yet the key has to write
            // "1" into the box.
            QTest::keyClick(bar, Qt::Key_Down);
        }
        QCOMPARE(dialog.txtcol->text(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.cmdinsert);
        // A click on a box gives the focus to its bar.
        QTest::mouseClick(dialog.txtrow, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), dialog.VScroll2);
        // The keys in turn: Up goes from 1 to 2, Page Up adds 10 and gives 12, End goes to the
        // greatest value, 100, Page Down takes 10 off and gives 90, and Home returns to 1.
        QTest::keyClick(dialog.VScroll2, Qt::Key_Up);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("2"));
        QTest::keyClick(dialog.VScroll2, Qt::Key_PageUp);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("12"));
        QTest::keyClick(dialog.VScroll2, Qt::Key_End);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("100"));
        QTest::keyClick(dialog.VScroll2, Qt::Key_PageDown);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("90"));
        QTest::keyClick(dialog.VScroll2, Qt::Key_Home);
        QCOMPARE(dialog.txtrow->text(), QStringLiteral("1"));
        // Return inserts although the focus is on a bar and not on the insert button. Each number
        // is 1 by now, which gives a table with a single header cell.
        QTest::keyClick(dialog.VScroll2, Qt::Key_Return);
    });
    QCOMPARE(frmtable(nullptr).Gettabledata(),
        QStringLiteral("<Table align=\"\" border=\"1\">\r\n<tr>\r\n<th></th>\r\n</tr>\r\n</Table>"));
}

void TestInsertDialogs::tableScrollBarsMoveAsTheirArrowsPoint_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");
    // The arrows raise and lower the number as they point: from 1 the top one gives 2, and from 5
    // the bottom one gives 4. At either end, 1 or 10, the value stays but the box must still show
    // it.
    QTest::newRow("the top arrow raises") << true << 1 << "2";
    QTest::newRow("the bottom arrow lowers") << false << 5 << "4";
    QTest::newRow("the bottom arrow at the end shows the end") << false << 1 << "1";
    QTest::newRow("the top arrow at the end shows the end") << true << 10 << "10";
}

void TestInsertDialogs::tableScrollBarsMoveAsTheirArrowsPoint()
{
    QFETCH(bool, top);
    QFETCH(int, start);
    QFETCH(QString, shown);
    // Shown without its modal loop, the dialog can be worked directly here, with no need for
    // whenShown().
    frmtable dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar *bar = dialog.VScroll1;
    {
        // Moved by the program, the bar does not count as used when it comes back.
        const QSignalBlocker quiet(bar);
        bar->setValue(start);
    }
    // Aims at the middle of the bar's width and a few pixels in from its upper or lower edge,
    // inside the arrow there. For a bar 60 high, the bottom arrow is hit at 57.
    const QPoint arrow(bar->width() / 2, top ? 2 : bar->height() - 3);
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow);
    QCOMPARE(dialog.txtborder->text(), shown);
}

void TestInsertDialogs::frameRowsDialog()
{
    ScriptedPrompts prompts;
    whenShown<frmframerow>(this, [&](frmframerow &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Frame Rows"));
        // Adding needs a text and deleting needs an item; each message is checked and cleared
        // before the next step.
        click(dialog.cmdadd);
        expectMessage(prompts, "Enter some text");
        prompts.messagesAsked.clear();
        click(dialog.cmddelete);
        expectMessage(prompts, "List is empty");
        prompts.messagesAsked.clear();
        pick(dialog.Combo1, "25%");
        click(dialog.cmdadd);
        // Adds the same division again: the combo keeps its text after an addition, unlike the
        // entry field of the list dialog, and equal items are allowed.
        click(dialog.cmdadd);
        QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("25%"));
        pick(dialog.Combo1, "75%");
        click(dialog.cmdadd);
        // The list holds 25%, 25%, 75% here; deleting the first leaves the 25%,75% of the result.
        dialog.lstrow->setCurrentRow(0);
        click(dialog.cmddelete);
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmframerow(prompts, nullptr).Getframerowdata(),
        QStringLiteral("<FRAMESET ROWS=\"25%,75%\">\r\n</FRAMESET>"));
    QVERIFY(prompts.messagesAsked.isEmpty());
}

void TestInsertDialogs::frameColumnsDialog()
{
    whenShown<frmframecol>(this, [](frmframecol &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Frameset Col"));
        // Neither text is picked from the list, which shows that typed divisions are taken as they
        // are.
        dialog.Combo1->setEditText("120");
        click(dialog.cmdadd);
        dialog.Combo1->setEditText("*");
        click(dialog.cmdadd);
        click(dialog.cmdinsert);
    });
    QCOMPARE(frmframecol(m_prompts, nullptr).Getframecoldata(),
        QStringLiteral("<FRAMESET COLS=\"120,*\">\r\n</FRAMESET>"));
}

void TestInsertDialogs::frameSourceDialog()
{
    m_prompts.fileAnswers.enqueue("/pages/left.htm");
    whenShown<frmframesrc>(this, [](frmframesrc &dialog) {
        // The button takes the queued file name, which must come back inside the frame tag.
        click(dialog.cmdsrc);
        click(dialog.cmdinsert);
    });
    QCOMPARE(
        frmframesrc(m_prompts, nullptr).Getframesrcdata(), QStringLiteral("<FRAME SRC=\"/pages/left.htm\">"));
}

void TestInsertDialogs::listDialogsStartInTheirTextBox_data()
{
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("textBox");
    // The numbers are positions in everyDialog(), and the names are object names in that dialog.
    QTest::newRow("list") << 10 << "txtitem";
    QTest::newRow("frame rows") << 14 << "Combo1";
    QTest::newRow("frame columns") << 15 << "Combo1";
}

void TestInsertDialogs::listDialogsStartInTheirTextBox()
{
    QFETCH(int, dialog);
    QFETCH(QString, textBox);
    whenShown<QDialog>(this, [&](QDialog &window) {
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *box = window.findChild<QWidget *>(textBox);
        QVERIFY(box);
        QWidget *focus = QApplication::focusWidget();
        // In an editable combo the focus may be on the line edit inside it, so a child of the
        // named box is accepted too.
        QVERIFY(focus == box || box->isAncestorOf(focus));
        // What is typed goes into the box, and Enter adds it to the list.
        QTest::keyClicks(focus, "40%");
        // Enter must add the text and keep the dialog open; the list is read straight afterwards.
        QTest::keyClick(focus, Qt::Key_Return);
        auto *list = window.findChild<QListWidget *>();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("40%"));
        QVERIFY(m_prompts.messagesAsked.isEmpty());
    });
    // Nothing in the work above ends the dialog, so whenShown() closes it, and without an
    // insertion the result is empty despite the item in the list.
    QCOMPARE(everyDialog().at(dialog).open(m_prompts), QString());
}

void TestInsertDialogs::dialogsCentredOnTheFramesScreen_data()
{
    QTest::addColumn<std::function<void(QWidget *)>>("open");
    QTest::addColumn<bool>("centred");
    // Puts the function last, so that each row below reads as a name, an expectation and a call.
    const auto row = [](const char *name, bool centred, const std::function<void(QWidget *)> &open) {
        QTest::newRow(name) << open << centred;
    };
    // Static because the lambdas are kept in the table and run after this function has returned; a
    // static object can also be used in them without a capture.
    static ScriptedPrompts prompts;
    row("text", true, [](QWidget *parent) { frmtxt(parent).Gettxtdata(); });
    row("paragraph", true, [](QWidget *parent) { frmpara(parent).Getparadata(); });
    row("pre", true, [](QWidget *parent) { frmpre(parent).Getpredata(); });
    row("rule", true, [](QWidget *parent) { frmhr(parent).Gethrdata(); });
    row("hyperlink", true, [](QWidget *parent) { frmhyp(prompts, parent).Gethypdata(); });
    row("image", true, [](QWidget *parent) { frmimg(prompts, parent).Getimgdata(); });
    row("marquee", true, [](QWidget *parent) {
        QString direction;
        frmMarque(prompts, parent).GetMarquedata(direction);
    });
    row("input", true, [](QWidget *parent) { frmsubmit(prompts, parent).Getsubmitdata(); });
    row("list", true, [](QWidget *parent) { frmlist(prompts, parent).Getlistdata(); });
    row("text area", true, [](QWidget *parent) { frmtxtarea(parent).Gettxtareadata(); });
    // The last two rows expect no centring on the screen: these dialogs should appear over the
    // middle of their parent.
    row("table, placed by the platform", false, [](QWidget *parent) { frmtable(parent).Gettabledata(); });
    row("embed, placed by the platform", false,
        [](QWidget *parent) { frmembed(prompts, parent).Getembeddata(); });
}

void TestInsertDialogs::dialogsCentredOnTheFramesScreen()
{
    QFETCH(std::function<void(QWidget *)>, open);
    QFETCH(bool, centred);
    // A frame in a corner of its screen, so that its middle is not the screen's.
    QWidget frame;
    // The middle of this rectangle is at 159,119, far from the middle of an ordinary screen, so
    // the two expected places cannot be confused.
    frame.setGeometry(QRect(QPoint(10, 20), QSize(300, 200)));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // The available area leaves out panels and docks, so its middle can differ from that of the
    // whole screen.
    const QPoint screenMiddle = frame.screen()->availableGeometry().center();
    QPoint middle;
    // Only notes the place. The dialog is still open afterwards, and whenShown() closes it, which
    // lets the call below return.
    whenShown<QDialog>(this, [&](QDialog &dialog) { middle = dialog.frameGeometry().center(); });
    open(&frame);
    const QPoint expected = centred ? screenMiddle : frame.frameGeometry().center();
    // Allows two pixels in all, since halving odd sizes can shift a middle by one in each
    // direction.
    QVERIFY2((middle - expected).manhattanLength() <= 2,
        qPrintable(QStringLiteral("at %1,%2").arg(middle.x()).arg(middle.y())));
}

void TestInsertDialogs::fontPromptStartsAtTheFamilyShown()
{
    // The editor's font by the name the settings give it, which the system may show in another family.
    const QFont asked(QStringLiteral("Courier New"), 9);
    QString started;
    whenShown<QFontDialog>(this, [&](QFontDialog &dialog) {
        // The family is read while the dialog is open, before the refusal ends it.
        started = dialog.currentFont().family();
        dialog.reject();
    });
    QtPrompts prompts;
    // A refused dialog gives no font at all, not the one it started with.
    QCOMPARE(prompts.chooseFont(nullptr, asked), std::nullopt);
    // QFontInfo names the family the system really uses for the request, so the check holds
    // whether or not "Courier New" is installed.
    QCOMPARE(started, QFontInfo(asked).family());
}

void TestInsertDialogs::inputBoxTakesAnyLength()
{
    // Longer than the 32767 characters a QLineEdit takes by default, so an unchanged limit would
    // cut the answer short.
    const QString longAnswer(40000, u'7');
    whenShown<QInputDialog>(this, [&](QInputDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tagwright"));
        QCOMPARE(dialog.labelText(), QStringLiteral("Enter height"));
        auto *field = dialog.findChild<QLineEdit *>();
        QVERIFY(field);
        field->setText(longAnswer);
        dialog.accept();
    });
    QtPrompts prompts;
    QCOMPARE(prompts.inputBox(nullptr, "Enter height", "Tagwright", QString()), longAnswer);
    whenShown<QInputDialog>(this, [](QInputDialog &dialog) { dialog.reject(); });
    // Cancelling gives an empty text, not the "1" offered at the start, which lets
    // promptedNumber() treat it as no number.
    QCOMPARE(prompts.inputBox(nullptr, "Enter height", "Tagwright", QString("1")), QString());
}

void TestInsertDialogs::longFieldsAreKeptWhole()
{
    // A link pasted whole, longer than a one-line box holds by default, and a type typed into the combo.
    const QString link(40000, u'a');
    // 33001 characters with the colon, again beyond the default limit. The colon is last, so a
    // type that was cut would lose it.
    const QString type = QString(33000, u'b') + u':';
    whenShown<frmhyp>(this, [&](frmhyp &dialog) {
        dialog.txtlink->setText(link);
        dialog.cmbtype->setEditText(type);
        click(dialog.Command1);
    });
    // Link and type are compared whole, so a limit on either of the two boxes fails the test.
    QCOMPARE(frmhyp(m_prompts, nullptr).Gethypdata(), "<a HREF=" + type + link + " title=></a>");
}

void TestInsertDialogs::fileDialogsMapNamesThroughTheMappingGiven_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("open") << false << true;
    QTest::newRow("save") << true << true;
    QTest::newRow("open, cancelled") << false << false;
}

void TestInsertDialogs::fileDialogsMapNamesThroughTheMappingGiven()
{
    QFETCH(bool, save);
    QFETCH(bool, chosen);
    QTemporaryDir folder;
    const QString start = folder.filePath("start.htm");
    const QString picked = folder.filePath("picked.htm");
    // The file has to exist, because a dialog that opens files accepts only one that is there.
    QFile file(picked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A mapping that marks what went through it, as the file layer's maps names by their bytes.
    QStringList pathsMapped;
    QList<QUrl> urlsMapped;
    // Both functions hold references to the two lists, which are declared first and so outlive the
    // prompts.
    QtPrompts prompts(FileUrlMapping { [&](const QString &path) {
                                          pathsMapped << path;
                                          return QUrl::fromLocalFile(path);
                                      },
        [&](const QUrl &url) {
            urlsMapped << url;
            return url.toLocalFile() + QStringLiteral(".mapped");
        } });
    whenShown<QFileDialog>(this, [&](QFileDialog &dialog) {
        if (!chosen) {
            dialog.reject();
            return;
        }
        dialog.selectFile(picked);
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog &>(dialog).accept();
    });
    const QString answer = save ? prompts.saveFileName(nullptr, start, "Pages|*.htm")
                                : prompts.openFileName(nullptr, start, "Pages|*.htm");
    // The start path is mapped once, on the way in, and so also when the dialog is cancelled.
    QCOMPARE(pathsMapped, QStringList { start });
    // Only a chosen file is mapped back; cancelling must not call the second function.
    QCOMPARE(urlsMapped, chosen ? QList<QUrl> { QUrl::fromLocalFile(picked) } : QList<QUrl>());
    // The added ending shows that the answer is what the mapping returned and not the dialog's own
    // path.
    QCOMPARE(answer, chosen ? picked + QStringLiteral(".mapped") : QString());
}

// The dialogs are widgets, so unlike the builders' tests these need a full QApplication.
QTEST_MAIN(TestInsertDialogs)
#include "tst_insertdialogs.moc"
