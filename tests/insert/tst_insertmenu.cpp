/*
 * Opens a short page in a frame, triggers items of its Insert submenu by object name, and compares
 * the editor's text, caret, selection and saved flag with what the item should leave. Each test
 * builds a MenuBed of its own, so no page or window carries over to the next row. Some items
 * insert a fixed text, some open a dialog that is filled from the list in dialogItems(), and some
 * ask through prompts answered from queues. The answer has to be set up before the item is
 * triggered, because the item asks while trigger() is still running.
 */
#include "dialogtesting.h"
#include "frametestbed.h"
#include "frmembed.h"
#include "frmfieldset.h"
#include "frmframecol.h"
#include "frmframerow.h"
#include "frmframesrc.h"
#include "frmhr.h"
#include "frmhyp.h"
#include "frmimg.h"
#include "frmlist.h"
#include "frmmain.h"
#include "frmmarque.h"
#include "frmmdi.h"
#include "frmobject.h"
#include "frmpara.h"
#include "frmpre.h"
#include "frmsubmit.h"
#include "frmtable.h"
#include "frmtxt.h"
#include "frmtxtarea.h"
#include "insertmenu.h"
#include "richtextbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Ten characters: "abc" stands at 3 to 5 and the closing tag takes the last four. The offsets 3
// and 6 and the length 4 in the tests below are counted in this text, so they change with it.
const QString Page = QStringLiteral("<p>abc</p>");

// A page in a shown frame with its Insert submenu filled.
struct MenuBed {
    MenuBed()
    {
        window = bed.openPage(Page);
        insertMenu = window->popupMenu()->findChild<QMenu *>(QStringLiteral("mnuInsert"));
    }

    RichTextBox &editor() const { return *window->editor(); }

    // A length of 0 leaves a bare caret at start; any other length selects text, which the next
    // insertion replaces.
    void select(int start, int length) const
    {
        editor().setSelStart(start);
        editor().setSelLength(length);
    }

    // Finds the item in whatever submenu it sits, since findChild searches recursively. The search
    // is for a QAction because a submenu bears the same object name as the action that opens it.
    // QVERIFY2 returns from this function alone: a name that is not found fails the test, but the
    // caller's next lines still run.
    void trigger(const QString &name) const
    {
        QAction *action = insertMenu->findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        // For an item that asks something, this returns only when the dialog or prompt is over, so
        // a caller can check the page on its next line.
        action->trigger();
    }

