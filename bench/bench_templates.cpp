// The largest page template: building its text, and building and opening it as a new page.
#include "benchframe.h"
#include "benchsupport.h"
#include "buildtemplatepage.h"
#include "newdocumentfromtemplate.h"
#include "templatecatalogue.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    BenchFrame bench;

    QString largest;
    qsizetype largestSize = 0;
    // Builds each entry once and compares lengths in characters; of equally long texts the first
    // one stays. The result is dereferenced directly, so BuildTemplatePage has to yield a text for
    // each catalogue entry.
    for (const TemplateEntry &entry : TemplateCatalogue()) {
        const qsizetype size
            = BuildTemplatePage(entry.name, QStringLiteral("New Page 1"), programPictureFolder())->size();
        if (size > largestSize) {
            largest = entry.name;
            largestSize = size;
        }
    }

    // Text only, with no window, which shows how much of the third measurement is spent on
    // building.
    const Timings build = measure(200, [&] {
        [[maybe_unused]] const auto text
            = BuildTemplatePage(largest, QStringLiteral("New Page 1"), programPictureFolder());
    });
    // Taken in the same frame as the template pages, because its median is the divisor of the
    // ratio printed at the end.
    const Timings blank = measure(50, [&] {
        bench.frame.Toolbar_ButtonClick(QStringLiteral("New"));
        QCoreApplication::processEvents();
    });
    const Timings open = measure(50, [&] {
        NewDocumentFromTemplate(bench.context, largest, [] {});
        QCoreApplication::processEvents();
    });

    benchOut() << "largest template \"" << largest << "\": " << largestSize << " characters\n";
    printRow(QStringLiteral("build its text"), build, QStringLiteral("-"));
    printRow(QStringLiteral("new blank page (baseline)"), blank, QStringLiteral("30 ms"));
    printRow(QStringLiteral("build and open it as a new page"), open, QStringLiteral("30 ms"));
    // Medians of 15 ms for the template and 10 ms for the blank page print 1.50.
    benchOut() << QStringLiteral("build and open / blank page, median: %1\n")
                      .arg(open.median / blank.median, 0, 'f', 2);
    return 0;
}
