/*
 * Checks the undo history from three sides: scripted edits in a real window, long random runs
 * compared with EditingModel, and EditHistory alone with large contents. Slot 0 is the empty text,
 * and opening a page records two snapshots above it, so the index starts at 2 and the first edit
 * becomes slot 3. Several tests call markSaved just before Undo or Redo, because a step that acts
 * makes the document unsaved and one that does nothing leaves it saved. The helpers cut, join and
 * compare RichText so that expected contents can be built without an editor.
 */
#include "edithistory.h"
#include "editingmodel.h"
#include "frametestbed.h"
#include "frmmain.h"
#include "frmmdi.h"
#include "richtextbox.h"
#include "richtextformat.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

namespace {

QPlainTextEdit *editOf(frmMain *window)
{
    return window->editor()->findChild<QPlainTextEdit *>();
}

// Sends one key click for each character, so each one becomes a snapshot of its own.
void type(frmMain *window, int position, const QString &text)
{
    window->editor()->setSelStart(position);
    QTest::keyClicks(editOf(window), text);
}

// [from, to) of the content, text and runs.
RichText rangeOf(const RichText &content, int from, int to)
{
    RichText out { content.text.mid(from, to - from), {} };
    int start = 0;
    for (const FormatRun &run : content.runs) {
        FormatRun piece = run;
        // The part of the run inside the range. For the range 5 to 10 and a run of 4 starting at
        // 3, it is 7 - 5 = 2. A run outside the range gives zero or less and is dropped.
        piece.length = qMin(to, start + run.length) - qMax(from, start);
        if (piece.length > 0)
            out.runs.append(piece);
        start += run.length;
    }
    return out;
}

// A page of the given length whose colours change every few characters.
RichText stripedPage(int length, QChar fill, quint32 firstColor)
{
    RichText page { QString(length, fill), {} };
    // Stripes of 7 characters alternate between firstColor and 0, and the last one is cut to fit:
    // a length of 10 gives runs of 7 and 3.
    for (int start = 0; start < length; start += 7)
        page.runs.append({ qMin(7, length - start), (start / 7) % 2 ? 0u : firstColor, 0, QString() });
    return page;
}

// The runs merged where neighbours share a format, so that two ways of cutting the same colours compare
// equal.
RichText merged(const RichText &content)
{
    RichText out { content.text, {} };
    for (const FormatRun &run : content.runs) {
        // Length is added only to a run of the same format, and empty runs are never appended, so
        // they can't make equal contents differ.
        if (!out.runs.isEmpty() && out.runs.last().sameFormat(run))
            out.runs.last().length += run.length;
        else if (run.length > 0)
            out.runs.append(run);
    }
    return out;
}

RichText applied(const RichText &content, const EditHistory::Step &step)
{
    // step.from and step.to are positions in the content before the step: that range is cut out
    // and the step's content put in its place. Merging joins the runs that meet at the two seams.
    const RichText before = rangeOf(content, 0, step.from);
    const RichText after = rangeOf(content, step.to, int(content.text.size()));
    return merged(
        { before.text + step.content.text + after.text, before.runs + step.content.runs + after.runs });
}

} // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void undoAtSlotZeroDoesNothing();
    void firstSnapshotsOfANewWindow();
    void undoAndRedoMarkTheDocumentChanged();
    void redoPastTheNewestDoesNothing();
    void anEditAfterUndoEndsTheRedoBranch();
    void undoPutsTheCaretAtTheUndoneEdit();
    void aFullHistoryKeepsTheNewestThousand();
    void randomEditsUndoAndRedoMatchTheModel();
    void changesLongerThanOneReadAreRecordedWhole_data();
    void changesLongerThanOneReadAreRecordedWhole();
};

void TestEditHistory::undoAtSlotZeroDoesNothing()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>x</p>");
    // From index 2, these two calls reach slot 0, the empty text.
    window->Undo();
    window->Undo();
    QCOMPARE(window->history().HistoryIndex(), 0);
    QCOMPARE(window->editor()->Text(), QString());
    // Marked saved so that the third Undo would show itself by clearing Saved if it did anything.
    markSaved(window);
    window->Undo();
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->history().HistoryIndex(), 0);
}