    // The page with text where [start, start + length) was, as the editor holds it: one character a line
    // break.
    static QString pageWith(const QString &text, int start, int length)
    {
        // The line breaks are changed in the inserted text before it is spliced in, so start and
        // length remain offsets into Page. A copy of Page is used because replace() works in
        // place.
        return QString(Page).replace(
            start, length, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // Asks for a range of one character, so the first run is the one that character belongs to. If
    // the range has no runs, value(0) gives a default run instead of failing.
    quint32 colorAt(int position) const
    {
        return editor().richTextRange(position, position + 1).runs.value(0).color;
    }

    FrameTestBed bed;
    // Plain pointers, which are not cleared when the window is destroyed. After that neither they
    // nor editor() and trigger() may be used, so the test that closes the window watches it
    // through a QPointer.
    frmMain *window = nullptr;
    QMenu *insertMenu = nullptr;
};

// Where an insertion goes: at the caret, or over "abc".
const QList<QPair<const char *, QPair<int, int>>> Places { { "caret", { 3, 0 } }, { "selection", { 3, 3 } } };

// One item that asks through a dialog: its object name, the steps that fill and confirm the
// dialog, and the text that then goes into the page, written with CRLF line breaks.
struct DialogItem {
    const char *item;
    // Takes the base QDialog so that entries for different dialogs fit in one list. Its last step
    // has to end the dialog, or trigger() would not return.
    std::function<void(QDialog &)> fill;
    QString inserted;
};

// Built on the first call and kept until the program ends, so references to its entries stay valid
// and a test row needs to carry only an index. Several tests share the list: the dialogs are
// filled, rejected, and filled after their window has gone. One new entry here is therefore
// covered in all these ways.
const QList<DialogItem> &dialogItems()
{
    // filling wraps a function written for one dialog class into the function on QDialog that the
    // list stores.
    static const QList<DialogItem> items {
        { "mnutxt", filling<frmtxt>([](frmtxt &d) {
             d.Text1->setPlainText("Hi");
             d.chki->click();
             click(d.Command1);
         }),
            "<i>Hi</i>" },
        { "mnupara", filling<frmpara>([](frmpara &d) {
             d.Text1->setPlainText("Hi");
             d.chkul->click();
             click(d.Command1);
         }),
            "<p><u>Hi</u></p>" },
        { "mnupre", filling<frmpre>([](frmpre &d) {
             d.RichTextBox1->setPlainText("x");
             click(d.Command1);
         }),
            "<pre>x</pre>" },
        { "mnuhr", filling<frmhr>([](frmhr &d) { click(d.Command1); }), "<hr size=2 width=100%>" },
        { "mnuhyp", filling<frmhyp>([](frmhyp &d) {
             d.txtlink->setText("page.htm");
             d.txttitle->setText("T");
             d.txttext->setText("Go");
             click(d.Command1);
         }),
            "<a HREF=http:\\\\page.htm title=T>Go</a>" },
        { "mnuimg", filling<frmimg>([](frmimg &d) {
             // Only the address is given. The alignment and the two sizes of 125 in the expected
             // text come from what the dialog holds when it opens.
             d.txturl->setText("a.gif");
             click(d.Command2);
         }),
            "<img src=\"a.gif\"Align=Left width=125 Height=125 ></img>" },
        { "mnumarque", filling<frmMarque>([](frmMarque &d) {
             d.Option3->click();
             d.Text1->setPlainText("Hello");
             click(d.Command1);
         }),
            "<marquee direction=Up>Hello</marquee>" },
        { "mnuembed", filling<frmembed>([](frmembed &d) {
             d.txtsrc->setText("a.mp3");
             // setEditText() puts the text in the edit field of the combo box, so it need not be
             // one of the listed choices.
             d.Combo1->setEditText("audio/mp3");
             click(d.cmdinsert);
         }),
            "<embed src=\"a.mp3\" type=\"audio/mp3\"></object>" },
        { "mnuobject", filling<frmobject>([](frmobject &d) {
             d.txtdata->setText("a.mpg");
             d.cmbtype->setEditText("video/mpeg");
             click(d.cmdinsert);
         }),
            " <object data=\"a.mpg\" type=\"video/mpeg\" ></object>" },
        { "mnuinput", filling<frmsubmit>([](frmsubmit &d) {
             d.cmbtype->setEditText("Text");
             d.txtname->setText("n");
             d.txtvalue->setText("v");
             click(d.cmdinsert);
         }),
            "<input type=\"Text\" name=\"n\" value=\"v\">" },
        { "mnuselect", filling<frmlist>([](frmlist &d) {
             d.optcmb->click();
             d.txtname->setText("s");
             d.txtitem->setText("One");
             // Two clicks are needed: cmdins takes the typed item into the list, and
             // cmdfinalinsert writes the whole element with its options and ends the dialog.
             click(d.cmdins);
             click(d.cmdfinalinsert);
         }),
            "<select Name=\"s\">\r\n<option>One\r\n</select>" },
        { "mnutxtarea", filling<frmtxtarea>([](frmtxtarea &d) {
             // The numbers of rows and columns are left blank, and the expected tag keeps both
             // attributes with empty values.
             d.txtname->setText("t");
             click(d.cmdinsert);
         }),
            "<Textarea Name=\"t\" rows=\"\" cols=\"\">\r\n\r\n</textarea>" },
        { "mnufieldset", filling<frmfieldset>([](frmfieldset &d) {
             d.txtlegend->setText("L");
             click(d.cmdinsert);
         }),
            "<Fieldset>\r\n<legend Align=\"right\">L</legend>" },
        { "mnutable", filling<frmtable>([](frmtable &d) {
             // Two rows of three columns. The row count includes the heading: the first row comes
             // out as three th cells and the second as three td cells.
             d.VScroll2->setValue(2);
             d.VScroll3->setValue(3);
             click(d.cmdinsert);
         }),
            "<Table align=\"\" "
            "border=\"\">\r\n<tr>\r\n<th></th>\r\n<th></th>\r\n<th></th>\r\n</tr>\r\n<tr>\r\n"
            "<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n</Table>" },
        { "mnuframerow", filling<frmframerow>([](frmframerow &d) {
             // Each cmdadd takes the text of the combo box as one more size, and cmdinsert joins
             // the sizes with commas in the order they were added: 25% and then 75% gives
             // "25%,75%".
             d.Combo1->setEditText("25%");
             click(d.cmdadd);
             d.Combo1->setEditText("75%");
             click(d.cmdadd);
             click(d.cmdinsert);
         }),
            "<FRAMESET ROWS=\"25%,75%\">\r\n</FRAMESET>" },
        { "mnuframecol", filling<frmframecol>([](frmframecol &d) {
             d.Combo1->setEditText("50%");
             // The text stays in the combo box after cmdadd, so a second click without typing
             // again adds another 50% and gives "50%,50%".
             click(d.cmdadd);
             click(d.cmdadd);
             click(d.cmdinsert);
         }),
            "<FRAMESET COLS=\"50%,50%\">\r\n</FRAMESET>" },
        { "mnuframesrc", filling<frmframesrc>([](frmframesrc &d) {
             d.txtsrc->setText("left.htm");
             click(d.cmdinsert);
         }),
            "<FRAME SRC=\"left.htm\">" },
    };
    return items;
}

} // namespace

// Qt Test runs the private slots in the order declared and takes the rows of a test from the slot
// of the same name with _data added, so a test and its data slot have to be renamed together.
class TestInsertMenu : public QObject {
    Q_OBJECT

private slots:
    void everyItemInMenuOrder();
    void fixedItemsInsertTheirText_data();
    void fixedItemsInsertTheirText();
    void dialogItemsInsertTheirText_data();
    void dialogItemsInsertTheirText();
    void cancelledDialogsInsertNothing_data();
    void cancelledDialogsInsertNothing();
    void numberItems_data();
    void numberItems();
    void commentItem_data();
    void commentItem();
    void bgcolorKeepsTheColourLastChosen();
    void fontNameSetsTheSelectionsFont();
    void anInsertionIsColouredAndUndoneInOneStep();
    void aWindowClosedWhileAskingIsLeftAlone_data();
    void aWindowClosedWhileAskingIsLeftAlone();
};

// Walks the submenu depth first and writes an item as its text, a bar and its object name, with "-
// " in front for each level down. The lists are compared as a whole, so an item that is added,
// moved, renamed or lost fails here, and a new item needs its line in expected.
void TestInsertMenu::everyItemInMenuOrder()
{
    MenuBed bed;
    QStringList items;
    // A std::function and not auto, because the lambda calls itself by name and the type has to be
    // known before its body is compiled.
    const std::function<void(QMenu *, const QString &)> list = [&](QMenu *menu, const QString &indent) {
        for (QAction *action : menu->actions()) {
            items << indent + action->text() + u'|' + action->objectName();
            if (action->menu()) {
                // On a mismatch QCOMPARE returns from this call of the lambda only. The rest of
                // that menu is then missing from items.
                QCOMPARE(action->menu()->objectName(), action->objectName());
                list(action->menu(), indent + QStringLiteral("- "));
            }
        }
    };
    list(bed.insertMenu, QString());
    const QStringList expected {
        "Text|mnutxt1",
        "- Text|mnutxt",
        "- Bold Start|mnuboldstart",
        "- Bold Close|mnuboldclose",
        "- Italic Start|mnuitalicstart",
        "- Italic Close|mnuitalicclose",
        "- UnderLine Start|mnuunderstart",
        "- UnderLine Close|mnuunderclose",
        "- Strike Start|mnustrike",
        "- Strike Close|mnustrikeclose",
        "Script|mnuscript",
        "- Ip Script|mnuipscript",
        "Multimedia|mnumulti",
        "- Object|mnuobject",
        "- Embed|mnuembed",
        "- Marque|mnumarque",
        "- Image|mnuimg",
        "Symbol|mnusymbol",
        "- Bullet|mnubull",
        "- TradeMark|mnutrade",
        "- Summation|mnusum",
        "- Square root|mnuroot",
        "- Greek Alpha|mnualpha",
        "- Greek Delta|mnudelta",
        "Size|mnusize1",
        "- Height|mnuheight",
        "- Width|mnuwidth",
        "- Size|mnusize",
        "Works|mnuworks",
        "- Text Area|mnutxtarea",
        "- Field Set|mnufieldset",
        "- Table|mnutable",
        "- Address|mnuaddress",
        "Special Input|Mnuspecial",
        "- Input|mnuinput",
        "- Select|mnuselect",
        "- Hyper Link|mnuhyp",
        "Frame|mnuframe",
        "- Frameset Row|mnuframerow",
        "- Frameset Col|mnuframecol",
        "- Frame Source|mnuframesrc",
        "Comment|mnucomment",
        "Paragraph|mnupara",
        "Break|mnubr",
        "Head Line|mnuhr",
        "Bgcolor|mnubgcolor",
        "Center|mnucenter",
        "Big|mnubig",
        "Small|mnusmall",
        "Font|mnufont",
        "Font Name|mnufontname",
        "Pre|mnupre",
    };
    QCOMPARE(items, expected);
}

// Crosses 21 items that insert a constant text with the two Places, which gives 42 rows with names
// like "mnubr, caret".
void TestInsertMenu::fixedItemsInsertTheirText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QList<QPair<const char *, QString>> items {
        { "mnuboldstart", "<b>" },
        { "mnuboldclose", "</b>" },
        { "mnuitalicstart", "<i>" },
        { "mnuitalicclose", "</i>" },
        { "mnuunderstart", "<u>" },
        { "mnuunderclose", "</u>" },
        { "mnustrike", "<strike>" },
        { "mnustrikeclose", "</strike>" },
        { "mnubull", "&bull;" },
        { "mnutrade", "&trade;" },
        { "mnusum", "&sum;" },
        { "mnuroot", "&radic;" },
        { "mnualpha", "&alpha;" },
        { "mnudelta", "&delta;" },
        { "mnuaddress", "<address></address>" },
        { "mnubr", "<br>" },
        { "mnucenter", "<center></center>" },
        { "mnubig", "<big></big>" },
        { "mnusmall", "<small></small>" },
        { "mnufont", "<font></font>" },
        { "mnuipscript",
            "<script language=javascript>\r\nmyaddress=java.net.inetaddress.getlocalhost();\r\n"
            "myaddress2=java.net.inetaddress.getlocalhost();\r\nhost=myaddress.gethostname();\r\n"
            "ip=myaddress2.gethostaddress();\r\ndocument.write(your hostname is: +host);\r\n"
            "document.write(<br>your ip address is: +ip);\r\n</script>" },
    };
    // Qt Test stores a const char * streamed into a row as a QString, so item fits the column
    // declared with that type.
    for (const auto &[item, inserted] : items) {
        for (const auto &[place, range] : Places)
            QTest::addRow("%s, %s", item, place) << item << inserted << range.first << range.second;
    }
}

