// Typing (with the recovery journal off and on), colouring, Undo and Redo on big pages, each against a bare
// QPlainTextEdit in the same run.
#include "benchframe.h"
#include "benchsupport.h"
#include "documentregistry.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "recoveryjournal.h"
#include "richtextbox.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextStream>

#include <malloc.h>

namespace {

QTextStream &out = benchOut();

double heapMegabytes()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Counts the area the viewport repaints.
class PaintMeter final : public QObject {
public:
    qint64 area = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

QPlainTextEdit *editOf(frmMain *window)
{
    return window->editor()->findChild<QPlainTextEdit *>();
}

struct Bench {
    AppContext &context;
    QTemporaryDir recoveryFolder;

    void run(int bytes)
    {
        const QString page = generatePage(bytes);
        out << QStringLiteral("\n== page of %1 KB, %2 lines ==\n")
                   .arg(page.size() / 1024)
                   .arg(page.count(u'\n'));

        // The first colouring of a freshly opened page; each figure the median of a few runs.
        const int runs = bytes > 2 * 1024 * 1024 ? 3 : 7;
        const Timings bareOpen = measure(runs, [&] {
            QPlainTextEdit edit;
            edit.setPlainText(page);
            colorEveryTag(edit);
        });
        // The window itself, menus and all, costs the same for any page; the pass is what grows.
        const Timings emptyOpen = measure(runs, [&] {
            OpenDocumentWindow(context, QString(), QStringLiteral("empty.htm"), false, QString())->unload();
        });
        const Timings ourOpen = measure(runs, [&] {
            OpenDocumentWindow(context, page, QStringLiteral("bench.htm"), false, QString())->unload();
        });
        QCoreApplication::processEvents();
        out << QStringLiteral(
            "open with colouring: %1 ms (an empty page %2 ms); bare setPlainText + a format per "
            "tag %3 ms; ratio of text and colouring %4 (budget 2)\n")
                   .arg(ourOpen.median, 0, 'f', 1)
                   .arg(emptyOpen.median, 0, 'f', 1)
                   .arg(bareOpen.median, 0, 'f', 1)
                   .arg((ourOpen.median - emptyOpen.median) / bareOpen.median, 0, 'f', 2);
        QPlainTextEdit bare;
        bare.setPlainText(page);
        frmMain *window = OpenDocumentWindow(context, page, QStringLiteral("bench.htm"), false, QString());
        QCoreApplication::processEvents();

        // One typed character in the middle of the page, against the same key in a bare editor.
        bare.show();
        const int middle = int(page.size() / 2);
        QTextCursor bareCursor = bare.textCursor();
        bareCursor.setPosition(middle);
        bare.setTextCursor(bareCursor);
        const Timings bareKey = measure(300, [&] { QTest::keyClick(&bare, Qt::Key_X); });
        window->editor()->setSelStart(middle);
        const Timings ourKey = measure(300, [&] { QTest::keyClick(editOf(window), Qt::Key_X); });
        printRow(QStringLiteral("bare QPlainTextEdit key"), bareKey, QStringLiteral("-"));
        printRow(QStringLiteral("typed key, change handling"), ourKey, QStringLiteral("p99 2 ms"));
        out << QStringLiteral("ratio to bare: median %1, p99 %2 (budget 4)\n")
                   .arg(ourKey.median / bareKey.median, 0, 'f', 2)
                   .arg(ourKey.p99 / bareKey.p99, 0, 'f', 2);

        recoveryOn(page, middle, ourKey, bareKey);

        // At offset 0 every change colours the whole text.
        window->editor()->setSelStart(0);
        const Timings atStart = measure(20, [&] { QTest::keyClick(editOf(window), Qt::Key_Delete); });
        printRow(QStringLiteral("Delete at offset 0, whole-text pass"), atStart, QStringLiteral("-"));
        window->editor()->setSelStart(middle);

        const Timings undo = measure(100, [&] { window->Undo(); });
        const Timings redo = measure(100, [&] { window->Redo(); });
        printRow(QStringLiteral("Undo step"), undo, QStringLiteral("10 ms at 5 MB"));
        printRow(QStringLiteral("Redo step"), redo, QStringLiteral("10 ms at 5 MB"));

        // A character that makes a tag of plain text repaints its line only.
        PaintMeter meter;
        editOf(window)->viewport()->installEventFilter(&meter);
        window->editor()->setSelStart(middle);
        QTest::keyClicks(editOf(window), "<q");
        QCoreApplication::processEvents();
        meter.area = 0;
        QTest::keyClick(editOf(window), Qt::Key_Greater);
        QCoreApplication::processEvents();
        const QSize viewport = editOf(window)->viewport()->size();
        out << QStringLiteral("repaint for a key that colours its line: %1 px of a %2x%3 viewport\n")
                   .arg(meter.area)
                   .arg(viewport.width())
                   .arg(viewport.height());
        editOf(window)->viewport()->removeEventFilter(&meter);
        window->unload();
        QCoreApplication::processEvents();
    }

