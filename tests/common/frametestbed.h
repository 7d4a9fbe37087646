#pragma once

#include "appcontext.h"
#include "filesystemobject.h"
#include "scriptedprompts.h"

#include <QTemporaryDir>

#include <memory>

class frmMDI;
class frmMain;

// As if the window's text had just been written to its file (or, without one, to somewhere): what a
// test needs when the writing itself is not what it checks.
void markSaved(frmMain *window);

// A shown frame over a temporary program folder, with scripted prompts and the default settings.
struct FrameTestBed {
    FrameTestBed();
    ~FrameTestBed();

    frmMain *newBlankPage();
    frmMain *openPage(const QString &text, const QString &caption = QStringLiteral("page.htm"),
        const QString &path = QStringLiteral("/pages/page.htm"));

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    FileSystemObject fileSystem;
    AppContext context;
    std::unique_ptr<frmMDI> frame;
};