// Besides the text, checks that the caret ends up right behind the insertion with nothing
// selected, and that the page no longer counts as saved.
void TestInsertMenu::fixedItemsInsertTheirText()
{
    QFETCH(QString, item);
    QFETCH(QString, inserted);
    QFETCH(int, start);
    QFETCH(int, length);
    MenuBed bed;
    bed.select(start, length);
    bed.trigger(item);
    const QString expected = MenuBed::pageWith(inserted, start, length);
    QCOMPARE(bed.editor().Text(), expected);
    // Counted from the end, because the text behind the replaced range keeps its length. With a br
    // tag over "abc" the page has 11 characters, 4 of them behind the range, so the caret is at 7:
    // the start 3 plus the 4 inserted.
    QCOMPARE(bed.editor().SelStart(), expected.size() - (Page.size() - start - length));
    QCOMPARE(bed.editor().SelLength(), 0);
    QCOMPARE(bed.window->Saved(), false);
}

// An index is enough, as dialogItems() gives the same list here and in the test. The 17 dialogs at
// two places make 34 rows.
void TestInsertMenu::dialogItemsInsertTheirText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    for (int i = 0; i < dialogItems().size(); ++i) {
        for (const auto &[place, range] : Places)
            QTest::addRow("%s, %s", dialogItems().at(i).item, place) << i << range.first << range.second;
    }
}