    // The same key in the same page opened afresh, with the recovery journal watching its window as the
    // program runs it (a fresh window: the line typed in grows with every key). Once typing pauses, the
    // typing thread takes the text and the journal's own thread writes the copy; the figures show both
    // shares.
    void recoveryOn(const QString &page, int position, const Timings &ourKey, const Timings &bareKey)
    {
        RecoveryJournal journal(recoveryFolder.filePath(QStringLiteral("recovery")));
        journal.follow(context.frame().documents());
        frmMain *window = OpenDocumentWindow(context, page, QStringLiteral("watched.htm"), false, QString());
        QCoreApplication::processEvents();
        window->editor()->setSelStart(position);
        const Timings watchedKey = measure(300, [&] { QTest::keyClick(editOf(window), Qt::Key_X); });
        printRow(QStringLiteral("typed key, recovery journal on"), watchedKey, QStringLiteral("p99 2 ms"));
        out << QStringLiteral(
            "ratio to the key without the journal: median %1, p99 %2; to bare: median %3, p99 %4 "
            "(budget 4)\n")
                   .arg(watchedKey.median / ourKey.median, 0, 'f', 2)
                   .arg(watchedKey.p99 / ourKey.p99, 0, 'f', 2)
                   .arg(watchedKey.median / bareKey.median, 0, 'f', 2)
                   .arg(watchedKey.p99 / bareKey.p99, 0, 'f', 2);
        const Timings copy = measure(10, [&] {
            QTest::keyClick(editOf(window), Qt::Key_X);
            journal.writePending();
        });
        printRow(QStringLiteral("key + recovery copy on disk"), copy, QStringLiteral("-"));
        // What the journal takes on the typing thread: the history's newest state, its chunks shared.
        const Timings taken = measure(10, [&] {
            const RichTextSnapshot state = window->document().history().current();
            Q_UNUSED(state);
        });
        printRow(QStringLiteral("  of it on the typing thread"), taken, QStringLiteral("-"));
        const Timings whole = measure(10, [&] { window->editor()->Text(); });
        printRow(QStringLiteral("  (the whole text, as it was taken before)"), whole, QStringLiteral("-"));
        window->unload();
        QCoreApplication::processEvents();
    }

    // Where each of the 1000 characters is typed: all in the middle of the page, or each at a place of its
    // own.
    static QList<int> places(int length, bool scattered)
    {
        QList<int> at;
        QRandomGenerator random(7);
        for (int i = 0; i < 1000; ++i)
            at.append(scattered ? int(random.bounded(qint64(length))) : length / 2);
        return at;
    }

    // The heap a bare coloured editor holds for the page after the same keys at the same places: the text,
    // its formats and the lines Qt laid out to show each place, without any undo stack.
    static double bareEditorMegabytes(const QString &page, const QList<int> &at)
    {
        const double before = heapMegabytes();
        QPlainTextEdit bare;
        bare.document()->setUndoRedoEnabled(false);
        bare.setPlainText(page);
        colorEveryTag(bare);
        bare.show();
        for (const int place : at) {
            if (place != bare.textCursor().position() - 1) {
                QTextCursor cursor = bare.textCursor();
                // The bare document may hold the page's line ends as fewer characters than ours.
                cursor.setPosition(qMin(place, bare.document()->characterCount() - 1));
                bare.setTextCursor(cursor);
            }
            QTest::keyClick(&bare, Qt::Key_X);
        }
        return heapMegabytes() - before;
    }

    double windowMegabytes(const QString &page, const QList<int> &at)
    {
        const double before = heapMegabytes();
        frmMain *window = OpenDocumentWindow(context, page, QStringLiteral("memory.htm"), false, QString());
        for (const int place : at) {
            if (place != window->editor()->SelStart() - 1)
                window->editor()->setSelStart(place);
            QTest::keyClick(editOf(window), Qt::Key_X);
        }
        const double used = heapMegabytes() - before;
        window->unload();
        QCoreApplication::processEvents();
        return used;
    }

    void memory(int bytes)
    {
        const QString page = generatePage(bytes);
        QCoreApplication::processEvents();
        out << QStringLiteral("\n== memory, %1 KB page, 1000 typed characters ==\n").arg(page.size() / 1024);
        double bareInOnePlace = 0;
        for (const bool scattered : { false, true }) {
            const QList<int> at = places(int(page.size()), scattered);
            const double bare = bareEditorMegabytes(page, at);
            const double ours = windowMegabytes(page, at);
            out << QStringLiteral(
                "%1: bare coloured editor %2 MB; document window %3 MB; edit history and window "
                "above the document %4 MB (budget 20)\n")
                       .arg(scattered ? QStringLiteral("typed at random places")
                                      : QStringLiteral("typed in one place"))
                       .arg(bare, 0, 'f', 1)
                       .arg(ours, 0, 'f', 1)
                       .arg(ours - bare, 0, 'f', 1);
            // Qt keeps the layout of every line it showed: against a bare editor that showed one place
            // only, that cost counts as ours.
            if (scattered)
                out << QStringLiteral("  above the bare editor typed in one place: %1 MB\n")
                           .arg(ours - bareInOnePlace, 0, 'f', 1);
            else
                bareInOnePlace = bare;
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    AppContext &context = bench.context;
    out << "platform " << QGuiApplication::platformName() << "\n";

    warmUp(context);

    Bench runs { context, {} };
    for (const int bytes : { 100 * 1024, 1024 * 1024, 5 * 1024 * 1024 })
        runs.run(bytes);
    runs.memory(1024 * 1024);
    return 0;
}
