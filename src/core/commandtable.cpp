/*
 * Pairs each command with its button, image and key data in one list of plain rows; nothing here
 * creates an action or handles a key. Row order carries meaning: the toolbar rows run from NewPage
 * to About, and the rows after them leave the toolbar key empty. Some jobs are split over two
 * commands, so the row with the button and the row with the keys can differ: NewPage has the New
 * button without a key, while NewDialog has the New keys without a button.
 */
#include "commandtable.h"

// The list is a function-local static, filled once on the first call, so the returned reference
// stays good until static destruction at exit. Rows are filled by position, and the three fields
// after the command are all strings: a value put in the wrong one of them still compiles. An empty
// pair of braces leaves its field empty.
const QList<CommandInfo> &commandTable()
{
    using C = FrameCommand;
    // A standard key can stand for several sequences or none, depending on the platform, so the
    // whole list is taken. Rows that spell out a sequence, such as F5 for Refresh, bypass this
    // lookup.
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    // The frame's Cut and Copy have no keys: the document window's own, in its Edit menu, hold them, and
    // only that menu is seen while there is a window to cut from. Close has none either: the document
    // window's Close key (Ctrl+W) is its window menu's, which goes through the close box and so Close.
    static const QList<CommandInfo> table {
        { C::NewPage, "New", "New", "document-new", {} },
        { C::OpenFromDialog, "Open", "Open", "document-open", {} },
        { C::Save, "Save", "Save", "document-save", keys(QKeySequence::Save) },
        { C::Cut, "Cut", "Cut", "edit-cut", {} },
        { C::Copy, "Copy", "Copy", "edit-copy", {} },
        { C::Paste, "Paste", "Paste", "edit-paste", keys(QKeySequence::Paste) },
        { C::Find, "Find", "Find", "edit-find", keys(QKeySequence::Find) },
        { C::Undo, "Undo", "Undo", "edit-undo", keys(QKeySequence::Undo) },
        { C::Redo, "Redo", "Redo", "edit-redo",
            { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) } },
        { C::Back, "Back", "Back", "go-previous", { QKeySequence(Qt::ALT | Qt::Key_Left) } },
        { C::Forward, "Forward", "Forward", "go-next", { QKeySequence(Qt::ALT | Qt::Key_Right) } },
        { C::Stop, "Stop", "Stop", "process-stop", {} },
        { C::Refresh, "Refresh", "Refresh", "view-refresh", { QKeySequence(Qt::Key_F5) } },
        { C::Preview, "Preview", "Preview", "document-print-preview", { QKeySequence(Qt::Key_F12) } },
        { C::Options, "Options", "Options", "preferences-system", {} },
        { C::About, "About", "About", "help-about", {} },
        { C::NewDialog, {}, {}, {}, keys(QKeySequence::New) },
        { C::OpenDialog, {}, {}, {}, keys(QKeySequence::Open) },
        { C::Close, {}, {}, {}, {} },
        { C::SaveAs, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) } },
        { C::Exit, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::Key_Q) } },
        { C::WindowCut, {}, "Cut", "edit-cut", keys(QKeySequence::Cut) },
        { C::WindowCopy, {}, "Copy", "edit-copy", keys(QKeySequence::Copy) },
        { C::WindowPaste, {}, "Paste", "edit-paste", {} },
        { C::SelectAll, {}, {}, {}, keys(QKeySequence::SelectAll) },
        { C::Cascade, {}, {}, {}, {} },
        { C::TileHorizontally, {}, {}, {}, {} },
        { C::TileVertically, {}, {}, {}, {} },
        { C::GoToWindow, {}, {}, {}, {} },
        { C::LivePreview, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) } },
        { C::Replace, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::Key_H) } },
        { C::GoToLine, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::Key_G) } },
        { C::LineNumbers, {}, {}, {}, {} },
        { C::ReopenWithEncoding, {}, {}, {}, {} },
        { C::SaveWithEncoding, {}, {}, {}, {} },
        { C::LineEndingsCrLf, {}, {}, {}, {} },
        { C::LineEndingsLf, {}, {}, {}, {} },
        { C::LineEndingsCr, {}, {}, {}, {} },
        { C::CheckPage, {}, {}, {}, { QKeySequence(Qt::Key_F7) } },
        { C::TidyUpPage, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T) } },
        { C::TidyOptions, {}, {}, {}, {} },
        { C::GoToMatchingTag, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M) } },
        { C::SelectElement, {}, {}, {}, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) } },
        { C::EditingOptions, {}, {}, {}, {} },
    };
    return table;
}
