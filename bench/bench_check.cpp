// Check Page and Tidy Up: Tidy's check of a 100 KB and a 5 MB page on its own thread, a typed key on the
// 5 MB page with checking off and on (its marks drawn, and while a check runs), and Tidy Up of the 5 MB
// page with its one Undo back to the same bytes.
//
//   bench_check FOLDER   instead checks and tidies every .html page under FOLDER as opened from disk, and
//                        tells the slowest and any message whose place is not the line Tidy names.
#include "benchframe.h"
#include "benchsupport.h"
#include "documentfile.h"
#include "frmmain.h"
#include "pagecheck.h"
#include "pagechecker.h"
#include "pagecheckview.h"
#include "pagegenerator.h"
#include "richtextbox.h"
#include "tidyup.h"
#include "tidyupcommand.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream &out = benchOut();

// Sends the key straight to the widget and then paints at once: repaint() draws inside the call,
// whereas update() would leave the drawing to a later pass of the event loop, outside the time
// measured around this function.
void typeAndDraw(QPlainTextEdit *edit)
{
    QTest::keyClick(edit, Qt::Key_X);
    edit->viewport()->repaint();
}

// The generated page with faults Tidy finds, about one every 5 KB: an unknown element (an error, which
// Tidy Up will not mend), an image without its alt text, an unclosed bold.
QString withFaults(QString page, bool errors)
{
    // The gap is counted from the closing bracket of the tag last used, not from the start of the
    // page, so the faults lie 5 KB apart plus the way to the next "<p".
    constexpr qsizetype Every = 5 * 1024;
    QStringList faults { QStringLiteral("<img src=\"a.png\">"), QStringLiteral("<b>") };
    if (errors)
        faults << QStringLiteral("<foo>x</foo>");
    // Nothing before offset 5120 is touched, so a page with no "<p" after that point comes back
    // unchanged.
    qsizetype at = Every;
    for (int n = 0;; ++n) {
        at = page.indexOf(QStringLiteral("<p"), at);
        if (at < 0)
            break;
        const qsizetype end = page.indexOf(u'>', at);
        if (end < 0)
            break;
        // The fault goes in just behind the tag, and the kinds take turns: image, bold, unknown
        // element, image again, or only the first two without errors. With the bracket at 5200 the
        // fault starts at 5201 and the next search at 10320, well past what was inserted.
        page.insert(end + 1, faults[n % faults.size()]);
        at = end + Every;
    }
    return page;
}

void benchCheck(const QString &page, int runs, const QString &budget)
{
    // This run is not timed; it supplies the message count and summary printed below the timings.
    const CheckResult result = checkPage(page, AccessibilityLevel::None);
    printRow(QStringLiteral("check of a %1 KB page").arg(page.size() / 1024),
        measure(runs, [&] { checkPage(page, AccessibilityLevel::None); }), budget);
    out << QStringLiteral("    %1 messages: %2\n").arg(result.messages.size()).arg(checkSummary(result));
    // Half as many runs, but at least one: 21 runs become 10, and 3 become 1.
    printRow(QStringLiteral("  the same, accessibility priority 3"),
        measure(qMax(1, runs / 2), [&] { checkPage(page, AccessibilityLevel::Priority3); }),
        QStringLiteral("-"));
}

// Both figures are divided on by off, so 2.1 ms against 2.0 ms prints 1.050, right at the budget.
// The budget is only printed; no row changes the exit code.
void ratioRow(const QString &figure, const Timings &on, const Timings &off)
{
    printRow(figure, on, QStringLiteral("<= 1.05 x off"));
    out << QStringLiteral("    ratio to checking off: median %1, p99 %2\n")
               .arg(on.median / off.median, 0, 'f', 3)
               .arg(on.p99 / off.p99, 0, 'f', 3)
        << Qt::flush;
}

