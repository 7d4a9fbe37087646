#include "documentmenus.h"

#include "frmmain.h"
#include "menubars.h"

#include <QMenu>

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
    menus.menuBar = buildMenus(window, menuBarDefinition(MenuBarOf::DocumentWindow), runFromMenuBar);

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