void TestInsertMenu::dialogItemsInsertTheirText()
{
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, length);
    const DialogItem &item = dialogItems().at(index);
    MenuBed bed;
    bed.select(start, length);
    QWidget *owner = nullptr;
    // Armed before trigger(), which does not return while the dialog is open. If the dialog never
    // came up, owner would still be null and the last comparison would fail.
    whenShown<QDialog>(this, [&](QDialog &dialog) {
        owner = dialog.parentWidget();
        item.fill(dialog);
    });
    bed.trigger(item.item);
    QCOMPARE(bed.editor().Text(), MenuBed::pageWith(item.inserted, start, length));
    // The dialog is a child of the main frame and not of the page's window, so the end of that
    // window does not take an open dialog with it.
    QCOMPARE(owner, bed.bed.frame.get());
}

void TestInsertMenu::cancelledDialogsInsertNothing_data()
{
    QTest::addColumn<QString>("item");
    for (const DialogItem &item : dialogItems())
        QTest::newRow(item.item) << QString(item.item);
}

// Rejects the dialog without touching it and expects the page as it was, including the selection
// and the saved flag.
void TestInsertMenu::cancelledDialogsInsertNothing()
{
    QFETCH(QString, item);
    MenuBed bed;
    bed.select(3, 3);
    // A known clipboard text: an item that pasted in spite of the cancel would leave "clip" where
    // "abc" was.
    QApplication::clipboard()->setText("clip");
    whenShown<QDialog>(this, [](QDialog &dialog) { dialog.reject(); });
    bed.trigger(item);
    QCOMPARE(bed.editor().Text(), Page);
    QCOMPARE(bed.editor().SelText(), QStringLiteral("abc"));
    QCOMPARE(bed.window->Saved(), true);
}

