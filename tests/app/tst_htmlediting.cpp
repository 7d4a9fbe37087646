/*
 * Drives the HTML editing aids through real key events and frame commands, then compares the
 * resulting text, caret, marks and selection. Each test builds its own FrameTestBed, and those
 * that edit open a page through Editing, which gathers the window, its editor, the inner
 * QPlainTextEdit that takes the keys and the HtmlEditing object. Choices go into the bed's
 * preferences through EditingPreferences, before the page opens where typing depends on them.
 * Expected carets are offsets into the page text, so a change to a page literal shifts them.
 */
#include "commandtable.h"
#include "editingpreferences.h"
#include "frametestbed.h"
#include "frmediting.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "htmlediting.h"
#include "richtextbox.h"
#include "tagcompletion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Opens a page in the bed and keeps the pointers a test needs. It owns none of them, so the bed
// has to outlive it: declare the bed first.
struct Editing {
    explicit Editing(FrameTestBed &bed, const QString &page)
        : window(bed.openPage(page))
        , editor(window->editor())
        , edit(editor->findChild<QPlainTextEdit *>())
        , html(window->findChild<HtmlEditing *>())
    {
    }

    // The members are initialised in this order, not in the order of the constructor's list:
    // window has to stay before editor and html, and editor before edit, because each is looked up
    // from the earlier one.
    frmMain *window;
    RichTextBox *editor;
    QPlainTextEdit *edit;
    // Found with findChild, so it is null if the window has no such child; the first test checks
    // that once for all.
    HtmlEditing *html;
};

} // namespace

// QTest runs each private slot as a test, and one with a _data twin runs once for each row of that
// twin.
class TestHtmlEditing : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and turns the standard paths to Qt's test locations, so the user's
    // own settings folders are not touched.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void slashClosesTheOpenElementInOneStep();
    void typing_data();
    void typing();
    void renameLinked_data();
    void renameLinked();
    void marksTheTagAndItsPartner();
    void goesToTheMatchingTagAndSelectsWiderElements();
    void completionNarrowsAndIsTaken_data();
    void completionNarrowsAndIsTaken();
    void completionLeavesKeysToTheText();
    void commandsAreInBothEditMenus();
    void editingDialogKeepsTheChoices();
};

void TestHtmlEditing::slashClosesTheOpenElementInOneStep()
{
    FrameTestBed bed;
    // The end tag of the list also ends its two open li elements, so only the div is still open at
    // the end of the page and it is the one that "/" has to close.
    Editing e(bed, u"<div><ul><li>a<li>b</ul>\n"_s);
    QVERIFY(e.html);
    e.editor->setSelStart(e.editor->textLength());
    // "<" and "/" are sent apart because the Undo below must take back only the second key: the
    // text returns to a lone "<", not to the page as opened.
    QTest::keyClicks(e.edit, u"<"_s);
    QTest::keyClicks(e.edit, u"/"_s);
    QCOMPARE(e.editor->Text(), u"<div><ul><li>a<li>b</ul>\n</div>"_s);
    QCOMPARE(e.editor->SelStart(), e.editor->textLength());
    // The typed "/" and what it added go in one Undo step.
    e.window->document().Undo();
    QCOMPARE(e.editor->Text(), u"<div><ul><li>a<li>b</ul>\n<"_s);
}

void TestHtmlEditing::typing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closeOnStartTag");
    QTest::addColumn<bool>("closeTags");
    QTest::addColumn<QString>("after");
    // Typed at the end of the page, with completion off.
    QTest::newRow("</ closes the innermost") << "<div><p>a"
                                             << "</" << false << true << "<div><p>a</p>";
    // br is void and never stays open, so the innermost open element is still p.
    QTest::newRow("</ skips a void") << "<p>a<br>"
                                     << "</" << false << true << "<p>a<br></p>";
    QTest::newRow("</ in a comment") << "<div><!-- x "
                                     << "</" << false << true << "<div><!-- x </";
    QTest::newRow("</ in a script") << "<div><script>if (a "
                                    << "</" << false << true << "<div><script>if (a </";
    QTest::newRow("</ with nothing open") << "<p>a</p>"
                                          << "</" << false << true << "<p>a</p></";
    QTest::newRow("</ switched off") << "<p>a"
                                     << "</" << false << false << "<p>a</";
    // The two switches are independent: with closeTags on but closeOnStartTag off, a typed ">"
    // adds nothing.
    QTest::newRow("> switched off") << "<body>\n"
                                    << "<b>" << false << true << "<body>\n<b>";
    // The "y" typed after ">" shows where the caret was left: it lands before the added end tag,
    // giving "<i class="x">y</i>".
    QTest::newRow("> adds the end tag")
        << "<body>\n"
        << "<i class=\"x\">y" << true << true << "<body>\n<i class=\"x\">y</i>";
    QTest::newRow("> of a void") << "<p>"
                                 << "<br>" << true << true << "<p><br>";
    // The quote is still open, so this ">" belongs to the attribute value and ends no tag.
    QTest::newRow("> inside quotes") << "<p>"
                                     << "<a title=\"x>" << true << true << "<p><a title=\"x>";
    QTest::newRow("> of />") << "<p>"
                             << "<x/>" << true << true << "<p><x/>";
}

