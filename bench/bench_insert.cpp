// From an Insert menu item to the inserted text coloured, on a 5 MB page, against a bare QPlainTextEdit
// insert.
#include "benchframe.h"
#include "benchsupport.h"
#include "frmmain.h"
#include "frmtable.h"
#include "insertmenu.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "richtextbox.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

namespace {

// Runs the same kind of insertion through a bare text cursor and then through the actions of a
// document window's Insert menu, on one page text in one process, so the two medians can be
// divided. The table item opens a dialog, so its answer is queued before the item is triggered.
// Cancelled runs give the dialog's own cost, which is taken off the runs that insert.
QTextStream &out = benchOut();

// Presses the table dialog's Insert, or its Cancel, once it is shown.
void answerTableDialog(bool insert)
{
    // The zero timer fires when the event loop next turns, so the caller queues the answer first
    // and triggers the item after it. The flag is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, qApp, [insert] {
        auto *dialog = qobject_cast<frmtable *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Set for Cancel too, so that both kinds of run do the same work up to the button.
        dialog->VScroll2->setValue(2);
        dialog->VScroll3->setValue(3);
        (insert ? dialog->cmdinsert : dialog->cmdcancel)->click();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    out << "platform " << QGuiApplication::platformName() << "\n";

    const QString page = generatePage(5 * 1024 * 1024);
    const int middle = int(page.size() / 2);
    out << QStringLiteral("== page of %1 KB, insertion in the middle ==\n").arg(page.size() / 1024);

    QPlainTextEdit bare;
    bare.setPlainText(page);
    colorEveryTag(bare);
    bare.show();
    QTextCursor bareCursor = bare.textCursor();
    bareCursor.setPosition(middle);
    // The cursor ends up behind what it inserted, so each run adds its tag after the last one.
    const Timings bareInsert = measure(100, [&] { bareCursor.insertText(QStringLiteral("<b>")); });

    frmMain *window = OpenDocumentWindow(bench.context, page, QStringLiteral("bench.htm"), false, QString());
    QCoreApplication::processEvents();
    auto *insertMenu = window->popupMenu()->findChild<QMenu *>(QStringLiteral("mnuInsert"));
    // The search by object name is repeated in each timed run and so counts in the menu figures.
    const auto item = [insertMenu](const char *name) { return insertMenu->findChild<QAction *>(name); };

    window->editor()->setSelStart(middle);
    const Timings bold = measure(100, [&] { item("mnuboldstart")->trigger(); });
    const Timings script = measure(50, [&] { item("mnuipscript")->trigger(); });
    const Timings tableCancelled = measure(20, [&] {
        answerTableDialog(false);
        item("mnutable")->trigger();
    });
    const Timings table = measure(20, [&] {
        answerTableDialog(true);
        item("mnutable")->trigger();
    });

    printRow(QStringLiteral("bare QPlainTextEdit insert"), bareInsert, QStringLiteral("-"));
    printRow(QStringLiteral("Bold Start, inserted and coloured"), bold, QStringLiteral("p99 2 ms"));
    printRow(QStringLiteral("Ip Script, 8 lines"), script, QStringLiteral("p99 2 ms"));
    printRow(QStringLiteral("Table dialog shown, cancelled"), tableCancelled, QStringLiteral("-"));
    printRow(QStringLiteral("Table dialog, 2 x 3 inserted"), table, QStringLiteral("-"));
    // With a table median of 30 ms and a cancelled median of 22 ms, the second figure printed is
    // 8.00.
    out << QStringLiteral("Bold Start ratio to bare: median %1 (budget 4); the table's insertion beyond its "
                          "dialog: median %2 ms\n")
               .arg(bold.median / bareInsert.median, 0, 'f', 2)
               .arg(table.median - tableCancelled.median, 0, 'f', 2);
    window->unload();
    QCoreApplication::processEvents();
    return 0;
}
