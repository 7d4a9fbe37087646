#include "documentmenus.h"

#include "frmmain.h"
#include "menubuilder.h"

#include <QMenu>

namespace {

QList<MenuDefinition> menuBarDefinition()
{
    using C = FrameCommand;
    return {
        { QObject::tr("&File"), QStringLiteral("mnuFile"),
          { { QObject::tr("New"), C::NewDialog }, { QObject::tr("Open"), C::OpenDialog },
            { QObject::tr("Close"), C::Close }, separator(), { QObject::tr("Save"), C::Save },
            { QObject::tr("Save as.."), C::SaveAs }, separator(), { QObject::tr("Exit"), C::Exit } } },
        { QObject::tr("&Edit"), QStringLiteral("mnuEdit"),
          { { QObject::tr("Undo"), C::Undo }, { QObject::tr("Redo"), C::Redo }, separator(),
            { QObject::tr("Cut"), C::Cut }, { QObject::tr("Copy"), C::Copy }, { QObject::tr("Paste"), C::Paste },
            separator(), { QObject::tr("Select All"), C::SelectAll }, separator(),
            { QObject::tr("Find"), C::Find } } },
        { QObject::tr("&Window"), QStringLiteral("mnuWindow"),
          { { QObject::tr("Cascade"), C::Cascade }, { QObject::tr("The window Horizontal"), C::TileHorizontally },
            { QObject::tr("The window Vertical"), C::TileVertically }, separator(),
            { QObject::tr("Go to window"), C::GoToWindow } } },
        { QObject::tr("&Browser Control"), QStringLiteral("mnuBrowser"),
          { { QObject::tr("Back"), C::Back }, { QObject::tr("Forward"), C::Forward }, separator(),
            { QObject::tr("Stop"), C::Stop }, { QObject::tr("Refresh"), C::Refresh } } },
        { QObject::tr("&Help"), QStringLiteral("mnuHelp"), { { QObject::tr("About"), C::About } } },
    };
}

} // namespace

DocumentMenus buildDocumentMenus(frmMain *window, FrameInterface &frame)
{
    // Cut and Copy of the window's own Edit menu act on this window, without emptying the clipboard first.
    const auto runFromMenuBar = [window, &frame](FrameCommand command) {
        if (command == FrameCommand::Cut)
            window->windowCut();
        else if (command == FrameCommand::Copy)
            window->windowCopy();
        else
            frame.runCommand(command);
    };
    // The popup's Paste is the window's own; its Cut and Copy are the frame's.
    const auto runFromPopup = [window, &frame](FrameCommand command) {
        if (command == FrameCommand::Paste)
            window->windowPaste();
        else
            frame.runCommand(command);
    };

    DocumentMenus menus;
    menus.menuBar = buildMenus(window, menuBarDefinition(), runFromMenuBar);

    menus.popup = new QMenu(QObject::tr("Menu Popup"), window);
    menus.popup->setObjectName(QStringLiteral("mnuRight"));
    QMenu *insert = menus.popup->addMenu(QObject::tr("Insert"));
    insert->setObjectName(QStringLiteral("mnuInsert"));
    // Without keys: the menu bar's items already hold them.
    addMenuItems(menus.popup,
                 { { QObject::tr("Cut"), FrameCommand::Cut }, { QObject::tr("Copy"), FrameCommand::Copy },
                   { QObject::tr("Paste"), FrameCommand::Paste } },
                 runFromPopup, false);
    return menus;
}
