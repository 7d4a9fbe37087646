// The editor's HTML features on a 5 MB page: a typed key with all of them on against the same key with
// them off, the matching-tag mark after a caret move, the completion list after its key, Select Element
// on <body>, each in the same run.
#include "benchframe.h"
#include "benchsupport.h"
#include "editingpreferences.h"
#include "frmmain.h"
#include "htmlediting.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "richtextbox.h"
#include "tagcompletion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream &out = benchOut();

QPlainTextEdit *editOf(frmMain *window)
{
    return window->editor()->findChild<QPlainTextEdit *>();
}

void switchAll(AppContext &context, bool on)
{
    EditingPreferences preferences(context.preferences);
    for (const EditingChoice choice : EditingPreferences::All)
        preferences.set(choice, on && choice != EditingChoice::CloseOnStartTag);
}

// A key and what the program does for it before it waits again: the change, the marks, idle reading.
void key(frmMain *window, Qt::Key key)
{
    QTest::keyClick(editOf(window), key);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    AppContext &context = bench.context;
    out << "platform " << QGuiApplication::platformName() << "\n";
    warmUp(context);

    const QString page = generatePage(5 * 1024 * 1024);
    out << QStringLiteral("\n== page of %1 KB ==\n").arg(page.size() / 1024);
    const int middle = int(page.indexOf(u"<p ", page.size() / 2)) - 1;
    const int body = int(page.indexOf(u"<body")) + 2;

    // One window: the same keys at the same place with the features off and on, in turns.
    frmMain *window = OpenDocumentWindow(context, page, QStringLiteral("bench.htm"), false, QString());
    HtmlEditing *html = window->findChild<HtmlEditing *>();
    // The same keys at the same place with the features off and on, in turns.
    const auto alternate = [&](int position, const QString &where) {
        QList<double> offTimes, onTimes;
        for (int turn = 0; turn < 6; ++turn) {
            const bool on = turn % 2 == 1;
            switchAll(context, on);
            if (on)
                html->prepareAll();
            window->editor()->setSelStart(position);
            QCoreApplication::processEvents();
            for (int i = 0; i < 100; ++i) {
                QElapsedTimer timer;
                timer.start();
                key(window, Qt::Key_X);
                (on ? onTimes : offTimes).append(double(timer.nsecsElapsed()) / 1e6);
            }
        }
        const auto timings = [](QList<double> times) {
            std::sort(times.begin(), times.end());
            return Timings { median(times), times[times.size() * 99 / 100], 0 };
        };
        const Timings offKey = timings(offTimes);
        const Timings onKey = timings(onTimes);
        printRow(QStringLiteral("key %1, features off").arg(where), offKey, QStringLiteral("-"));
        printRow(QStringLiteral("key %1, all on").arg(where), onKey, QStringLiteral("1.1 x off"));
        out << QStringLiteral("  ratio on/off: median %1, p99 %2 (budget 1.1)\n")
                   .arg(onKey.median / offKey.median, 0, 'f', 2)
                   .arg(onKey.p99 / offKey.p99, 0, 'f', 2);
    };
    QElapsedTimer whole;
    whole.start();
    html->prepareAll();
    out << QStringLiteral("reading the whole page's elements once, while idle after opening: %1 ms\n")
               .arg(double(whole.nsecsElapsed()) / 1e6, 0, 'f', 1);
    alternate(middle, QStringLiteral("in text"));
    // Inside a start tag every key marks it and its partner.
    alternate(int(page.indexOf(u"class=\"section", middle)) + 7, QStringLiteral("in a <div>'s class"));
    // Typed in <body>'s name, every key renames the element that holds the page: all the states after
    // it change, and the idle reading goes through the page again, a slice at a time.
    alternate(body, QStringLiteral("renaming <body>"));

    // The mark after a caret move to a tag anywhere in the page.
    QRandomGenerator random(3);
    QList<int> tags;
    for (int i = 0; i < 200; ++i)
        tags.append(int(page.indexOf(u'<', random.bounded(int(page.size()) - 100))) + 1);
    const auto moves = [&](int *matched) {
        qsizetype next = 0;
        return measure(200, [&] {
            window->editor()->setSelStart(tags[next++ % tags.size()]);
            *matched += html->shownMatch().kind == TagMatch::Kind::Matched ? 1 : 0;
        });
    };
    int matched = 0;
    switchAll(context, false);
    // The first visit of each place lays its lines out: both figures are taken on places seen before.
    moves(&matched);
    const Timings bareMove = moves(&matched);
    switchAll(context, true);
    html->prepareAll();
    const Timings move = moves(&matched);
    printRow(QStringLiteral("caret move to a tag, features off"), bareMove, QStringLiteral("-"));
    printRow(QStringLiteral("caret move to a tag, with its mark"), move, QStringLiteral("2 ms"));
    out << QStringLiteral(
        "  the mark's share: median %1 ms, p99 %2 ms; %3 of the 200 tags marked with a partner\n")
               .arg(move.median - bareMove.median, 0, 'f', 3)
               .arg(move.p99 - bareMove.p99, 0, 'f', 3)
               .arg(matched);
    window->editor()->setSelStart(body);
    const Timings toBody = measure(50, [&] {
        window->editor()->setSelStart(middle);
        window->editor()->setSelStart(body);
    });
    printRow(QStringLiteral("two caret moves, one to <body>"), toBody, QStringLiteral("2 ms each"));

    // The completion list after its key: "<" offers the elements, "&" the character references.
    for (const auto &[opening, name] :
        { std::pair(Qt::Key_Less, QStringLiteral("<")), std::pair(Qt::Key_Ampersand, QStringLiteral("&")) }) {
        window->editor()->setSelStart(middle);
        int shown = 0;
        QList<double> times;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer timer;
            timer.start();
            key(window, opening);
            times.append(double(timer.nsecsElapsed()) / 1e6);
            shown += html->completion().isVisible() ? 1 : 0;
            key(window, Qt::Key_Escape);
            key(window, Qt::Key_Backspace);
        }
        std::sort(times.begin(), times.end());
        out << QStringLiteral(
            "completion list after \"%1\": median %2 ms, p99 %3 ms, shown %4 of 50, %5 names "
            "(budget 16 ms)\n")
                   .arg(name)
                   .arg(median(times), 0, 'f', 2)
                   .arg(times[times.size() * 99 / 100], 0, 'f', 2)
                   .arg(shown)
                   .arg(html->completion().names().size());
    }

    const Timings select = measure(50, [&] {
        window->editor()->setSelStart(body);
        context.frame().runCommand(FrameCommand::SelectElement);
    });
    printRow(QStringLiteral("Select Element on <body>"), select, QStringLiteral("20 ms"));
    out << QStringLiteral("  selected %1 of %2 characters\n")
               .arg(window->editor()->SelLength())
               .arg(window->editor()->textLength());
    window->unload();
    QCoreApplication::processEvents();
    return 0;
}
