// One Find Next over a 5 MB page whose only match is at its end, against a bare document search in
// the same run.
#include "benchframe.h"
#include "benchsupport.h"
#include "frmfind.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "richtextbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    QTextStream &out = benchOut();
    out << "platform " << QGuiApplication::platformName() << "\n";

    const QString needle = QStringLiteral("UniqueNeedleAtTheEnd");
    // The needle is added behind the generated text, inside an HTML comment, so every search from
    // the top has to go through the whole 5 MB before it matches.
    const QString page
        = generatePage(5 * 1024 * 1024) + QStringLiteral("\r\n<!-- ") + needle + QStringLiteral(" -->");
    out << QStringLiteral("page of %1 KB, %2 lines\n").arg(page.size() / 1024).arg(page.count(u'\n'));

    QPlainTextEdit bare;
    bare.setPlainText(page);
    // Where each search ended, so none of them can be left out.
    qsizetype found = 0;
    // The search hands back a cursor at the end of the match, or a null cursor, whose position is
    // -1, when there is none.
    const Timings bareFind = measure(20, [&] { found += bare.document()->find(needle, 0).position(); });
    const Timings bareFindCase = measure(20,
        [&] { found += bare.document()->find(needle, 0, QTextDocument::FindCaseSensitively).position(); });
    // The lower bound for the any-case search: it scans one string, with no text blocks to walk
    // and no cursor to make.
    const Timings indexOf = measure(20, [&] { found += page.indexOf(needle, 0, Qt::CaseInsensitive); });
    if (found <= 0)
        out << "a bare search missed the match\n";

    frmMain *window = OpenDocumentWindow(bench.context, page, QStringLiteral("find.htm"), false, QString());
    QCoreApplication::processEvents();
    bench.frame.runCommand(FrameCommand::Find);
    // Looked up after the command that brings the dialog up, as it is found among the frame's
    // children.
    auto *find = bench.frame.findChild<frmFind *>();
    find->Text->setText(needle);
    const auto findNext = [&](bool matchCase) {
        find->Check->setChecked(matchCase);
        return measure(20, [&] {
            // Each press a first search: from the top of the page to its end.
            find->FirstSearch = true;
            // The handler is called directly, so the time holds the search and what it does to the
            // editor, but not the delivery of a mouse click.
            find->cmdFindNext_Click();
        });
    };
    const Timings ours = findNext(false);
    const Timings oursCase = findNext(true);
    // Looks at the selection left by the last match-case search. The comparison is exact, so a
    // match that is shifted or cut short is reported too; the timings are printed either way.
    if (window->editor()->SelText() != needle)
        out << "the match was not found\n";

    printRow(QStringLiteral("bare QString::indexOf, any case"), indexOf, QStringLiteral("-"));
    printRow(QStringLiteral("bare document find, any case"), bareFind, QStringLiteral("-"));
    printRow(QStringLiteral("bare document find, match case"), bareFindCase, QStringLiteral("-"));
    printRow(QStringLiteral("Find Next, any case"), ours, QStringLiteral("-"));
    printRow(QStringLiteral("Find Next, match case"), oursCase, QStringLiteral("-"));
    // Each ratio sets like against like, any case over any case and match case over match case: a
    // median of 30 ms against 20 ms prints 1.50.
    out << QStringLiteral("ratio of Find Next to the bare document search: %1 (any case), %2 (match case)\n")
               .arg(ours.median / bareFind.median, 0, 'f', 2)
               .arg(oursCase.median / bareFindCase.median, 0, 'f', 2);
    window->unload();
    QCoreApplication::processEvents();
    return 0;
}
