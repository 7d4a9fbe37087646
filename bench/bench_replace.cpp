// Replace All of 100,000 one-word matches on a 5 MB page, a regular-expression Find Next over it, Go to
// Line to its last line, and typing with the line numbers on and off, each against a bare baseline in the
// same run.
#include "benchframe.h"
#include "benchsupport.h"
#include "editorsearch.h"
#include "frmmain.h"
#include "frmreplace.h"
#include "linestart.h"
#include "opendocumentwindow.h"
#include "pagegenerator.h"
#include "richtextbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream &out = benchOut();

// The page with the word after a tag's end at 100,000 places spread over it.
QString pageWithWords(const QString &word, int count)
{
    const QString page = generatePage(5 * 1024 * 1024);
    QString withWords;
    withWords.reserve(page.size() + count * (word.size() + 1));
    const qsizetype step = page.size() / count;
    qsizetype copied = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype tagEnd = page.indexOf(u'>', qMax(copied, i * step));
        if (tagEnd < 0)
            break;
        withWords += QStringView(page).mid(copied, tagEnd + 1 - copied);
        withWords += word + u' ';
        copied = tagEnd + 1;
    }
    withWords += QStringView(page).mid(copied);
    return withWords;
}

// Gives the document every colour the pass gave, as the idle slices would: a replacement with nothing.
void allColorsIn(RichTextBox *editor)
{
    editor->setSelLength(0);
    editor->setSelText(QString());
}

} // namespace

int main(int argc, char *argv[])
{
    BenchApplication process(argc, argv);
    BenchFrame &bench = process.bench;
    out << "platform " << QGuiApplication::platformName() << "\n";

    const QString page = pageWithWords(QStringLiteral("zebra"), 100000);
    out << QStringLiteral("page of %1 KB, %2 lines, %3 matches\n")
               .arg(page.size() / 1024)
               .arg(page.count(u'\n') + 1)
               .arg(page.count(QStringLiteral("zebra")));

    // The baseline: the same replacement in a string, and the result shown in a bare editor.
    QPlainTextEdit bare;
    bare.resize(1000, 700);
    bare.show();
    const auto bareReplaceOf = [&](bool colored) {
        return measure(5, [&] {
            QString text = page;
            text.replace(QStringLiteral("zebra"), QStringLiteral("xyzzy"));
            bare.setPlainText(text);
            if (colored)
                colorEveryTag(bare);
        });
    };
    const Timings bareReplace = bareReplaceOf(false);
    const Timings bareColored = bareReplaceOf(true);

    frmMain *window
        = OpenDocumentWindow(bench.context, page, QStringLiteral("replace.htm"), false, QString());
    RichTextBox *editor = window->editor();
    allColorsIn(editor);
    QCoreApplication::processEvents();
    const int middle = int(page.size() / 2);
    editor->setSelStart(middle);
    bench.frame.runCommand(FrameCommand::Replace);
    auto *dialog = bench.frame.findChild<frmReplace *>();
    // Each run turns every match of the last into the other word, so every run has 100,000.
    int run = 0;
    const auto replaceAll = [&] {
        const bool even = run++ % 2 == 0;
        dialog->cboFind->setCurrentText(even ? QStringLiteral("zebra") : QStringLiteral("xyzzy"));
        dialog->cboReplace->setCurrentText(even ? QStringLiteral("xyzzy") : QStringLiteral("zebra"));
        dialog->cmdReplaceAll_Click();
    };
    const Timings ours = measure(6, replaceAll);
    const Timings oursColored = measure(6, [&] {
        replaceAll();
        allColorsIn(editor);
    });
    // An even number of runs gives back the page, as the editor holds it; one more, and its Undo, the same.
    QString held = page;
    held.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool backAgain = editor->Text() == held;
    replaceAll();
    const bool allReplaced = !editor->Text().contains(QStringLiteral("zebra"));
    const Timings undo = measure(1, [&] { bench.frame.runCommand(FrameCommand::Undo); });
    const bool undone = editor->Text() == held;

    printRow(QStringLiteral("bare QString::replace + setPlainText"), bareReplace, QStringLiteral("-"));
    printRow(
        QStringLiteral("bare replace + setPlainText + a format per tag"), bareColored, QStringLiteral("-"));
    printRow(QStringLiteral("Replace All, colours passed, those in view in place"), ours,
        QStringLiteral("300 ms"));
    printRow(QStringLiteral("Replace All, every colour in the document"), oursColored, QStringLiteral("-"));
    printRow(QStringLiteral("Undo of Replace All"), undo, QStringLiteral("-"));
    out << QStringLiteral("ratio of Replace All to the bare replace: %1 (budget 3); with every colour in the "
                          "document, to the bare replace with a format per tag: %2\n")
               .arg(ours.median / bareReplace.median, 0, 'f', 2)
               .arg(oursColored.median / bareColored.median, 0, 'f', 2);
    if (!backAgain || !allReplaced || !undone)
        out << "Replace All or its Undo did not give the text expected\n";

    // One Find Next by a regular expression from the top to the page's end.
    const QString needle = QStringLiteral("UniqueNeedle42AtTheEnd");
    editor->setSelStart(editor->textLength());
    editor->setSelText(QStringLiteral("<!-- ") + needle + QStringLiteral(" -->"));
    const SearchPattern pattern(QStringLiteral("Unique\\w+\\d+AtThe\\w+"), { false, false, true });
    const Timings findNext = measure(20, [&] {
        editor->setSelStart(0);
        findInEditor(*editor, pattern, { false, false });
    });
    qsizetype found = 0;
    const Timings bareIndexOf = measure(20, [&] { found += editor->Text().indexOf(needle); });
    printRow(QStringLiteral("bare Text().indexOf"), bareIndexOf, QStringLiteral("-"));
    printRow(QStringLiteral("regular-expression Find Next over the page"), findNext, QStringLiteral("20 ms"));
    if (editor->SelText() != needle || found <= 0)
        out << "the match was not found\n";

    // Go to Line to the last line, from the top.
    const Timings goToLast = measure(20, [&] {
        editor->setSelStart(0);
        goToLine(*editor, editor->lineCount());
        QCoreApplication::processEvents();
    });
    printRow(QStringLiteral("Go to Line to the last line"), goToLast, QStringLiteral("30 ms"));

    // A typed key until it is on the screen, with the line numbers off and on, in turn.
    QWidget *edit = editor->findChild<QPlainTextEdit *>();
    editor->setSelStart(middle);
    QList<double> off, on;
    for (int round = 0; round < 10; ++round) {
        for (const bool numbers : { false, true }) {
            editor->setLineNumbersShown(numbers);
            QCoreApplication::processEvents();
            const Timings keys = measure(50, [&] {
                QTest::keyClick(edit, Qt::Key_X);
                QCoreApplication::processEvents();
            });
            (numbers ? on : off).append(keys.median);
        }
    }
    const double offMedian = median(off), onMedian = median(on);
    out << QStringLiteral("key to screen: line numbers off %1 ms, on %2 ms; ratio %3 (budget 1.1)\n")
               .arg(offMedian, 0, 'f', 2)
               .arg(onMedian, 0, 'f', 2)
               .arg(onMedian / offMedian, 0, 'f', 2);

    window->unload();
    QCoreApplication::processEvents();
    return 0;
}
