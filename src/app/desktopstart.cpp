#include "desktopstart.h"

#include "appcontext.h"
#include "bringtofront.h"
#include "documentoffile.h"
#include "filedrops.h"
#include "frameinterface.h"
#include "frameservice.h"
#include "frmmain.h"
#include "launchactivation.h"
#include "linestart.h"
#include "openfromdialog.h"
#include "pagereadahead.h"
#include "richtextbox.h"
#include "singleframe.h"
#include "windowforward.h"

#include <QDBusConnection>
#include <QDir>
#include <QWidget>

DesktopStart::DesktopStart(const QStringList &arguments, const LaunchActivation &activation)
    : m_commandLine(parseCommandLine(arguments, QDir::currentPath()))
{
    if (m_commandLine.request != CommandLine::Request::Start) {
        m_exitCode = printAnswer(m_commandLine);
        return;
    }
    // A frame of its own neither asks the running one nor answers later starts.
    if (m_commandLine.newInstance)
        return;
    m_service = std::make_unique<FrameService>(QDBusConnection::sessionBus());
    const FrameRole role = meetRunningFrame(*m_service, FrameService::nameForThisDisplay(),
        m_commandLine.files, m_commandLine.line, activation, HandOverTimeoutMs);
    if (role == FrameRole::HandedOver)
        m_exitCode = 0;
}

// Defined here, where FrameService is a complete type, as the unique_ptr needs it to delete the
// service.
DesktopStart::~DesktopStart() = default;

void DesktopStart::serve(AppContext &context, QWidget *frame)
{
    // The frame owns the drops' watcher: it goes with the frame.
    new FileDrops(
        frame, [&context, frame](const QStringList &paths) { openGivenPages(context, paths, frame); });
    if (!m_service)
        return;
    QObject::connect(m_service.get(), &FrameService::openRequested, frame,
        [&context, frame](const QStringList &paths, int line, const LaunchActivation &activation) {
            bringToFront(frame, activation);
            openGivenPages(context, paths, frame, line);
        });
}

void openGivenPages(
    AppContext &context, const QStringList &paths, QWidget *parent, int line, PageReadAhead *readAhead)
{
    frmMain *last = nullptr;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        std::optional<PageRead> read;
        if (readAhead)
            read = readAhead->take(i);
        // A page already open comes forward as it stands, its unsaved changes with it, rather than in a
        // second window that would hold another copy of the same file.
        if (const Document *open = documentOfFile(context.frame().documents(), paths[i])) {
            if (auto *window = qobject_cast<frmMain *>(open->parent())) {
                bringWindowForward(window);
                last = window;
                continue;
            }
        }
        if (frmMain *window = openPageOrReport(context, paths[i], parent, std::move(read)))
            last = window;
    }
    if (last && line > 0)
        goToLine(*last->editor(), line);
}