void TestHtmlEditing::typing()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(bool, closeOnStartTag);
    QFETCH(bool, closeTags);
    QFETCH(QString, after);
    FrameTestBed bed;
    // The choices are written before the page opens, so the window starts with them. Completion is
    // off because an open list could take some of the typed keys or change the text.
    EditingPreferences choices(bed.context.preferences);
    choices.set(EditingChoice::Completion, false);
    choices.set(EditingChoice::CloseOnStartTag, closeOnStartTag);
    choices.set(EditingChoice::CloseTags, closeTags);
    Editing e(bed, page);
    e.editor->setSelStart(int(page.size()));
    QTest::keyClicks(e.edit, typed);
    QCOMPARE(e.editor->Text(), after);
}

void TestHtmlEditing::renameLinked_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys"); // "<" for Backspace, ">" for Delete
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    // Caret 4 lies between "div" and ">". The "v" makes both names "divv" and moves the caret to
    // 5; the change in the end tag lies behind the caret and does not shift it.
    QTest::newRow("typed in the start tag") << "<div>x</div>" << 4 << "v" << true << "<divv>x</divv>" << 5;
    QTest::newRow("backspace in the start tag") << "<div>x</div>" << 4 << "<" << true << "<di>x</di>" << 3;
    QTest::newRow("delete in the start tag") << "<div>x</div>" << 2 << ">" << true << "<dv>x</dv>" << 2;
    // Here the other name lies before the caret. Caret 7 moves by one for the typed "r" and by one
    // more for the "r" put into the start tag, which gives 9.
    QTest::newRow("typed in the end tag") << "<b>x</b>" << 7 << "r" << true << "<br>x</br>" << 9;
    QTest::newRow("with attributes") << "<p class=a>x</p>" << 2 << "re" << true << "<pre class=a>x</pre>"
                                     << 4;
    QTest::newRow("off by default") << "<div>x</div>" << 4 << "v" << false << "<divv>x</div>" << 5;
    // The li at the caret has no end tag of its own, since the next li ends it. Only the typed
    // name changes, and the end tag of the list stays as it is.
    QTest::newRow("implied end, nothing to rename")
        << "<ul><li>a<li>b</ul>" << 7 << "x" << true << "<ul><lix>a<li>b</ul>" << 8;
    // Backspace removes the whole name. The end tag then keeps its old name instead of becoming
    // "</>".
    QTest::newRow("a name left empty") << "<b>x</b>" << 2 << "<" << true << "<>x</b>" << 1;
}

void TestHtmlEditing::renameLinked()
{
    QFETCH(QString, page);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(bool, on);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    FrameTestBed bed;
    EditingPreferences choices(bed.context.preferences);
    choices.set(EditingChoice::Completion, false);
    // Set only when the row asks for it, so that the "off by default" row runs with the preference
    // never written.
    if (on)
        choices.set(EditingChoice::LinkedRename, true);
    Editing e(bed, page);
    e.editor->setSelStart(caret);
    // One key event for each character, so that every character makes its own Undo step; the loop
    // at the end counts on that.
    for (const QChar key : keys) {
        if (key == u'<')
            QTest::keyClick(e.edit, Qt::Key_Backspace);
        else if (key == u'>')
            QTest::keyClick(e.edit, Qt::Key_Delete);
        else
            QTest::keyClicks(e.edit, QString(key));
    }
    QCOMPARE(e.editor->Text(), after);
    QCOMPARE(e.editor->SelStart(), caretAfter);
    // Each key was one Undo step, both names at once.
    for (qsizetype i = 0; i < keys.size(); ++i)
        e.window->document().Undo();
    QCOMPARE(e.editor->Text(), page);
}

