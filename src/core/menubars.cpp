/*
 * Describes the menu bars and the popup's clipboard items as data: titles, object names and
 * ordered items, where an item is a caption with its command or a separator. One definition serves
 * both owners, which differ only in some captions and in the commands behind Cut and Copy. No menu
 * or action is made here. Each call builds a new list, with its captions translated at that
 * moment.
 */
#include "menubars.h"

#include <QObject>

QList<MenuDefinition> menuBarDefinition(MenuBarOf owner)
{
    using C = FrameCommand;
    // Besides the captions, this picks the commands for Cut and Copy: C::Cut and C::Copy for the
    // frame, C::WindowCut and C::WindowCopy for a document window. Paste is C::Paste in both bars.
    const bool frame = owner == MenuBarOf::Frame;
    // The text is chosen before tr looks it up, so each wording is a translation key of its own.
    // For SaveAs the frame gets "Save As..." and a document window "Save as..".
    const auto caption = [frame](const char *frameCaption, const char *windowCaption) {
        return QObject::tr(frame ? frameCaption : windowCaption);
    };
    // Object names do not vary with the owner, even where the title does: mnuBrowser is "&Browser
    // Controls" for the frame and "&Browser Control" for a document window.
    return {
        { QObject::tr("&File"), QStringLiteral("mnuFile"),
            { { QObject::tr("New"), C::NewDialog }, { QObject::tr("Open"), C::OpenDialog },
                { QObject::tr("Close"), C::Close }, separator(), { QObject::tr("Save"), C::Save },
                { caption("Save As...", "Save as.."), C::SaveAs }, separator(),
                { QObject::tr("Exit"), C::Exit }, separator(),
                { QObject::tr("Reopen with Encoding..."), C::ReopenWithEncoding },
                { QObject::tr("Save with Encoding..."), C::SaveWithEncoding },
                { QObject::tr("Line Endings: CR LF (Windows)"), C::LineEndingsCrLf },
                { QObject::tr("Line Endings: LF (Unix)"), C::LineEndingsLf },
                { QObject::tr("Line Endings: CR (Classic Mac)"), C::LineEndingsCr } } },
        { QObject::tr("&Edit"), QStringLiteral("mnuEdit"),
            { { QObject::tr("Undo"), C::Undo }, { QObject::tr("Redo"), C::Redo }, separator(),
                { QObject::tr("Cut"), frame ? C::Cut : C::WindowCut },
                { QObject::tr("Copy"), frame ? C::Copy : C::WindowCopy }, { QObject::tr("Paste"), C::Paste },
                separator(), { QObject::tr("Select All"), C::SelectAll }, separator(),
                { QObject::tr("Find"), C::Find }, separator(), { QObject::tr("Replace..."), C::Replace },
                { QObject::tr("Go to Line..."), C::GoToLine }, separator(),
                { QObject::tr("Check Page"), C::CheckPage }, { QObject::tr("Tidy Up Page"), C::TidyUpPage },
                { QObject::tr("Check and Tidy Options..."), C::TidyOptions }, separator(),
                { QObject::tr("Go to Matching Tag"), C::GoToMatchingTag },
                { QObject::tr("Select Element"), C::SelectElement },
                { QObject::tr("Editing Options..."), C::EditingOptions } } },
        { QObject::tr("&Window"), QStringLiteral("mnuWindow"),
            { { caption("Cascade Windows", "Cascade"), C::Cascade },
                { caption("Tile Windows Horizontally", "The window Horizontal"), C::TileHorizontally },
                { caption("Tile Windows Vertically", "The window Vertical"), C::TileVertically }, separator(),
                { caption("GoTo Window...", "Go to window"), C::GoToWindow }, separator(),
                { QObject::tr("Line Numbers"), C::LineNumbers } } },
        { caption("&Browser Controls", "&Browser Control"), QStringLiteral("mnuBrowser"),
            { { QObject::tr("Back"), C::Back }, { QObject::tr("Forward"), C::Forward }, separator(),
                { QObject::tr("Stop"), C::Stop }, { QObject::tr("Refresh"), C::Refresh }, separator(),
                { QObject::tr("Live Preview"), C::LivePreview }, separator(),
                { QObject::tr("Preview"), C::Preview } } },
        { QObject::tr("&Help"), QStringLiteral("mnuHelp"), { { QObject::tr("About"), C::About } } },
    };
}

// The Paste caption here stands for a different command than the same caption in the menu bars,
// which use C::Paste.
QList<MenuItem> popupItems()
{
    // The popup's Cut and Copy are the frame's; its Paste is the window's own.
    return { { QObject::tr("Cut"), FrameCommand::Cut }, { QObject::tr("Copy"), FrameCommand::Copy },
        { QObject::tr("Paste"), FrameCommand::WindowPaste } };
}
