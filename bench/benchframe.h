#pragma once

#include "appcontext.h"
#include "filesystemobject.h"
#include "frmmdi.h"
#include "qtprompts.h"

#include <QApplication>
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

// A benchmark's process: headless unless a display is there, the program's application, a shown frame.
struct BenchApplication {
    BenchApplication(int &argc, char **argv);

private:
    // Before the application is made, which reads the platform to use.
    struct Headless {
        Headless() { useOffscreenWithoutDisplay(); }
    } m_headless;

public:
    QApplication app;
    BenchFrame bench;
};

// Fonts and glyph caches load once per process: a small page opened and closed before anything is measured.
void warmUp(AppContext &context);

// One format call per tag in one edit block: the least any colouring of a fresh page does.
void colorEveryTag(QPlainTextEdit &edit);
