// A minified page, all on one line: opening it and typing in its middle, against a bare QPlainTextEdit.
#include "benchframe.h"
#include "benchsupport.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "richtextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>

namespace {

// Turns a generated page into a single line, opens it in a document window and times keys sent to
// the inner text widget. At 1 MB a bare editor goes through the opening and the typed key first;
// at 5 MB only the program's window is timed. Each timed key includes a turn of the event loop, so
// drawing is counted as well as the text change.
QTextStream &out = benchOut();

// Each line feed becomes a space, so words on either side of a break stay apart: "a\r\nb" turns
// into "a b". The result is a little shorter than the generated page.
QString minified(int bytes)
{
    QString page = generatePage(bytes);
    page.remove(u'\r');
    page.replace(u'\n', u' ');
    return page;
}

// A key and the repaint it causes.
void typeAndShow(QWidget *edit, Qt::Key key)
{
    QTest::keyClick(edit, key);
    // Repaints are posted as events; without this turn the time would stop at the text change.
    QCoreApplication::processEvents();
}

void run(AppContext &context, int bytes, bool withBare)
{
    const QString page = minified(bytes);
    out << QStringLiteral("\n== %1 KB on one line ==\n").arg(page.size() / 1024);
    const int middle = int(page.size() / 2);
    // The bare editor lives only in this block, so it is gone before the program's own timer
    // starts.
    if (withBare) {
        QElapsedTimer timer;
        timer.start();
        QPlainTextEdit bare;
        bare.setLineWrapMode(QPlainTextEdit::NoWrap);
        bare.setPlainText(page);
        bare.show();
        QCoreApplication::processEvents();
        const double bareOpen = timer.nsecsElapsed() / 1e6;
        QTextCursor cursor = bare.textCursor();
        cursor.setPosition(middle);
        bare.setTextCursor(cursor);
        // Scrolling to the new caret is dealt with here, so the first timed key does not pay for
        // it.
        QCoreApplication::processEvents();
        const Timings bareKey = measure(4, [&] { typeAndShow(&bare, Qt::Key_X); });
        out << QStringLiteral("bare QPlainTextEdit: open and shown %1 ms\n").arg(bareOpen, 0, 'f', 1);
        printRow(QStringLiteral("bare key in the middle, shown"), bareKey, QStringLiteral("-"));
    }
    QElapsedTimer timer;
    timer.start();
    frmMain *window = OpenDocumentWindow(context, page, QStringLiteral("minified.htm"), false, QString());
    QCoreApplication::processEvents();
    out << QStringLiteral("open with colouring, shown: %1 ms (budget 2 x bare)\n")
               .arg(timer.nsecsElapsed() / 1e6, 0, 'f', 1);
    auto *edit = window->editor()->findChild<QPlainTextEdit *>();
    window->editor()->setSelStart(middle);
    QCoreApplication::processEvents();
    const Timings key = measure(60, [&] { typeAndShow(edit, Qt::Key_X); });
    printRow(QStringLiteral("key in the middle, shown"), key, QStringLiteral("16 ms at 1 MB, 50 ms at 5 MB"));
    // These take out the letters typed just before, with the caret still in the middle.
    const Timings backspace = measure(60, [&] { typeAndShow(edit, Qt::Key_Backspace); });
    printRow(QStringLiteral("Backspace in the middle, shown"), backspace, QStringLiteral("as a key"));
    // On a single line these two keys travel the whole page, and one sample holds both trips.
    const Timings end = measure(10, [&] {
        typeAndShow(edit, Qt::Key_End);
        typeAndShow(edit, Qt::Key_Home);
    });
    printRow(QStringLiteral("End, then Home"), end, QStringLiteral("-"));
    window->unload();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    out << "platform " << QGuiApplication::platformName() << "\n";
    run(bench.context, 1024 * 1024, true);
    run(bench.context, 5 * 1024 * 1024, false);
    return 0;
}
