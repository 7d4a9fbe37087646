#include "editingmodel.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "referencemodel.h"
#include "richtextbox.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr int Longest = 64;

// Page source whose lines run to thousands of characters, as minified pages do.
QString longLines(QRandomGenerator &random, int length)
{
    static const QStringList pieces { "<p>", "</p>", "<a href=\"x\">", "</a>", "<!-- c -->", "word", " ",
        "  ", "\u00a0", "x", ">", "<", "\U0001F600" };
    QString text;
    while (text.size() < length) {
        text += pieces[random.bounded(int(pieces.size()))];
        if (random.bounded(400) == 0)
            text += u'\n';
    }
    return text;
}

QString plainText(const QPlainTextEdit &edit)
{
    QString text = edit.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

QString selectedText(const QTextCursor &cursor)
{
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// The longest line the editor's document holds.
int longestHeld(const RichTextBox *box)
{
    int longest = 0;
    for (QTextBlock block = box->findChild<QPlainTextEdit *>()->document()->begin(); block.isValid();
         block = block.next())
        longest = qMax(longest, block.length() - 1);
    return longest;
}

// Where the document breaks the text's lines: the positions of the text at which a line of the
// document ends though the text's line goes on.
QList<int> breaksOf(const RichTextBox &box)
{
    const QString held = box.findChild<QPlainTextEdit *>()->document()->toRawText();
    const QString text = box.Text();
    QList<int> breaks;
    for (int i = 0, j = 0; i < held.size(); ++i) {
        if (held[i] == QChar::ParagraphSeparator && (j >= text.size() || text[j] != u'\n'))
            breaks.append(j);
        else
            ++j;
    }
    return breaks;
}

} // namespace

// A very long line is held as several lines of the editor's document; nothing outside the control
// sees them: text, positions, selection, keys, copying and finding are those of one line.
class TestLongLines : public QObject {
    Q_OBJECT

private slots:
    void keysAndMembersAsOnOneLine();
    void breaksAreNeverSearchedOrSelectedOver();
    void editsUndoAndRedoMatchTheModel();
    void accessibilityTellsTheTextNotTheBreaks();
};

// Every key and member against a plain editor that holds the same text on real lines.
void TestLongLines::keysAndMembersAsOnOneLine()
{
    QRandomGenerator random(1224);
    RichTextBox box;
    box.setLongestLine(Longest);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QPlainTextEdit *edit = box.findChild<QPlainTextEdit *>();
    QPlainTextEdit twin;
    twin.setLineWrapMode(QPlainTextEdit::NoWrap);
    twin.show();

    const QString page = longLines(random, 3000);
    box.setText(page);
    twin.setPlainText(page);
    QVERIFY(longestHeld(&box) <= Longest);
    QVERIFY(breaksOf(box).size() > 20);

    const QList<QPair<int, Qt::KeyboardModifiers>> keys {
        { Qt::Key_Right, Qt::NoModifier },
        { Qt::Key_Left, Qt::NoModifier },
        { Qt::Key_Right, Qt::ShiftModifier },
        { Qt::Key_Left, Qt::ShiftModifier },
        { Qt::Key_Home, Qt::NoModifier },
        { Qt::Key_End, Qt::NoModifier },
        { Qt::Key_Home, Qt::ShiftModifier },
        { Qt::Key_End, Qt::ShiftModifier },
        { Qt::Key_Delete, Qt::NoModifier },
        { Qt::Key_Backspace, Qt::NoModifier },
        { Qt::Key_Return, Qt::NoModifier },
    };
    for (int step = 0; step < 3000; ++step) {
        const int length = box.textLength();
        const QString context = QStringLiteral("step %1").arg(step);
        switch (random.bounded(8)) {
        case 0: {
            // Often just at a break of the document's, where the keys must not see it.
            const QList<int> breaks = breaksOf(box);
            const int start = breaks.isEmpty() || random.bounded(2)
                ? int(random.bounded(length + 1))
                : breaks[random.bounded(int(breaks.size()))];
            const int selected = random.bounded(2) ? 0 : int(random.bounded(qMin(200, length - start) + 1));
            box.setSelStart(start);
            box.setSelLength(selected);
            QTextCursor cursor(twin.document());
            cursor.setPosition(start);
            cursor.setPosition(start + selected, QTextCursor::KeepAnchor);
            twin.setTextCursor(cursor);
            break;
        }
        case 1: {
            // Pasted text, now and then a long run without line breaks.
            const QString text = random.bounded(4) == 0 ? longLines(random, 300).remove(u'\n')
                                                        : longLines(random, int(random.bounded(6)));
            box.setSelText(text);
            twin.textCursor().insertText(text);
            break;
        }
        case 2: {
            const QString typed = QStringLiteral("x> ").mid(int(random.bounded(3)), 1);
            QTest::keyClicks(edit, typed);
            QTest::keyClicks(&twin, typed);
            break;
        }
        default: {
            const auto &[key, modifiers] = keys[random.bounded(int(keys.size()))];
            QTest::keyClick(edit, Qt::Key(key), modifiers);
            QTest::keyClick(&twin, Qt::Key(key), modifiers);
        }
        }
        QCOMPARE(box.Text(), plainText(twin));
        const QTextCursor cursor = twin.textCursor();
        QVERIFY2(box.SelStart() == cursor.selectionStart(), qPrintable(context));
        QVERIFY2(box.SelLength() == cursor.selectionEnd() - cursor.selectionStart(), qPrintable(context));
        QVERIFY2(box.SelText() == selectedText(cursor), qPrintable(context));
        QVERIFY2(longestHeld(&box) <= Longest, qPrintable(context));
    }
}

void TestLongLines::breaksAreNeverSearchedOrSelectedOver()
{
    RichTextBox box;
    box.setLongestLine(Longest);
    QString line;
    for (int i = 0; i < 40; ++i)
        line += QStringLiteral("<b>bold %1</b> ").arg(i);
    box.setText(line + QStringLiteral("\nend"));
    QVERIFY(longestHeld(&box) <= Longest);
    QCOMPARE(box.Text(), line + QStringLiteral("\nend"));

    // A match over a break is found, and selected as it stands in the text.
    const QString across = QStringLiteral("bold 9</b> <b>bold 10</b> <b>bold 11</b> <b>bold 12</b>");
    const int found = box.Find(across, 0);
    QCOMPARE(found, int(line.indexOf(across)));
    QCOMPARE(box.SelText(), across);
    QCOMPARE(box.SelLength(), int(across.size()));

    box.findChild<QPlainTextEdit *>()->selectAll();
    QCOMPARE(box.SelText(), box.Text());
    QCOMPARE(box.SelLength(), box.textLength());
}

// Typing, deleting, pasting, Undo and Redo on a page of long lines give the text, the colours and the
// history the plain model gives, and the document never holds a line longer than it should.
void TestLongLines::editsUndoAndRedoMatchTheModel()
{
    QRandomGenerator random(12);
    FrameTestBed bed;
    frmMain *window = bed.openPage(longLines(random, 2000));
    window->editor()->setLongestLine(Longest);
    EditingModel model(window, {});
    const QStringList pastes { "<", ">", "<!--", "-->", "<b>", "</b>", "a\nb", "x", QString(300, u'y') };
    for (int edit = 0; edit < 400; ++edit) {
        const int length = int(model.current().text.size());
        const int position = int(random.bounded(length + 1));
        const int action = int(random.bounded(6));
        switch (action) {
        case 0:
            model.typeAt(position, QStringLiteral("<>x \n").at(random.bounded(5)));
            break;
        case 1:
            model.backspaceAt(position);
            break;
        case 2:
            model.replace(position, qMin(int(random.bounded(6)), length - position),
                pastes[random.bounded(int(pastes.size()))]);
            break;
        case 3:
            model.replace(position, qMin(int(random.bounded(80)), length - position), QString());
            break;
        case 4:
            model.undo();
            break;
        default:
            model.redo();
            break;
        }
        const ReferenceText seen = model.editorState();
        // Said only when it fails: where the texts part, and the edit that parted them.
        qsizetype parted = 0;
        while (parted < seen.text.size() && parted < model.current().text.size()
            && seen.text[parted] == model.current().text[parted])
            ++parted;
        QVERIFY2(seen.text == model.current().text,
            qPrintable(QStringLiteral("edit %1 (action %2 at %3): the text differs at %4")
                           .arg(edit)
                           .arg(action)
                           .arg(position)
                           .arg(parted)));
        QVERIFY2(sameVisibleColors(seen, model.current()),
            qPrintable(QStringLiteral("edit %1: colours").arg(edit)));
        QCOMPARE(window->editor()->Text(), model.current().text);
        QVERIFY(longestHeld(window->editor()) <= Longest);
    }
}

void TestLongLines::accessibilityTellsTheTextNotTheBreaks()
{
    QRandomGenerator random(2801);
    RichTextBox box;
    box.setLongestLine(Longest);
    box.resize(400, 300);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString page = longLines(random, 2000);
    box.setText(page);
    QVERIFY(breaksOf(box).size() > 10);
    QPlainTextEdit *edit = box.findChild<QPlainTextEdit *>();
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(editor);
    QCOMPARE(editor->role(), QAccessible::EditableText);
    QCOMPARE(editor->text(QAccessible::Name), QStringLiteral("Page source"));
    QAccessibleTextInterface *text = editor->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(page.size()));
    QCOMPARE(text->text(0, text->characterCount()), page);
    QCOMPARE(text->text(500, 700), page.mid(500, 200));
    QCOMPARE(editor->text(QAccessible::Value), page);

    // Offsets are the text's both ways, far past many breaks.
    const int far = int(page.size()) - 30;
    box.setSelStart(far);
    QCOMPARE(text->cursorPosition(), far);
    text->setCursorPosition(far - 100);
    QCOMPARE(box.SelStart(), far - 100);
    text->setSelection(0, 900, 1400);
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(QList<int>({ start, end }), QList<int>({ 900, 1400 }));
    QCOMPARE(box.SelText(), page.mid(900, 500));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // A line seen through the interface is a line of the text: the breaks add none.
    int lineStart = -1;
    int lineEnd = -1;
    const QString line = text->textAtOffset(far, QAccessible::LineBoundary, &lineStart, &lineEnd);
    const int realStart = int(page.lastIndexOf(u'\n', far)) + 1;
    QCOMPARE(lineStart, realStart);
    QVERIFY(line.startsWith(page.mid(realStart, 40)));

    // Where a character is drawn leads back to it.
    text->setCursorPosition(far);
    edit->ensureCursorVisible();
    const QRect rect = text->characterRect(far);
    QVERIFY(!rect.isEmpty());
    QCOMPARE(text->offsetAtPoint(rect.center()), far);

    // Edits through the interface are edits of the text, as typing them would be.
    QAccessibleEditableTextInterface *editable = editor->editableTextInterface();
    QVERIFY(editable);
    int changes = 0;
    connect(&box, &RichTextBox::Change, this, [&changes] { ++changes; });
    editable->insertText(far, QStringLiteral("<b>"));
    QCOMPARE(box.Text(), QString(page).insert(far, QStringLiteral("<b>")));
    editable->deleteText(far, far + 3);
    editable->replaceText(10, 12, QStringLiteral("!"));
    QCOMPARE(box.Text(), QString(page).replace(10, 2, QStringLiteral("!")));
    QCOMPARE(changes, 3);
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
