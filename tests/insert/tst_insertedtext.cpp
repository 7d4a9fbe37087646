/*
 * Runs items of the window's Insert menu as a user would and checks what ends up in the editor.
 * One test compares the colours after a long insertion with those of a pass over the whole text,
 * then undoes it; the other checks that unusual characters typed into a dialog reach the saved
 * bytes unchanged. Both are table driven: the _data slots hand over an index into a static table,
 * and the test opens a page in its own FrameTestBed, sets the caret and calls insertThrough.
 */
#include "dialogtesting.h"
#include "documentfile.h"
#include "editingmodel.h"
#include "frametestbed.h"
#include "frmlist.h"
#include "frmmain.h"
#include "frmpre.h"
#include "frmtable.h"
#include "frmtxtarea.h"
#include "richtextbox.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// An Insert item, and how its dialog is worked when it has one.
struct Insertion {
    const char *item;
    // Left empty for an item run without working a dialog, as with mnuipscript; insertThrough then
    // only triggers the action.
    std::function<void(QDialog &)> work;
};

// Insertions far longer than the stretch the pass around the caret reaches back over.
const QList<QPair<const char *, Insertion>> &longInsertions()
{
    static const QList<QPair<const char *, Insertion>> insertions {
        { "5 x 5 table", { "mnutable", filling<frmtable>([](frmtable &d) {
                              pick(d.Combo1, "Center");
                              d.VScroll2->setValue(5);
                              d.VScroll3->setValue(5);
                              click(d.cmdinsert);
                          }) } },
        { "long select list", { "mnuselect", filling<frmlist>([](frmlist &d) {
                                   d.txtname->setText("choice");
                                   // Each round fills the item field and adds it, giving "Item
                                   // number 1" to "Item number 12" before the final insert. The
                                   // count matters because the test requires the text to grow by
                                   // more than 200 characters.
                                   for (int i = 1; i <= 12; ++i) {
                                       d.txtitem->setText(QStringLiteral("Item number %1").arg(i));
                                       click(d.cmdins);
                                   }
                                   click(d.cmdfinalinsert);
                               }) } },
        { "Ip Script", { "mnuipscript", {} } },
    };
    return insertions;
}

// Characters the editor's own document would take for something else, and one a box's plain text loses.
const QString Row = QStringLiteral("a\u00a0b\u2028c\ufdd0d\ufdefe\ufffcf\u2029g");
// What a multi-line box can hold of them: it breaks its lines at the others as they are typed.
const QString BoxRow = QStringLiteral("h\u00a0i\u2028j\nk");
// Only the \n turns into \r\n on insertion; the U+2028 before it must stay a single character.
const QString BoxRowInserted = QStringLiteral("h\u00a0i\u2028j\r\nk");

struct TypedInsertion {
    const char *name;
    Insertion insertion;
    QString inserted;
    // Null, not merely empty, means that the clipboard isn't checked.
    QString clipboard; // what the clipboard holds afterwards, when the item goes through it
};

const QList<TypedInsertion> &typedInsertions()
{
    static const QList<TypedInsertion> insertions {
        { "through a dialog", { "mnutxtarea", filling<frmtxtarea>([](frmtxtarea &d) {
                                   d.txtname->setText(Row);
                                   d.txttext->setPlainText(BoxRow);
                                   click(d.cmdinsert);
                               }) },
            QStringLiteral("<Textarea Name=\"") + Row + QStringLiteral("\" rows=\"\" cols=\"\">\r\n")
                + BoxRowInserted + QStringLiteral("\r\n</textarea>"),
            QString() },
        { "through the clipboard", { "mnupre", filling<frmpre>([](frmpre &d) {
                                        d.RichTextBox1->setPlainText(BoxRow);
                                        click(d.Command1);
                                    }) },
            QStringLiteral("<pre>") + BoxRowInserted + QStringLiteral("</pre>"), BoxRowInserted },
    };
    return insertions;
}

// Runs an Insert item of the window's popup, working its dialog as given.
void insertThrough(QObject *context, frmMain *window, const Insertion &insertion)
{
    // Set up before the trigger, since it is the trigger that brings up the dialog.
    if (insertion.work)
        whenShown<QDialog>(context, insertion.work);
    auto *insertMenu = window->popupMenu()->findChild<QMenu *>(QStringLiteral("mnuInsert"));
    QAction *action = insertMenu->findChild<QAction *>(insertion.item);
    // A failed check returns from this helper, so a null action is never triggered.
    QVERIFY2(action, insertion.item);
    action->trigger();
}

