/*
 * Tests page checking and tidying through the real frame: commands are run as the menu runs them,
 * and the results are read from the pane, the editor's marks and the status label. Each test gets
 * its own FrameTestBed, whose prompts are answered from a queue, so an answer must be queued
 * before the command that asks. Checking delivers its result later through the event loop, so
 * tests wait for resultShown or poll. Most begin with openChecked, which returns once the first
 * result is in.
 */
#include "checkmessagesmodel.h"
#include "checkpane.h"
#include "documentfile.h"
#include "frametestbed.h"
#include "frmmdi.h"
#include "frmtidyoptions.h"
#include "openpage.h"
#include "pagechecker.h"
#include "pagecheckview.h"
#include "richtextbox.h"
#include "tidysettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

const QString BrokenPage
    = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n<body>\n"
                     "<p>one <foo>two</foo></p>\n<p><b>bold</p>\n<p><img src=\"a.png\"></p>\n"
                     "</body>\n</html>\n");

// A separator becomes "-", so that the grouping of a menu can be compared as well as its commands.
QStringList menuCaptions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, with init before and cleanup
// after each one. The helpers are not slots, so they are not taken for tests.
class tst_CheckPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menusEndWithTheCommands();
    void paneListsCountsAndMarks();
    void choosingAMessagePutsTheCaretThere();
    void errorsOnlyFilter();
    void selectionStaysWhereMessagesDidNotChange();
    void editsRecheckAfterAPause();
    void accessibilityOptionMarksItsMessages();
    void offHidesPaneMarksAndCounts();
    void tidyUpAndUndoGiveBackTheBytes();
    void tidyUpAsksFirstAndTellsWhyNot();

private:
    frmMain *openChecked(const QString &text);
    PageCheckView *view(frmMain *window) const { return PageCheckView::findIn(window); }

    std::unique_ptr<FrameTestBed> m_bed;
};

void tst_CheckPage::init()
{
    // Test mode moves the standard paths to separate test locations. It has to come before the bed
    // is made, so that nothing the bed reads or writes there belongs to the user.
    QStandardPaths::setTestModeEnabled(true);
    m_bed = std::make_unique<FrameTestBed>();
}

void tst_CheckPage::cleanup()
{
    // Without this, the next init would build its new bed while the old one was still alive, as
    // the old one goes only on assignment.
    m_bed.reset();
}

// Opens the text as a page, switches checking on and waits for the first result. Callers verify
// the returned window before using it, as a null stands for a result that never came.
frmMain *tst_CheckPage::openChecked(const QString &text)
{
    frmMain *window = m_bed->openPage(text);
    m_bed->frame->runCommand(FrameCommand::CheckPage);
    PageCheckView *checking = view(window);
    if (!checking)
        return window;
    // The spy starts after the command, so it counts on the result coming later from the event
    // loop. A result sent during the command would be missed and the wait would run out.
    QSignalSpy shown(checking, &PageCheckView::resultShown);
    if (!shown.wait(5000))
        return nullptr;
    return window;
}

void tst_CheckPage::menusEndWithTheCommands()
{
    const QStringList tail { QStringLiteral("-"), QStringLiteral("Check Page"),
        QStringLiteral("Tidy Up Page"), QStringLiteral("Check and Tidy Options...") };
    // The second pass opens a page first, so the commands must stand at the same place with and
    // without a window.
    for (const bool withWindow : { false, true }) {
        if (withWindow)
            m_bed->newBlankPage();
        const QMenu *edit = nullptr;
        for (QAction *action : m_bed->frame->menuBar()->actions()) {
            if (action->menu() && action->menu()->objectName() == QStringLiteral("mnuEdit"))
                edit = action->menu();
        }
        QVERIFY(edit);
        // A block of its own among those added at the menu's end.
        const QStringList captions = menuCaptions(edit);
        // This is the index of the separator before "Check Page". With the command at 12 it is 11;
        // with the command missing, indexOf gives -1 and this becomes -2, which the next check
        // catches.
        const qsizetype at = captions.indexOf(QStringLiteral("Check Page")) - 1;
        QVERIFY(at > 0);
        QCOMPARE(captions.mid(at, tail.size()), tail);
        // The four entries must be closed off: either the menu ends after them or another
        // separator follows.
        QVERIFY(at + tail.size() == captions.size() || captions[at + tail.size()] == QStringLiteral("-"));
    }
    // The loop's second pass has left a page open, which is the state these two commands are
    // checked in.
    QVERIFY(m_bed->frame->commandAction(FrameCommand::CheckPage)->isCheckable());
    QVERIFY(m_bed->frame->commandAction(FrameCommand::TidyUpPage)->isEnabled());
}

