#pragma once

#include "appcontext.h"
#include "filesystemobject.h"
#include "frmmdi.h"
#include "qtprompts.h"

#include <QTemporaryDir>

class QPlainTextEdit;

// The program as a benchmark meets it: settings from a fresh program folder and a shown frame.
struct BenchFrame {
    BenchFrame();

    QtPrompts prompts;
    FileSystemObject fileSystem;
    QTemporaryDir folder;
    AppContext context;
    frmMDI frame;
};

// Benchmarks run headless unless a display is there.
void useOffscreenWithoutDisplay();

// One format call per tag in one edit block: the least any colouring of a fresh page does.
void colorEveryTag(QPlainTextEdit &edit);