void TestEditHistory::firstSnapshotsOfANewWindow()
{
    FrameTestBed bed;
    bed.context.settings.DefaultFontName = QStringLiteral("DejaVu Sans Mono");
    frmMain *window = bed.openPage("<b>x</b>");
    QCOMPARE(window->history().HistoryIndex(), 2);

    // The first snapshot is the text as first put in: no default font; the pass colours it again.
    window->Undo();
    QCOMPARE(window->history().HistoryIndex(), 1);
    const RichText first = parseRichText(window->editor()->TextRTF());
    QCOMPARE(first.text, QStringLiteral("<b>x</b>"));
    for (const FormatRun &run : first.runs)
        QCOMPARE(run.fontName, QString());
    // The same number as the default tag colour in ReferenceColors: the restored text has been
    // through the colouring pass.
    QCOMPARE(first.runs.first().color, 16711680u);

    window->Undo();
    QCOMPARE(window->editor()->Text(), QString());
    window->Redo();
    QCOMPARE(window->editor()->Text(), QStringLiteral("<b>x</b>"));
    // The second snapshot differs from the first by its font, not its text, so the font name is
    // what tells them apart.
    window->Redo();
    QCOMPARE(
        parseRichText(window->editor()->TextRTF()).runs.first().fontName, QStringLiteral("DejaVu Sans Mono"));
}

void TestEditHistory::undoAndRedoMarkTheDocumentChanged()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p></p>");
    type(window, 3, "a");
    markSaved(window);
    window->Undo();
    QCOMPARE(window->Saved(), false);
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p></p>"));
    markSaved(window);
    window->Redo();
    QCOMPARE(window->Saved(), false);
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>a</p>"));
}

void TestEditHistory::redoPastTheNewestDoesNothing()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p></p>");
    type(window, 3, "ab");
    // Kept as RTF, so a change of colour or font would be noticed as well as one of text.
    const QString rtf = window->editor()->TextRTF();
    markSaved(window);
    window->Redo();
    QCOMPARE(window->editor()->TextRTF(), rtf);
    QCOMPARE(window->Saved(), true);
    QCOMPARE(window->history().HistoryIndex(), window->history().newestIndex());
}

void TestEditHistory::anEditAfterUndoEndsTheRedoBranch()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p></p>");
    type(window, 3, "abc"); // snapshots 3, 4 and 5
    QCOMPARE(window->history().HistoryIndex(), 5);
    window->Undo();
    window->Undo();
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>a</p>"));
    type(window, 4, "z");
    // Two Undos went from 5 back to 3, so the z is recorded as 4 and the old snapshots 4 and 5 are
    // gone. The Redo below therefore has nothing to move to.
    QCOMPARE(window->history().HistoryIndex(), 4);
    QCOMPARE(window->history().newestIndex(), 4);
    window->Redo();
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>az</p>"));
    window->Undo();
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>a</p>"));
}

void TestEditHistory::undoPutsTheCaretAtTheUndoneEdit()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage("<p>one</p>\n<p>two</p>");
    // Position 17 is just after "two": 10 characters of the first paragraph, 1 line break, 3 of
    // "<p>" and 3 of "two".
    type(window, 17, "X");
    // Moves the caret away, so that finding it at 17 afterwards can only be the work of Undo.
    window->editor()->setSelStart(0);
    window->Undo();
    QCOMPARE(window->editor()->SelStart(), 17);
    window->Redo();
    QCOMPARE(window->editor()->SelStart(), 18);

    // Undoing a deletion puts the caret after the restored text.
    window->editor()->setSelStart(3);
    window->editor()->setSelLength(3);
    window->editor()->setSelText(QString());
    window->Undo();
    QCOMPARE(window->editor()->Text(), QStringLiteral("<p>one</p>\n<p>twoX</p>"));
    // "one" takes up positions 3 to 6, so the caret stands at its end.
    QCOMPARE(window->editor()->SelStart(), 6);
}

void TestEditHistory::aFullHistoryKeepsTheNewestThousand()
{
    FrameTestBed bed;
    frmMain *window = bed.openPage(QString());
    // Each pass is one edit and one snapshot. With slots 1 to 1000 kept, the newest holds 1100
    // characters and the oldest 1100 - 999 = 101.
    for (int i = 0; i < 1100; ++i)
        window->editor()->setSelText(QStringLiteral("x"));
    QCOMPARE(window->history().HistoryIndex(), 1000);
    for (int i = 0; i < 999; ++i)
        window->Undo();
    // Slot 1 now holds the state after the 101st edit; slot 0 is the empty text.
    QCOMPARE(window->history().HistoryIndex(), 1);
    QCOMPARE(window->editor()->Text(), QString(101, u'x'));
    // Slot 0 survives the dropping of old snapshots, so one more Undo goes from 101 characters
    // straight to the empty text.
    window->Undo();
    QCOMPARE(window->editor()->Text(), QString());
    window->Redo();
    QCOMPARE(window->editor()->Text(), QString(101, u'x'));
}