void tst_CheckPage::paneListsCountsAndMarks()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    CheckPane *pane = view(window)->pane();
    QVERIFY(pane->isVisible());
    QVERIFY(m_bed->frame->commandAction(FrameCommand::CheckPage)->isChecked());
    // Under the editor, in the window's edit pane.
    QCOMPARE(view(window)->splitter()->orientation(), Qt::Vertical);
    QVERIFY(window->editor()->isVisible());
    // The bottom of a QRect is the last row inside it: an editor from row 0 with a height of 300
    // ends at 299, and a pane starting at 300 passes.
    QVERIFY(window->editor()->geometry().bottom() < pane->mapTo(window, QPoint(0, 0)).y() + 1);

    const CheckResult &result = view(window)->result();
    QCOMPARE(pane->model()->rowCount(), result.messages.size());
    QCOMPARE(result.count(CheckMessage::Kind::Error), 1);
    const QLabel *counts = m_bed->frame->findChild<QLabel *>(QStringLiteral("lblCheck"));
    QVERIFY(counts && counts->isVisible());
    // One error is written in the singular, while "warnings" is fixed here, so the page must not
    // give exactly one warning.
    QCOMPARE(counts->text(),
        QStringLiteral("1 error, %1 warnings").arg(result.count(CheckMessage::Kind::Warning)));
    // Sorted by line.
    for (qsizetype i = 1; i < result.messages.size(); ++i)
        QVERIFY(result.messages[i - 1].line <= result.messages[i].line);

    const int foo = int(BrokenPage.indexOf(QStringLiteral("<foo>")));
    // Offset 2 falls on the first "o" of the tag, well inside the marked text. Offset 2 of the
    // whole page, checked below, lies in the doctype, which has no message.
    const QString tip = window->editor()->markToolTipAt(foo + 2);
    QVERIFY2(tip.contains(QStringLiteral("foo")), qPrintable(tip));
    QVERIFY(window->editor()->markToolTipAt(2).isEmpty());
}

void tst_CheckPage::choosingAMessagePutsTheCaretThere()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    CheckPane *pane = view(window)->pane();
    QTreeView *list = pane->lstMessages();
    int row = -1;
    for (int i = 0; i < pane->model()->rowCount(); ++i) {
        // The row is looked up by its code, so the test does not depend on how many messages come
        // before it.
        if (pane->model()->message(i).code == QStringLiteral("UNKNOWN_ELEMENT"))
            row = i;
    }
    QVERIFY(row >= 0);
    list->setFocus();
    list->setCurrentIndex(pane->model()->index(row, CheckMessagesModel::MessageColumn));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(window->editor()->SelStart(), int(BrokenPage.indexOf(QStringLiteral("<foo>"))));
    // Focus may arrive only after further events, so it is polled, while the caret must be right
    // at once.
    QTRY_VERIFY(window->editor()->hasFocus());

    // The caret goes back to the start, so that the double-click has to move it again.
    window->editor()->setSelStart(0);
    const QModelIndex bold = pane->model()->index(0, CheckMessagesModel::LineColumn);
    const QRect rect = list->visualRect(bold);
    QVERIFY(list->viewport()->rect().contains(rect.center()));
    // As the user's hand does it: the first press, then the double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    // A single click only selects the row; the caret must not move until the double-click.
    QCOMPARE(window->editor()->SelStart(), 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(window->editor()->SelStart(), pane->model()->message(0).position);
}

void tst_CheckPage::errorsOnlyFilter()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    CheckPane *pane = view(window)->pane();
    // With only one message the filter would have nothing to hide, and the row count below would
    // prove nothing.
    QVERIFY(pane->model()->rowCount() > 1);
    pane->chkErrorsOnly()->setChecked(true);
    QCOMPARE(pane->model()->rowCount(), 1);
    QCOMPARE(pane->model()->message(0).kind, CheckMessage::Kind::Error);
    pane->chkErrorsOnly()->setChecked(false);
    QCOMPARE(pane->model()->rowCount(), view(window)->result().messages.size());
}