void benchTyping(BenchFrame &bench, const QString &page)
{
    out << QStringLiteral("\n== typing on a %1 KB page ==\n").arg(page.size() / 1024) << Qt::flush;
    bench.frame.runCommand(FrameCommand::NewPage);
    frmMain *window = bench.frame.activeDocumentWindow();
    window->editor()->setText(page);
    window->editor()->setSelStart(int(page.size() / 2));
    // Key events have to go to the inner text widget, which is a child of the editor.
    auto *edit = window->editor()->findChild<QPlainTextEdit *>();
    QCoreApplication::processEvents();
    // Warm-up: these 50 keys are timed like the others but their figures are dropped, so that
    // first-time costs do not land in the first round.
    measure(50, [&] { typeAndDraw(edit); });

    // Off and on in turns, so that the machine's drift falls on both alike.
    QList<Timings> offs;
    QList<Timings> ons;
    // Set anew in each round and still used after checking is switched off, for the result, the
    // check's time and the second loop. The view therefore has to outlive the command that turns
    // checking off.
    PageCheckView *view = nullptr;
    qsizetype handed = 0;
    for (int round = 0; round < 5; ++round) {
        offs << measure(200, [&] { typeAndDraw(edit); });
        // The same command switches checking on here and off at the end of the round, so the two
        // calls must stay paired. One missing call would swap the meaning of "off" and "on" from
        // the next round onwards.
        bench.frame.runCommand(FrameCommand::CheckPage);
        view = PageCheckView::findIn(window);
        // The spy is set up before the event loop runs again; wait() then runs it until the result
        // is shown, for at most a minute. If no check is running there is nothing to wait for, and
        // the round goes on after the message.
        QSignalSpy shown(view, &PageCheckView::resultShown);
        if (!view->checker()->isChecking() || !shown.wait(60000))
            out << "  no result came\n";
        ons << measure(200, [&] { typeAndDraw(edit); });
        // Read while checking is still on; the last round's count is the one printed.
        handed = window->editor()->shownMarkCount();
        bench.frame.runCommand(FrameCommand::CheckPage);
    }
    // Takes the median of the rounds' medians and the median of their p99s, so that one disturbed
    // round does not decide the figure. The list must not be empty, because the first-run time is
    // taken from its first entry.
    const auto middle = [](const QList<Timings> &all) {
        QList<double> medians;
        QList<double> p99s;
        for (const Timings &t : all) {
            medians << t.median;
            p99s << t.p99;
        }
        return Timings { median(medians), median(p99s), all.first().first };
    };
    printRow(QStringLiteral("typed key, checking off"), middle(offs), QStringLiteral("-"));
    ratioRow(QStringLiteral("typed key, checking on, marks shown"), middle(ons), middle(offs));
    out << QStringLiteral(
        "    %1 messages marked, %2 of them handed to the editor; the check took %3 ms on its "
        "thread\n")
               .arg(view->result().messages.size())
               .arg(handed)
               .arg(view->checker()->lastCheckMs());

    // Typing on while a check runs on its thread: each check started apart from the keys timed.
    QList<Timings> during;
    for (int round = 0; round < 5; ++round) {
        bench.frame.runCommand(FrameCommand::CheckPage);
        // Only 20 keys here, against 200 above, because they have to fit into the time one check
        // takes.
        during << measure(20, [&] { typeAndDraw(edit); });
        // Asked before the command below switches checking off. If the check is already over, some
        // of the keys were timed with nothing running beside them, and the output says so.
        const bool stillChecking = view->checker()->isChecking();
        bench.frame.runCommand(FrameCommand::CheckPage);
        if (!stillChecking)
            out << "  the check ended before the keys did\n";
        // The next round starts once this check has ended, its result dropped.
        while (view->checker()->isChecking())
            QTest::qWait(5);
    }
    // These rounds time no keys with checking off, so the off figures of the first loop serve
    // again.
    ratioRow(QStringLiteral("typed key while a check runs"), middle(during), middle(offs));
    // What starting a check costs the typing thread: the text taken from the editor.
    printRow(QStringLiteral("check started: text taken, typing thread"),
        measure(5, [&] { window->editor()->Text(); }), QStringLiteral("-"));
    window->unload();
    QCoreApplication::processEvents();
}

// Needs a page without errors: when tidyUpPage gives no text, the reason is printed and neither
// the replacing nor the Undo is measured.
void benchTidyUp(BenchFrame &bench, const QString &page)
{
    out << QStringLiteral("\n== Tidy Up of a %1 KB page ==\n").arg(page.size() / 1024) << Qt::flush;
    bench.frame.runCommand(FrameCommand::NewPage);
    frmMain *window = bench.frame.activeDocumentWindow();
    window->editor()->setText(page);
    QCoreApplication::processEvents();
    // Taken from the editor and not from the page passed in, so that both sides of the later
    // comparison have gone through the same editor and format.
    const QByteArray before = documentBytes(window->editor()->Text(), window->format());

    QElapsedTimer timer;
    timer.start();
    QString why;
    const std::optional<QString> tidied = tidyUpPage(window->editor()->Text(), {}, &why);
    // The timer is not restarted between the steps, so each reading is a running total and the
    // shares are differences: readings of 900, 950 and 1400 ms print as 900, 50 and 450, with 1400
    // in all.
    const double tidyMs = timer.nsecsElapsed() / 1e6;
    if (!tidied) {
        out << "  Tidy Up refused: " << why << "\n";
        return;
    }
    const ChangedLines changed = changedLines(page, *tidied);
    const double countedMs = timer.nsecsElapsed() / 1e6;
    TidyUpCommand::replacePage(window, *tidied);
    // Events that the replacing has posted are handled before the last reading, so their cost
    // counts as part of it.
    QCoreApplication::processEvents();
    const double totalMs = timer.nsecsElapsed() / 1e6;
    out << QStringLiteral(
        "%1  Tidy %2 ms, lines counted %3 ms, page replaced %4 ms: %5 ms in all (budget <= 2000); "
        "%6 lines changed or gone, %7 in their place\n")
               .arg(QStringLiteral("Tidy Up"), -44)
               .arg(tidyMs, 0, 'f', 0)
               .arg(countedMs - tidyMs, 0, 'f', 0)
               .arg(totalMs - countedMs, 0, 'f', 0)
               .arg(totalMs, 0, 'f', 0)
               .arg(changed.removed)
               .arg(changed.added)
        << Qt::flush;
    timer.restart();
    // Called once only: the comparison below answers "yes" only if this single step takes back the
    // whole replacement.
    window->Undo();
    const double undoMs = timer.nsecsElapsed() / 1e6;
    const bool same = documentBytes(window->editor()->Text(), window->format()) == before;
    out << QStringLiteral("%1  %2 ms; the same bytes: %3\n")
               .arg(QStringLiteral("one Undo"), -44)
               .arg(undoMs, 0, 'f', 1)
               .arg(same ? QStringLiteral("yes") : QStringLiteral("NO"))
        << Qt::flush;
    window->unload();
    QCoreApplication::processEvents();
}