void TestHtmlEditing::marksTheTagAndItsPartner()
{
    FrameTestBed bed;
    // The ">" in the quoted value must not end the start tag, and the closing span has no start
    // tag, so this one page gives both a matched and an unmatched tag.
    const QString page = u"<div class=\"a>b\"><p>x</p></div></span>"_s;
    Editing e(bed, page);
    e.html->prepareAll();
    // Offset 2 is inside the name of the first tag. Both that tag and its partner get the mark,
    // not only the far one.
    e.editor->setSelStart(2);
    const int partner = int(page.indexOf(u"</div>"));
    QCOMPARE(e.editor->markToolTipAt(partner + 1), u"Matching tag"_s);
    QCOMPARE(e.editor->markToolTipAt(1), u"Matching tag"_s);
    e.editor->setSelStart(int(page.indexOf(u"</span>")) + 2);
    QCOMPARE(
        e.editor->markToolTipAt(int(page.indexOf(u"</span>")) + 1), u"No open element has this end tag"_s);
    // Moving the caret to another tag has to take the marks off the earlier pair.
    QCOMPARE(e.editor->markToolTipAt(partner + 1), QString());
    // Switched off, nothing is marked.
    EditingPreferences(bed.context.preferences).set(EditingChoice::MatchingTags, false);
    QCOMPARE(e.editor->markToolTipAt(int(page.indexOf(u"</span>")) + 1), QString());
}

void TestHtmlEditing::goesToTheMatchingTagAndSelectsWiderElements()
{
    FrameTestBed bed;
    const QString page = u"<body><div><p>xy</p></div></body>"_s;
    Editing e(bed, page);
    // Offset 7 is just after the "<" of the div, since "<body>" takes offsets 0 to 5.
    e.editor->setSelStart(7);
    bed.frame->runCommand(FrameCommand::GoToMatchingTag);
    QCOMPARE(e.editor->SelStart(), int(page.indexOf(u"</div>")));
    // The first jump left the caret at 20, where "</p>" ends and "</div>" begins. The tag that
    // starts at the caret counts, so the second jump goes back to the div and not to the p.
    bed.frame->runCommand(FrameCommand::GoToMatchingTag);
    QCOMPARE(e.editor->SelStart(), int(page.indexOf(u"<div>")));

    e.editor->setSelStart(int(page.indexOf(u"xy")) + 1);
    QStringList chain;
    // One step more than there are elements around the text: p, div and body, and then the
    // outermost stays selected.
    for (int i = 0; i < 4; ++i) {
        bed.frame->runCommand(FrameCommand::SelectElement);
        chain.append(e.editor->SelText());
    }
    QCOMPARE(chain, QStringList({ u"<p>xy</p>"_s, u"<div><p>xy</p></div>"_s, page, page }));
}

void TestHtmlEditing::completionNarrowsAndIsTaken_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("element") << "<body>\n"
                             << "<blo"
                             << "blockquote"
                             << "enter"
                             << "<body>\n<blockquote";
    QTest::newRow("end tag") << "<section><b>x</b>"
                             << "</"
                             << "section"
                             << "tab"
                             << "<section><b>x</b></section>";
    // Taking an attribute name also adds the equals sign and an empty pair of quotes.
    QTest::newRow("attribute") << "<p>"
                               << "<input ty"
                               << "type"
                               << "enter"
                               << "<p><input type=\"\"";
    // Taking a value adds only the rest of the word, and the quote that was typed stays open.
    QTest::newRow("value") << "<p>"
                           << "<input type=\"chec"
                           << "checkbox"
                           << "tab"
                           << "<p><input type=\"checkbox";
    QTest::newRow("reference") << "<p>"
                               << "&nbs"
                               << "nbsp"
                               << "enter"
                               << "<p>&nbsp;";
}

void TestHtmlEditing::completionNarrowsAndIsTaken()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(QString, offered);
    QFETCH(QString, key);
    QFETCH(QString, after);
    FrameTestBed bed;
    // With CloseTags on, the "/" of the "end tag" row would finish the tag by itself, and the list
    // would have nothing left to add.
    EditingPreferences(bed.context.preferences).set(EditingChoice::CloseTags, false);
    Editing e(bed, page);
    e.editor->setSelStart(int(page.size()));
    QTest::keyClicks(e.edit, typed);
    const TagCompletion &list = e.html->completion();
    QVERIFY(list.isVisible());
    QCOMPARE(list.current(), offered);
    // The part of the name typed so far is what follows the last separator: "<input type="chec"
    // gives "chec". For "</" it is empty, and then every name passes.
    for (const QString &name : list.names())
        QVERIFY2(name.startsWith(typed.section(QRegularExpression(u"[<&/ \"]"_s), -1), Qt::CaseInsensitive),
            qPrintable(name));
    QTest::keyClick(e.edit, key == u"tab" ? Qt::Key_Tab : Qt::Key_Return);
    QCOMPARE(e.editor->Text(), after);
    // After an added empty value the caret is not compared with the end of the text; in the other
    // rows it has to be there.
    if (!after.endsWith(u"\"\""))
        QCOMPARE(e.editor->SelStart(), int(after.size()));
}