// An empty answer stands for a cancelled prompt. A row either inserts a text and has no status, or
// gives a status and inserts nothing.
void TestInsertMenu::numberItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("inserted"); // nothing when empty
    QTest::addColumn<QString>("status"); // unchanged when empty
    QTest::newRow("height") << "mnuheight"
                            << "Enter height"
                            << "120"
                            << "Height=\"120\""
                            << "";
    // Halves go to the even neighbour: 12.5 becomes 12 here and 13.5 becomes 14 in the next row.
    // Rounding halves away from zero would give 13 here and fail.
    QTest::newRow("height, a half down") << "mnuheight"
                                         << "Enter height"
                                         << "12.5"
                                         << "Height=\"12\""
                                         << "";
    QTest::newRow("height, a half up") << "mnuheight"
                                       << "Enter height"
                                       << "13.5"
                                       << "Height=\"14\""
                                       << "";
    // Spaces around the number are accepted and do not reach the inserted text.
    QTest::newRow("width") << "mnuwidth"
                           << "Enter width"
                           << " 80 "
                           << "Width=\"80\""
                           << "";
    // A negative number is in range and keeps its sign.
    QTest::newRow("size") << "mnusize"
                          << "Enter size"
                          << "-3"
                          << "Size=\"-3\""
                          << "";
    QTest::newRow("cancelled") << "mnuheight"
                               << "Enter height"
                               << ""
                               << ""
                               << "No height inserted: no number was given.";
    QTest::newRow("not a number") << "mnuwidth"
                                  << "Enter width"
                                  << "wide"
                                  << ""
                                  << "No width inserted: \u201cwide\u201d is not a number.";
    // A number with letters behind it is refused as a whole and not read as 12. The message quotes
    // the answer without its leading space.
    QTest::newRow("with a unit") << "mnuheight"
                                 << "Enter height"
                                 << " 12px"
                                 << ""
                                 << "No height inserted: \u201c12px\u201d is not a number.";
    // The limits are those of a signed 16-bit integer, and the message names both.
    QTest::newRow("out of range") << "mnusize"
                                  << "Enter size"
                                  << "40000"
                                  << ""
                                  << "No size inserted: 40000 is not between -32768 and 32767.";
}

