/*
 * Puts a real main window over a temporary folder and opens blank or ready-filled pages in it, so
 * tests drive the same windows a user would.
 */
#include "frametestbed.h"

#include "frmmain.h"
#include "frmmdi.h"
#include "opendocumentwindow.h"
#include "richtextbox.h"

#include <QTest>

void markSaved(frmMain *window)
{
    window->document().savedAs(window->SavedBeforePath(), window->editor()->Text(), {});
}

FrameTestBed::FrameTestBed()
    : context(prompts, fileSystem, folder.path())
    , frame(std::make_unique<frmMDI>(context))
{
    frame->show();
    frame->activateWindow();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(frame.get());
}

// Defined where frmMDI is complete, since the unique_ptr must delete it.
FrameTestBed::~FrameTestBed() = default;

frmMain *FrameTestBed::newBlankPage()
{
    frame->Toolbar_ButtonClick(QStringLiteral("New"));
    return frame->activeDocumentWindow();
}

frmMain *FrameTestBed::openPage(const QString &text, const QString &caption, const QString &path)
{
    return OpenDocumentWindow(context, text, caption, false, path);
}