void TestHtmlEditing::completionLeavesKeysToTheText()
{
    FrameTestBed bed;
    Editing e(bed, u"<p>"_s);
    e.editor->setSelStart(3);
    QTest::keyClicks(e.edit, u"&am"_s);
    QVERIFY(e.html->completion().isVisible());
    QTest::keyClick(e.edit, Qt::Key_Escape);
    QVERIFY(!e.html->completion().isVisible());
    // Once Escape has closed the list, Enter breaks the line although "&am" still stands before
    // the caret.
    QTest::keyClick(e.edit, Qt::Key_Return);
    QCOMPARE(e.editor->Text(), u"<p>&am\n"_s);
    // After a single character Enter is the text's: "AT&T" then a new line.
    QTest::keyClicks(e.edit, u"AT&T"_s);
    QVERIFY(e.html->completion().isVisible());
    QTest::keyClick(e.edit, Qt::Key_Return);
    QCOMPARE(e.editor->Text(), u"<p>&am\nAT&T\n"_s);
    QVERIFY(!e.html->completion().isVisible());
    // Chosen with the keys, it is taken.
    QTest::keyClicks(e.edit, u"&T"_s);
    // The same single letter as before, but moving in the list makes the choice deliberate, and
    // that is what lets Enter take it.
    QTest::keyClick(e.edit, Qt::Key_Down);
    // Read before Enter, which takes the name. The expected text is built from it, so the test
    // does not depend on which names the list holds or in what order.
    const QString chosen = e.html->completion().current();
    QTest::keyClick(e.edit, Qt::Key_Return);
    QCOMPARE(e.editor->Text(), u"<p>&am\nAT&T\n&"_s + chosen + u';');
    QTest::keyClick(e.edit, Qt::Key_Return);
    // Typed past every name, the list goes and Enter is the text's again.
    QTest::keyClicks(e.edit, u"&ampx"_s);
    QVERIFY(!e.html->completion().isVisible());
    QTest::keyClick(e.edit, Qt::Key_Return);
    QCOMPARE(e.editor->Text(), u"<p>&am\nAT&T\n&"_s + chosen + u";\n&ampx\n"_s);
}

void TestHtmlEditing::commandsAreInBothEditMenus()
{
    FrameTestBed bed;
    // The frame's own menu bar, then the document window's, which the frame shows while it is active.
    for (int bar = 0; bar < 2; ++bar) {
        if (bar == 1)
            bed.openPage(u"<p>"_s);
        QMenu *edit = nullptr;
        for (QAction *top : bed.frame->menuBar()->actions()) {
            // The menu is found by its text, which includes the "&" of the mnemonic.
            if (top->text() == u"&Edit")
                edit = top->menu();
        }
        QVERIFY(edit);
        // After a separator at the end of the menu.
        const QList<QAction *> items = edit->actions();
        const qsizetype last = items.size() - 1;
        // Four entries are read from the end, so the menu needs at least four before items[last -
        // 3] may be used.
        QVERIFY(last >= 3);
        QVERIFY(items[last - 3]->isSeparator());
        QCOMPARE(items[last - 2]->text(), u"Go to Matching Tag"_s);
        QCOMPARE(items[last - 1]->text(), u"Select Element"_s);
        QCOMPARE(items[last]->text(), u"Editing Options..."_s);
        // This holds on the first pass too, when no page has been opened yet.
        QVERIFY(items[last - 2]->isEnabled() && items[last - 1]->isEnabled() && items[last]->isEnabled());
    }
    // The new keys clash with no other command's.
    QList<QKeySequence> keys;
    // Every key is compared with all those collected before it, so a key listed twice for the same
    // command fails as well.
    for (const CommandInfo &info : commandTable()) {
        for (const QKeySequence &key : info.shortcuts) {
            QVERIFY2(!keys.contains(key), qPrintable(key.toString()));
            keys.append(key);
        }
    }
}

void TestHtmlEditing::editingDialogKeepsTheChoices()
{
    FrameTestBed bed;
    frmEditing dialog(bed.context.preferences);
    QCOMPARE(dialog.windowTitle(), u"Editing"_s);
    // On preferences nobody has written to, the boxes show the defaults: closing after "</" is on,
    // while closing after a start tag and linked renaming are off.
    QVERIFY(dialog.choiceBox(EditingChoice::CloseTags)->isChecked());
    QVERIFY(!dialog.choiceBox(EditingChoice::CloseOnStartTag)->isChecked());
    QVERIFY(!dialog.choiceBox(EditingChoice::LinkedRename)->isChecked());
    dialog.choiceBox(EditingChoice::Completion)->setChecked(false);
    // The choices are read back only after OK, through a new EditingPreferences on the same store.
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!EditingPreferences(bed.context.preferences).isOn(EditingChoice::Completion));
    QCOMPARE(bed.context.preferences.value(u"Editing/Completion"_s).toBool(), false);
}

// Supplies main() with the application object that widgets need. The moc file comes after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHtmlEditing)
#include "tst_htmlediting.moc"