// Follows one prompt to its end: what was asked, what went into the page, and how long the reason
// for a refusal stays in the status field.
void TestInsertMenu::numberItems()
{
    QFETCH(QString, item);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(QString, inserted);
    QFETCH(QString, status);
    MenuBed bed;
    auto *txtStatus = bed.bed.frame->findChild<QLineEdit *>("txtStatus");
    QVERIFY(txtStatus);
    // Read before the item runs, since an accepted number has to leave the status as it was.
    const QString statusBefore = txtStatus->text();
    // With "abc" selected, an accepted number must replace it and a refused one must leave it
    // standing.
    bed.select(3, 3);
    bed.bed.prompts.inputAnswers.enqueue(answer);
    // As a prompt does, the item takes the focus from the editor until it is over.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    bed.trigger(item);
    // One question even after an unusable answer: the refusal is shown in the status, and the item
    // does not ask again. This check also guards the calls of first() below, which need a list
    // that is not empty.
    QCOMPARE(bed.bed.prompts.inputsAsked.size(), 1);
    QCOMPARE(bed.bed.prompts.inputsAsked.first().prompt, prompt);
    QCOMPARE(bed.bed.prompts.inputsAsked.first().title, QStringLiteral("Tagwright"));
    QCOMPARE(bed.bed.prompts.inputsAsked.first().defaultAnswer, QString());
    QCOMPARE(bed.editor().Text(), inserted.isEmpty() ? Page : MenuBed::pageWith(inserted, 3, 3));
    // The reason stays in sight once the focus is back in the editor, which sets the status to "Done".
    bed.editor().SetFocus();
    // Polled, so that a status set from the event loop after the change of focus is seen as well.
    QTRY_COMPARE(txtStatus->text(), status.isEmpty() ? statusBefore : status);
    // Until the user goes on: a key pressed and released in the editor.
    QTest::keyClick(bed.editor().findChild<QPlainTextEdit *>(), Qt::Key_Right);
    QCOMPARE(txtStatus->text(), QStringLiteral("Done"));
}

// Unlike the number items, this one inserts even when the prompt is cancelled: the comment marks
// with nothing between them. Both expected texts begin with a space.
void TestInsertMenu::commentItem_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("answered") << "note"
                              << " <!--note-->";
    QTest::newRow("cancelled") << ""
                               << " <!---->";
}

void TestInsertMenu::commentItem()
{
    QFETCH(QString, answer);
    QFETCH(QString, inserted);
    MenuBed bed;
    bed.select(3, 0);
    bed.bed.prompts.inputAnswers.enqueue(answer);
    bed.trigger("mnucomment");
    // If nothing was asked, value(0) gives an empty record, and the test fails on the prompt's
    // text instead of reading past the end of the list.
    QCOMPARE(bed.bed.prompts.inputsAsked.value(0).prompt, QStringLiteral("Enter comment:"));
    QCOMPARE(bed.editor().Text(), MenuBed::pageWith(inserted, 3, 0));
}

