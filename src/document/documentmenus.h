#pragma once

#include <QList>

class FrameInterface;
class QMenu;
class frmMain;

struct DocumentMenus
{
    QList<QMenu *> menuBar;
    QMenu *popup = nullptr;
};

// The document window's menu bar and its right-click popup, parented to the window.
DocumentMenus buildDocumentMenus(frmMain *window, FrameInterface &frame);