void tst_CheckPage::selectionStaysWhereMessagesDidNotChange()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    CheckPane *pane = view(window)->pane();
    QTreeView *list = pane->lstMessages();
    // Row 2 needs at least three messages, and it leaves rows above and below the selection.
    list->setCurrentIndex(pane->model()->index(2, 0));
    // A reset makes a view lose its current row, so the number of resets tells whether the list
    // was left alone.
    QSignalSpy reset(pane->model(), &QAbstractItemModel::modelReset);
    QSignalSpy shown(view(window), &PageCheckView::resultShown);
    // Text typed into the title changes no message.
    RichTextBox *editor = window->editor();
    editor->setSelStart(int(BrokenPage.indexOf(QStringLiteral("t</title>"))));
    // The editor may hand its keyboard input to an inner widget; the keys must go to the one that
    // really takes them.
    QTest::keyClicks(editor->focusProxy() ? editor->focusProxy() : editor, QStringLiteral("x"));
    QVERIFY(shown.wait(5000));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(list->currentIndex().row(), 2);

    // A new message above moves the rows: the same message is selected again.
    const CheckMessage selected = pane->model()->message(2);
    // The editor's own text is searched here, as the "x" typed above has moved everything after it
    // by one character from where BrokenPage has it.
    editor->setSelStart(int(editor->Text().indexOf(QStringLiteral("<p><img"))));
    editor->setSelText(QStringLiteral("<bar></bar>"));
    QVERIFY(shown.wait(5000));
    // The spy counts from its creation: none after the typed letter, one after the new element.
    QCOMPARE(reset.size(), 1);
    // The message is compared, not the row number, because the same message may now stand in
    // another row.
    QCOMPARE(pane->model()->message(list->currentIndex().row()), selected);
}

void tst_CheckPage::editsRecheckAfterAPause()
{
    frmMain *window = openChecked(QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body>"
                                                 "<p>fine</p></body></html>"));
    QVERIFY(window);
    // A page without messages is the baseline, so whatever is counted later comes from the edit
    // alone.
    QCOMPARE(view(window)->result().messages.size(), 0);
    const QLabel *counts = m_bed->frame->findChild<QLabel *>(QStringLiteral("lblCheck"));
    QCOMPARE(counts->text(), QStringLiteral("0 errors, 0 warnings"));
    RichTextBox *editor = window->editor();
    editor->setSelStart(int(editor->Text().indexOf(QStringLiteral("fine"))));
    editor->setSelText(QStringLiteral("<foo>"));
    // No events have run since the edit, so this shows that an edit does not start a check by
    // itself at once.
    QVERIFY(!view(window)->checker()->isChecking());
    // The inserted tag is unknown and never closed. Both counts are one, so both words must be in
    // the singular.
    QTRY_COMPARE_WITH_TIMEOUT(counts->text(), QStringLiteral("1 error, 1 warning"), 5000);
}

void tst_CheckPage::accessibilityOptionMarksItsMessages()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    // Accessibility messages are off at first; otherwise finding some later would not show that
    // the option works.
    QCOMPARE(view(window)->result().count(CheckMessage::Kind::Access), 0);
    // The options page, worked as the user does.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<frmTidyOptions *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->cboAccessibility->setCurrentIndex(1);
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QSignalSpy shown(view(window), &PageCheckView::resultShown);
    m_bed->frame->runCommand(FrameCommand::TidyOptions);
    // Confirms that entry 1 of the list, chosen above, is stored as Priority1.
    QCOMPARE(TidySettings::accessibility(m_bed->context.preferences), AccessibilityLevel::Priority1);
    QVERIFY(shown.wait(5000));
    const CheckResult &result = view(window)->result();
    QVERIFY(result.count(CheckMessage::Kind::Access) > 0);
    CheckPane *pane = view(window)->pane();
    bool listed = false;
    for (int row = 0; row < pane->model()->rowCount(); ++row) {
        const QModelIndex kind = pane->model()->index(row, CheckMessagesModel::KindColumn);
        // One row must have both the code and the shown kind; the result is gathered over the
        // rows, so its place in the list does not matter.
        listed |= pane->model()->message(row).code == QStringLiteral("IMG_MISSING_ALT")
            && kind.data().toString() == QStringLiteral("Accessibility");
    }
    QVERIFY(listed);
    QVERIFY(m_bed->frame->findChild<QLabel *>(QStringLiteral("lblCheck"))
                ->text()
                .contains(QStringLiteral("accessibility")));
}

void tst_CheckPage::offHidesPaneMarksAndCounts()
{
    frmMain *window = openChecked(BrokenPage);
    QVERIFY(window);
    const int foo = int(BrokenPage.indexOf(QStringLiteral("<foo>")));
    // The command is a switch: openChecked turned checking on, so running it again turns it off.
    m_bed->frame->runCommand(FrameCommand::CheckPage);
    QVERIFY(!view(window)->isOn());
    QVERIFY(!view(window)->pane()->isVisible());
    QVERIFY(window->editor()->markToolTipAt(foo + 1).isEmpty());
    QVERIFY(!m_bed->frame->findChild<QLabel *>(QStringLiteral("lblCheck"))->isVisible());
    QVERIFY(!m_bed->frame->commandAction(FrameCommand::CheckPage)->isChecked());
    // The marks are no part of the text, so taking them away must leave it as it was opened.
    QCOMPARE(window->editor()->Text(), BrokenPage);
}