// Triggers the item three times in one window, since the colour is carried from one use to the
// next. A prompt with no answer queued counts as cancelled, and a cancel still inserts the colour
// last chosen. The second use takes 0, 128, 0, written as #008000, and the third repeats it.
void TestInsertMenu::bgcolorKeepsTheColourLastChosen()
{
    MenuBed bed;
    ScriptedPrompts &prompts = bed.bed.prompts;
    // Each insertion leaves the caret behind itself, so the three texts line up in front of the
    // page.
    bed.select(0, 0);
    // Cancelled before any colour was chosen: the dialog's black.
    bed.trigger("mnubgcolor");
    prompts.colorAnswers.enqueue(QColor(0, 128, 0));
    bed.trigger("mnubgcolor");
    bed.trigger("mnubgcolor");
    QCOMPARE(bed.editor().Text(),
        QStringLiteral("bgcolor=\"#000000\"bgcolor=\"#008000\"bgcolor=\"#008000\"") + Page);
    // The colours the dialogs opened with. The second is still black because the first was
    // cancelled; the third is what the second chose.
    QCOMPARE(prompts.colorsAsked, QList<QColor>({ Qt::black, Qt::black, QColor(0, 128, 0) }));
}

// The font is a format of the editor's text and not part of the page, so it is read from the
// format runs while Text() has to stay equal to Page. The indexes into fontsAsked follow the
// triggers: 0 cancelled, 1 answered with Serif, 2 and 3 cancelled.
void TestInsertMenu::fontNameSetsTheSelectionsFont()
{
    MenuBed bed;
    ScriptedPrompts &prompts = bed.bed.prompts;
    const auto fontOf = [&](int from, int to) { return bed.editor().richTextRange(from, to).runs.value(0); };
    const FormatRun before = fontOf(3, 6);
    QCOMPARE(before.fontName, bed.bed.context.settings.DefaultFontName);

    // Cancelled: nothing changes, and the dialog started at the selection's own font.
    bed.select(3, 3);
    bed.trigger("mnufontname");
    QCOMPARE(fontOf(3, 6).fontName, before.fontName);
    QCOMPARE(prompts.fontsAsked.value(0).family(), before.fontName);
    // The size in the run is cut to a whole number, as QFont::pointSize() returns an int.
    QCOMPARE(prompts.fontsAsked.value(0).pointSize(), int(before.fontSize));

    prompts.fontAnswers.enqueue(QFont("Serif"));
    bed.trigger("mnufontname");
    QCOMPARE(fontOf(3, 6).fontName, QStringLiteral("Serif"));
    QCOMPARE(bed.editor().Text(), Page);
    // The key that closed the dialog comes up in the editor; it was not pressed there, so the selection keeps
    // the font chosen.
    QWidget *edit = bed.editor().findChild<QPlainTextEdit *>();
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Return, '\r', Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_Escape, char(27), Qt::NoModifier);
    QCOMPARE(fontOf(3, 6).fontName, QStringLiteral("Serif"));

    // Cancelled after a choice: the dialog starts at the selection's font, and nothing changes.
    bed.trigger("mnufontname");
    QCOMPARE(prompts.fontsAsked.value(2).family(), QStringLiteral("Serif"));
    QCOMPARE(fontOf(3, 6).fontName, QStringLiteral("Serif"));
    // The opening tag was outside the earlier selection, so it still has the first font, and the
    // dialog has to start from that and not from the Serif chosen last.
    bed.select(0, 3);
    bed.trigger("mnufontname");
    QCOMPARE(fontOf(0, 3).fontName, before.fontName);
    QCOMPARE(prompts.fontsAsked.value(3).family(), before.fontName);
    QCOMPARE(fontOf(3, 6).fontName, QStringLiteral("Serif"));
}