// The line a position is on, counted as Tidy counts them in the editor's text.
int lineOf(const QString &text, int position)
{
    return int(QStringView(text).left(position).count(u'\n')) + 1;
}

int checkFolder(BenchFrame &bench, const QString &folder)
{
    QStringList paths;
    for (QDirIterator it(folder, { QStringLiteral("*.html"), QStringLiteral("*.htm") }, QDir::Files,
             QDirIterator::Subdirectories);
         it.hasNext();)
        paths << it.next();
    // QDirIterator promises no order; sorting lets the output of two runs be compared.
    paths.sort();
    int checked = 0;
    int misplaced = 0;
    qsizetype messages = 0;
    int tidied = 0;
    double slowest = 0;
    QString slowestPath;
    for (const QString &path : std::as_const(paths)) {
        QString error;
        const std::optional<DocumentFile> file = readDocumentFile(bench.context.fileSystem, path, &error);
        if (!file) {
            out << "  not read: " << path << ": " << error << "\n";
            // A page that cannot be read is reported and left out of the totals, and it does not
            // affect the exit code.
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        const CheckResult result = checkPage(file->text, AccessibilityLevel::Priority3);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > slowest) {
            slowest = ms;
            slowestPath = path;
        }
        ++checked;
        messages += result.messages.size();
        const int lines = lineOf(file->text, int(file->text.size()));
        for (const CheckMessage &message : result.messages) {
            const bool placed = message.position >= 0 && message.position <= file->text.size()
                && (message.line <= 0 || message.line > lines
                    || lineOf(file->text, message.position) == message.line);
            // An unknown element must also be placed exactly on the "<" of its tag; other codes
            // are not held to this.
            const bool onTag = !message.code.startsWith(QStringLiteral("UNKNOWN_ELEMENT"))
                || file->text.mid(message.position, 1) == QStringLiteral("<");
            if (!placed || !onTag) {
                ++misplaced;
                out << QStringLiteral("  misplaced: %1 %2:%3 %4 at %5: %6\n")
                           .arg(path)
                           .arg(message.line)
                           .arg(message.column)
                           .arg(message.code)
                           .arg(message.position)
                           .arg(file->text.mid(message.position, 20));
            }
        }
        // Only whether a tidied text came back is counted; the text is dropped and the page on
        // disk stays as it was.
        if (tidyUpPage(file->text, {}))
            ++tidied;
    }
    out << QStringLiteral("%1 pages checked, %2 messages, %3 misplaced; %4 tidied (the rest have errors Tidy "
                          "will not mend); slowest check %5 ms (%6)\n")
               .arg(checked)
               .arg(messages)
               .arg(misplaced)
               .arg(tidied)
               .arg(slowest, 0, 'f', 1)
               .arg(slowestPath);
    // Misplaced messages alone make the run fail. Pages that were not read or not tidied still end
    // in 0, as does a folder without pages.
    return misplaced == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    if (argc > 1)
        return checkFolder(bench, QString::fromLocal8Bit(argv[1]));
    out << "platform " << QGuiApplication::platformName() << "\n";
    const QString small = withFaults(generatePage(100 * 1024), true);
    const QString large = withFaults(generatePage(5 * 1024 * 1024), true);
    benchCheck(small, 21, QStringLiteral("<= 50 ms"));
    benchCheck(large, 3, QStringLiteral("reported"));
    benchTyping(bench, large);
    // A page of its own, made without the unknown elements, since those are errors that would make
    // Tidy Up refuse it.
    benchTidyUp(bench, withFaults(generatePage(5 * 1024 * 1024), false));
    return 0;
}
