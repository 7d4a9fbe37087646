#pragma once

#include <QObject>

class QMenu;

// Keeps what the accessibility interface tells of a menu's items true for the menu they are seen in.
// One command's action sits in several menus (the frame's and the document window's menu bars, the
// popup), but the interface made for an action the first time it is asked for belongs to the menu it
// was asked for in: seen in another, its item tells that first menu's parent and places, which may not
// be on the screen at all.
class MenuItemPlaces final : public QObject {
    Q_OBJECT

public:
    // Watches every menu of the application as it is shown.
    explicit MenuItemPlaces(QObject *parent = nullptr);

    // Lets the items of the menu and its submenus be told anew as this menu's, where they were another's.
    static void claim(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