// The first character whose colour differs from the whole-text pass's, or nothing.
QString differenceFromWholeTextPass(const ReferenceText &seen, ReferenceColors colors)
{
    // Every colour starts at 0, so a character the reference pass leaves alone is expected to have
    // colour 0.
    ReferenceText expected { seen.text, QList<quint32>(seen.text.size(), 0) };
    referenceColorTags(expected, 0, colors);
    for (int i = 0; i < seen.text.size(); ++i) {
        // Line breaks are skipped, so their colours may differ without failing the test.
        if (seen.text[i] != u'\n' && seen.colors[i] != expected.colors[i])
            return QStringLiteral("at %1 colour %2 instead of %3: \"%4|%5\"")
                .arg(i)
                .arg(seen.colors[i])
                .arg(expected.colors[i])
                .arg(seen.text.mid(qMax(0, i - 40), qMin(i, 40)), seen.text.mid(i, 20));
    }
    // An empty result means that the colours agree.
    return QString();
}

} // namespace

class TestInsertedText : public QObject {
    Q_OBJECT

private slots:
    void longInsertionsAreColouredWhole_data();
    void longInsertionsAreColouredWhole();
    void typedCharactersAreSavedAsTyped_data();
    void typedCharactersAreSavedAsTyped();
};

void TestInsertedText::longInsertionsAreColouredWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("insertion");
    const QString words = QStringLiteral("plain words of text ").repeated(15);
    const QString tagged = QStringLiteral("<b>bold</b> ").repeated(15);
    // Label, page and caret offset. The words are 20 characters repeated 15 times, so the first
    // caret is at 150 of 300, inside a word; the tagged text is 12 times 15, so the last is at
    // 183, the end of the page.
    const QList<std::tuple<const char *, QString, int>> places {
        { "into plain text", words, int(words.size() / 2) },
        { "after <p>", QStringLiteral("<p>") + words + QStringLiteral("</p>"), 3 },
        // The insertion closes a tag begun before it, so the pass must reach back as far as for typing there.
        { "inside an open tag", tagged + QStringLiteral("<p "), int(tagged.size() + 3) },
    };
    for (const auto &[place, page, at] : places) {
        // Each place is crossed with each insertion, giving nine rows with names such as "Ip
        // Script, after <p>".
        for (int i = 0; i < longInsertions().size(); ++i)
            QTest::addRow("%s, %s", longInsertions().at(i).first, place) << page << at << i;
    }
}

void TestInsertedText::longInsertionsAreColouredWhole()
{
    QFETCH(QString, page);
    QFETCH(int, at);
    QFETCH(int, insertion);
    FrameTestBed bed;
    const ReferenceColors colors { bed.context.settings.TagsColor, bed.context.settings.CommentsColor };
    frmMain *window = bed.openPage(page);
    RichTextBox *editor = window->editor();
    editor->setSelStart(at);
    const int stepsBefore = window->history().HistoryIndex();

    insertThrough(this, window, longInsertions().at(insertion).second);
    const ReferenceText seen = EditingModel(window, colors).editorState();
    // Guards against a hollow pass: with nothing or little inserted, the colour comparison would
    // prove nothing about long insertions.
    QVERIFY(seen.text.size() > page.size() + 200);
    const QString difference = differenceFromWholeTextPass(seen, colors);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The whole insertion must count as one history step, so that the single Undo below brings
    // back the original page.
    QCOMPARE(window->history().HistoryIndex(), stepsBefore + 1);
    window->Undo();
    QCOMPARE(editor->Text(), page);
}

void TestInsertedText::typedCharactersAreSavedAsTyped_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < typedInsertions().size(); ++i)
        QTest::newRow(typedInsertions().at(i).name) << i;
}

void TestInsertedText::typedCharactersAreSavedAsTyped()
{
    QFETCH(int, index);
    const TypedInsertion &typed = typedInsertions().at(index);
    FrameTestBed bed;
    frmMain *window = bed.openPage(QStringLiteral("<p>abc</p>"));
    // Offset 3 lies between "<p>" and "abc", which is where the final comparison expects the
    // inserted text.
    window->editor()->setSelStart(3);
    insertThrough(this, window, typed.insertion);
    if (!typed.clipboard.isNull())
        QCOMPARE(QApplication::clipboard()->text(), typed.clipboard);
    // Goes through the document's byte form instead of comparing the editor's text directly, so a
    // character lost or changed in the conversion fails the test too.
    const QString saved = QString::fromUtf8(documentBytes(window->editor()->Text(), window->format()));
    QCOMPARE(saved, QStringLiteral("<p>") + typed.inserted + QStringLiteral("abc</p>"));
}

// Supplies the application object that the widgets and the clipboard need.
QTEST_MAIN(TestInsertedText)
#include "tst_insertedtext.moc"
