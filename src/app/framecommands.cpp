/*
 * Carries out editing commands on whichever document window the frame names as active at that
 * moment. The window is looked up anew for each command and never stored, so a closed one is not
 * kept here. Text commands work on the editor's selection, while undo, redo and the window
 * clipboard are passed to the window itself.
 */
#include "framecommands.h"

#include "appcontext.h"
#include "blankpage.h"
#include "clipboardtext.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "opendocumentwindow.h"
#include "richtextbox.h"

#include <QApplication>
#include <QClipboard>

FrameCommands::FrameCommands(AppContext &context, FrameInterface &frame)
    : m_context(context)
    , m_frame(frame)
{
}

frmMain *FrameCommands::activeWindow() const
{
    return m_frame.activeDocumentWindow();
}

void FrameCommands::newBlankPage()
{
    // The name is taken once and serves both the page's text and the window's caption.
    const QString caption = m_context.takeNewDocumentName();
    OpenDocumentWindow(m_context, blankPageText(caption), caption, true, QString());
}

void FrameCommands::copy()
{
    frmMain *window = activeWindow();
    if (!window)
        return;
    QApplication::clipboard()->clear();
    putOnClipboard(window->editor()->SelText());
}

void FrameCommands::cut()
{
    frmMain *window = activeWindow();
    if (!window)
        return;
    // Copied before the selection is emptied; the other way round there would be no text left to
    // copy.
    copy();
    window->editor()->setSelText(QString());
}

void FrameCommands::paste()
{
    if (frmMain *window = activeWindow())
        window->editor()->setSelText(editorTextFromClipboard());
}

void FrameCommands::selectAll()
{
    if (frmMain *window = activeWindow()) {
        RichTextBox *editor = window->editor();
        // From 0 over the full length: a text of 120 characters gets start 0 and length 120.
        editor->setSelStart(0);
        editor->setSelLength(int(editor->Text().size()));
    }
}

void FrameCommands::undo()
{
    if (frmMain *window = activeWindow())
        window->Undo();
}

void FrameCommands::redo()
{
    if (frmMain *window = activeWindow())
        window->Redo();
}

void FrameCommands::windowCut()
{
    if (frmMain *window = activeWindow())
        window->windowCut();
}

void FrameCommands::windowCopy()
{
    if (frmMain *window = activeWindow())
        window->windowCopy();
}

void FrameCommands::windowPaste()
{
    if (frmMain *window = activeWindow())
        window->windowPaste();
}