void TestEditHistory::randomEditsUndoAndRedoMatchTheModel()
{
    // A fixed seed repeats the same edits in every run, so the page and step named by a failure
    // can be found again.
    QRandomGenerator random(11);
    // Six of the ten characters are brackets, "!" or "-", so tags and comments often open, close
    // and break.
    static const QString alphabet = QStringLiteral("<<>>!-ab \n");
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        return text;
    };
    for (int page = 0; page < 4; ++page) {
        FrameTestBed bed;
        frmMain *window = bed.openPage(randomText(40 + int(random.bounded(400))));
        // Built after the page is open, since the model takes its starting text and colours from
        // the editor. Its default colours must match those of the bed's settings.
        EditingModel model(window, {});
        for (int step = 0; step < 600; ++step) {
            const int length = int(model.current().text.size());
            // The upper bound is exclusive, so adding 1 lets an edit fall at the very end and
            // keeps the call valid for an empty text.
            const int position = int(random.bounded(length + 1));
            const int action = int(random.bounded(10));
            if (action < 3)
                model.undo();
            else if (action < 5)
                model.redo();
            else if (action < 8)
                model.typeAt(position, randomText(1)[0]);
            else
                model.replace(position, qMin(int(random.bounded(5)), length - position),
                    randomText(int(random.bounded(4))));
            // Compared after every step, so a failure names the first step that went wrong rather
            // than a later result of it.
            QVERIFY2(sameVisibleColors(model.editorState(), model.current()),
                qPrintable(QStringLiteral("page %1 step %2 action %3").arg(page).arg(step).arg(action)));
            QCOMPARE(window->history().HistoryIndex(), model.historyIndex());
        }
    }
}

void TestEditHistory::changesLongerThanOneReadAreRecordedWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("changedLength");
    QTest::addColumn<bool>("sameText");
    // Read in slices, or taken whole from an editor that holds its content as one string.
    QTest::addColumn<bool>("heldWhole");
    // The lengths below lie a few characters past a multiple of this size or exactly on one, where
    // a last partial slice could be lost or an empty one added. For example, 3 * slice + 5 is
    // 196613.
    const int slice = 64 * 1024;
    for (const bool whole : { false, true }) {
        const char *how = whole ? ", held whole" : ", read in slices";
        QTest::addRow("recoloured, same text%s", how) << 3 * slice + 5 << 3 * slice + 5 << true << whole;
        QTest::addRow("replaced by a longer text%s", how) << slice + 3 << 2 * slice + 9 << false << whole;
        QTest::addRow("replaced by a shorter text%s", how) << 2 * slice + 9 << slice + 3 << false << whole;
        QTest::addRow("replaced by a text of the same length%s", how)
            << 2 * slice << 2 * slice << false << whole;
    }
}

void TestEditHistory::changesLongerThanOneReadAreRecordedWhole()
{
    QFETCH(int, length);
    QFETCH(int, changedLength);
    QFETCH(bool, sameText);
    QFETCH(bool, heldWhole);
    const RichText first = merged(stripedPage(length, u'a', 0xff));
    // With the same letter in both pages only the colours differ, so the history has to notice a
    // change that leaves the text as it was.
    RichText second = merged(stripedPage(changedLength, sameText ? u'a' : u'b', 0xff00));
    EditHistory history;
    RichText shown;
    const auto record = [&history, &shown, heldWhole](const RichText &content) {
        // The order matters: the change is noted while shown still has the old length, then shown
        // is replaced, and only then does record read the new content through the callback.
        history.noteChange(0, int(shown.text.size()), int(content.text.size()));
        shown = content;
        history.record([&shown](int from, int to) { return rangeOf(shown, from, to); },
            int(shown.text.size()), heldWhole ? std::optional<RichText>(shown) : std::nullopt);
    };
    record(first);
    record(second);

    // A step is returned only when there is a snapshot to go to, so it is checked before it is
    // applied. The length passed is that of the content now shown.
    const auto undo = history.undo(int(shown.text.size()));
    QVERIFY(undo);
    shown = applied(shown, *undo);
    QCOMPARE(shown, first);
    const auto redo = history.redo(int(shown.text.size()));
    QVERIFY(redo);
    shown = applied(shown, *redo);
    QCOMPARE(shown, second);
    // After the Redo, two more Undos lead back through the first content to the empty text the
    // history began with.
    for (const RichText &expected : { first, RichText() }) {
        const auto step = history.undo(int(shown.text.size()));
        QVERIFY(step);
        shown = applied(shown, *step);
        QCOMPARE(shown, expected);
    }
}

QTEST_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
