#include "application.h"

#include "appcontext.h"
#include "desktopstart.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "fixedtexts.h"
#include "frmmdi.h"
#include "frmstartup.h"
#include "largeblocks.h"
#include "pagereadahead.h"
#include "programfolder.h"
#include "qtprompts.h"
#include "recoveryjournal.h"
#include "recoveryoffer.h"
#include "settingsfile.h"
#include "warnings.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>

void prepareApplication(QApplication &app)
{
    returnLargeBlocksWhenFreed();
    app.setApplicationName(FixedTexts::ApplicationTitle);
    app.setDesktopFileName(QStringLiteral("tagwright"));
    app.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("tagwright"), QIcon(QStringLiteral(":/icons/tagwright.svg"))));
}

void loadSettingsInto(AppContext &context)
{
    context.settings = SettingsFile(context.fileSystem, context.programFolder).LoadSettings();
}

int runTagwright(QApplication &app, const LaunchActivation &activation, const QStringList &arguments)
{
    prepareApplication(app);
    DesktopStart start(arguments, activation);
    if (const std::optional<int> exitCode = start.exitCode())
        return *exitCode;
    // The file dialogs' names by their bytes, as the file layer holds them.
    QtPrompts prompts(FileUrlMapping { urlOfLocalFile, localFileOf });
    FileSystemObject fileSystem;
    AppContext context(prompts, fileSystem, resolveProgramFolder());
    // The pages of the command line are read while the frame is made.
    std::optional<PageReadAhead> readAhead;
    if (!start.files().isEmpty())
        readAhead.emplace(context.fileSystem, start.files());
    loadSettingsInto(context);

    // Copies of the unsaved pages, so that a crash loses nothing.
    RecoveryJournal recovery(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(QStringLiteral("recovery")));
    frmMDI frame(context);
    recovery.follow(frame.documents());
    QObject::connect(&recovery, &RecoveryJournal::copyFailed, &frame,
        [&context, &frame](const QString &reason) { reportRecoveryCopyFailure(context, &frame, reason); });
    // When the desktop session ends, the program closes without questions; its unsaved pages wait for the
    // next start.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &frame, [&frame, &recovery] {
        recovery.preserveForNextStart();
        frame.endProgram();
    });
    // Restored, the frame sits in the middle of the screen.
    const QRect screen = frame.screen()->availableGeometry();
    frame.resize(screen.size() * 3 / 4);
    frame.move(screen.center() - frame.rect().center());
    frame.showMaximized();
    start.serve(context, &frame);
    const bool restoredPages = offerRecoveredPages(context, recovery);
    const bool restored = offerInterruptedSaves(context) || restoredPages;
    if (!start.files().isEmpty())
        openGivenPages(context, start.files(), &frame, start.line(), &*readAhead);
    else if (!restored && context.settings.ShowStartUpScreen)
        frmStartUp(context, &frame).exec();
    return app.exec();
}