void tst_CheckPage::tidyUpAndUndoGiveBackTheBytes()
{
    // Windows-1252, mixed line ends, an entity and a byte that is no Windows-1252 character.
    const QByteArray bytes
        = "<html>\r\n<head><meta charset=\"windows-1252\"><title>caf\xe9</title></head>\n"
          "<body><P>na\xefve &eacute; \x81 <b>x</b>\r\n<ul><li>one<li>two</ul>\r</body></html>";
    const QString path = m_bed->folder.filePath(QStringLiteral("page.htm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    frmMain *window = openPage(m_bed->context, path, RecentListUpdate::None).window;
    QVERIFY(window);
    // Reading and writing back without a change must already give the same bytes; only then does
    // the same comparison after Undo say something about tidying.
    QCOMPARE(documentBytes(window->editor()->Text(), window->format()), bytes);

    m_bed->prompts.buttonAnswers.enqueue(QMessageBox::Yes);
    m_bed->frame->runCommand(FrameCommand::TidyUpPage);
    QCOMPARE(m_bed->prompts.messagesAsked.size(), 1);
    // The question tells how many lines are concerned; the number itself is left open.
    QVERIFY2(m_bed->prompts.messagesAsked[0].text.contains(QStringLiteral(" lines")),
        qPrintable(m_bed->prompts.messagesAsked[0].text));
    const QString tidied = window->editor()->Text();
    QVERIFY(tidied != QString::fromLatin1(bytes));
    // The source leaves out the end tags of its list items, so this one can only come from
    // tidying.
    QVERIFY(tidied.contains(QStringLiteral("<li>one</li>")));
    QVERIFY(!window->Saved());
    const QByteArray tidiedBytes = documentBytes(tidied, window->format());
    // Kept in the page's encoding, with its most common line end, the undecodable byte as it was.
    QVERIFY(tidiedBytes.contains("caf\xe9"));
    QVERIFY(tidiedBytes.contains("\x81"));
    // The source has CR LF twice, LF once and CR once, so CR LF is the line end expected
    // throughout the new list.
    QVERIFY(tidiedBytes.contains("</li>\r\n"));
    QVERIFY(tidiedBytes.contains("charset=\"windows-1252\""));

    // A single Undo must take back the whole tidying, down to the mixed line ends and the
    // undecodable byte.
    window->Undo();
    QCOMPARE(documentBytes(window->editor()->Text(), window->format()), bytes);
    window->Redo();
    QCOMPARE(window->editor()->Text(), tidied);
}

void tst_CheckPage::tidyUpAsksFirstAndTellsWhyNot()
{
    // The page is opened without switching checking on, so Tidy Up has to find the error by
    // itself.
    frmMain *window = m_bed->openPage(BrokenPage);
    m_bed->prompts.buttonAnswers.enqueue(QMessageBox::Ok);
    m_bed->frame->runCommand(FrameCommand::TidyUpPage);
    QCOMPARE(m_bed->prompts.messagesAsked.size(), 1);
    // A page with an error is not tidied: the one message gives the number of errors, and the text
    // below is unchanged.
    QVERIFY(m_bed->prompts.messagesAsked[0].text.contains(QStringLiteral("1 error")));
    QCOMPARE(window->editor()->Text(), BrokenPage);

    // No to the question leaves the page as it is.
    window->editor()->setText(QStringLiteral("<html><head><title>t</title></head><body><p>x</body></html>"));
    // The text is read back from the editor, so the later comparison does not depend on how the
    // editor holds what it was given.
    const QString before = window->editor()->Text();
    m_bed->prompts.buttonAnswers.enqueue(QMessageBox::No);
    m_bed->frame->runCommand(FrameCommand::TidyUpPage);
    // The list of messages keeps growing through the test: the first refusal is entry 0, this
    // question entry 1.
    QCOMPARE(m_bed->prompts.messagesAsked.size(), 2);
    // Yes and No show that this is the question and not another refusal: the missing end tag of
    // the paragraph does not stop tidying as an error does.
    QCOMPARE(m_bed->prompts.messagesAsked[1].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(window->editor()->Text(), before);
}

// The class is declared in this source file, so its moc output has to be included here, after the
// declaration, for the test to link.
QTEST_MAIN(tst_CheckPage)
#include "tst_checkpage.moc"
