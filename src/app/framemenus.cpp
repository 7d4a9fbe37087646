/*
 * Describes the menu bar as plain data: each menu has a title, a name and a list of captions
 * paired with commands, with separators between groups. No menu or action is made here. The
 * commands are values of the FrameCommand enum that frmMDI::runCommand switches on.
 */
#include "framemenus.h"

#include <QObject>

// Captions are translated during the call, so a translator has to be installed before it; the mnu
// names stay the same in every language.
QList<MenuDefinition> frameMenuDefinition()
{
    using C = FrameCommand;
    // New and Open stand for the commands that show the frmNew and frmOpen dialogs, not for
    // NewPage, which makes a blank page directly.
    return {
        { QObject::tr("&File"), QStringLiteral("mnuFile"),
          { { QObject::tr("New"), C::NewDialog }, { QObject::tr("Open"), C::OpenDialog },
            { QObject::tr("Close"), C::Close }, separator(), { QObject::tr("Save"), C::Save },
            { QObject::tr("Save As..."), C::SaveAs }, separator(), { QObject::tr("Exit"), C::Exit } } },
        { QObject::tr("&Edit"), QStringLiteral("mnuEdit"),
          { { QObject::tr("Undo"), C::Undo }, { QObject::tr("Redo"), C::Redo }, separator(),
            { QObject::tr("Cut"), C::Cut }, { QObject::tr("Copy"), C::Copy }, { QObject::tr("Paste"), C::Paste },
            separator(), { QObject::tr("Select All"), C::SelectAll }, separator(),
            { QObject::tr("Find"), C::Find } } },
        { QObject::tr("&Window"), QStringLiteral("mnuWindow"),
          { { QObject::tr("Cascade Windows"), C::Cascade },
            { QObject::tr("Tile Windows Horizontally"), C::TileHorizontally },
            { QObject::tr("Tile Windows Vertically"), C::TileVertically }, separator(),
            { QObject::tr("GoTo Window..."), C::GoToWindow } } },
        { QObject::tr("&Browser Controls"), QStringLiteral("mnuBrowser"),
          { { QObject::tr("Back"), C::Back }, { QObject::tr("Forward"), C::Forward }, separator(),
            { QObject::tr("Stop"), C::Stop }, { QObject::tr("Refresh"), C::Refresh } } },
        { QObject::tr("&Help"), QStringLiteral("mnuHelp"), { { QObject::tr("About"), C::About } } },
    };
}
