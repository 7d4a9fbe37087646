// Start-up to the frame shown, and a new blank page.
#include "appcontext.h"
#include "application.h"
#include "benchframe.h"
#include "benchsupport.h"
#include "filesystemobject.h"
#include "frmmdi.h"
#include "qtprompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char *argv[])
{
    useOffscreenWithoutDisplay();
    // Started before QApplication exists, so applicationMs covers both making it and
    // prepareApplication.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    prepareApplication(app);
    const double applicationMs = sinceStart.nsecsElapsed() / 1e6;

    QtPrompts prompts;
    FileSystemObject fileSystem;
    QTemporaryDir folder;

    // The locals are destroyed at the end of each step, within the measured time and in reverse
    // order: the frame first, then the context it refers to, and the program folder last.
    const Timings startup = measure(20, [&] {
        // A fresh program folder each time, so the settings file is written as on a first run.
        QTemporaryDir programFolder;
        AppContext context(prompts, fileSystem, programFolder.path());
        loadSettingsInto(context);
        frmMDI frame(context);
        frame.showMaximized();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&frame);
    });

    AppContext context(prompts, fileSystem, folder.path());
    loadSettingsInto(context);
    frmMDI frame(context);
    frame.showMaximized();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&frame);
    // One frame serves all 50 runs and nothing here closes the pages, so each run adds a page to
    // those already open.
    const Timings newPage = measure(50, [&] {
        frame.Toolbar_ButtonClick(QStringLiteral("New"));
        // Handles the events the click has queued inside the timed step, so that deferred work
        // counts too.
        QCoreApplication::processEvents();
    });

    benchOut() << "platform " << QGuiApplication::platformName() << ", QApplication made in "
               << QString::number(applicationMs, 'f', 2) << " ms\n";
    printRow(QStringLiteral("start-up to frame shown"), startup, QStringLiteral("500 ms"));
    printRow(QStringLiteral("new blank page"), newPage, QStringLiteral("30 ms"));
    return 0;
}