// Puts a table of many lines over a selection, so one undo has to take back the text and its
// colours and restore "abc".
void TestInsertMenu::anInsertionIsColouredAndUndoneInOneStep()
{
    MenuBed bed;
    bed.select(3, 3);
    whenShown<frmtable>(this, [](frmtable &dialog) {
        pick(dialog.Combo1, "Center");
        dialog.VScroll2->setValue(2);
        dialog.VScroll3->setValue(3);
        click(dialog.cmdinsert);
    });
    bed.trigger("mnutable");
    const QString text = bed.editor().Text();
    QVERIFY(text.startsWith("<p><Table align=\"Center\" border=\"\">\n<tr>\n<th></th>"));
    QVERIFY(text.endsWith("</tr>\n</Table></p>"));
    // The 4 is the length of the closing p tag, which puts the caret right behind the table.
    QCOMPARE(bed.editor().SelStart(), text.size() - 4);
    const quint32 tags = bed.bed.context.settings.TagsColor;
    // Runs over the inserted characters alone, from behind the opening p tag to the start of the
    // closing one. The colour of line breaks is not checked.
    for (qsizetype i = 3; i < text.size() - 4; ++i) {
        if (text.at(i) != u'\n')
            QCOMPARE(bed.colorAt(int(i)), tags);
    }

    // Called once on purpose: if the colouring were an undo step of its own, the table would still
    // be in the page after this call.
    bed.window->Undo();
    QCOMPARE(bed.editor().Text(), Page);
    bed.window->Redo();
    QCOMPARE(bed.editor().Text(), text);
}

// Gives 17 rows for the dialogs and 4 for the prompts, with mnuheight as the only number item
// among them.
void TestInsertMenu::aWindowClosedWhileAskingIsLeftAlone_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("dialog"); // the row of dialogItems, or -1 for a prompt
    for (int i = 0; i < dialogItems().size(); ++i)
        QTest::newRow(dialogItems().at(i).item) << QString(dialogItems().at(i).item) << i;
    for (const char *item : { "mnucomment", "mnuheight", "mnubgcolor", "mnufontname" })
        QTest::newRow(item) << QString(item) << -1;
}

void TestInsertMenu::aWindowClosedWhileAskingIsLeftAlone()
{
    QFETCH(QString, item);
    QFETCH(int, dialog);
    MenuBed bed;
    // Becomes null when the window is destroyed. endSession takes a copy, which follows the same
    // window.
    const QPointer<frmMain> window = bed.window;
    // The desktop's session end closes every window from inside the open dialog's loop; the dialog is then
    // answered as if nothing had happened.
    const auto endSession = [&bed, window] {
        bed.bed.frame->endProgram();
        // Runs events until the window is really gone, as its destruction may wait for the event
        // loop. The answer comes only after this.
        QTRY_VERIFY(window.isNull());
    };
    if (dialog >= 0) {
        whenShown<QDialog>(this, [&](QDialog &shown) {
            endSession();
            dialogItems().at(dialog).fill(shown);
        });
    } else {
        ScriptedPrompts &prompts = bed.bed.prompts;
        // One answer for each sort of prompt; the item takes the one it asks for. The text "12"
        // serves both as a comment and as a height.
        prompts.inputAnswers.enqueue("12");
        prompts.colorAnswers.enqueue(QColor(Qt::red));
        prompts.fontAnswers.enqueue(QFont("Serif"));
        // Closes the window while the prompt is open, so the item gets its answer back when its
        // window no longer exists.
        prompts.whileAnswering = endSession;
    }
    bed.trigger(item);
    // Shows too that the dialog or prompt did come up, since the window is closed only from there.
    // An item that went on using its window would be working on a destroyed object.
    QVERIFY(window.isNull());
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(TestInsertMenu)
#include "tst_insertmenu.moc"
