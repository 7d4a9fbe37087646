#include "windowforward.h"

#include "frmmain.h"
#include "previewpane.h"
#include "richtextbox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void bringWindowForward(frmMain *window)
{
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        if (QMdiArea *area = subWindow->mdiArea())
            area->setActiveSubWindow(subWindow);
        // A minimized window would take the keys typed next without showing where they go.
        if (subWindow->isMinimized())
            subWindow->showNormal();
    }
    // A window that shows its preview has its editor hidden, which cannot take the focus: left where it
    // was, the focus would bring the window that had it back to the front once a dialog is gone.
    if (!window->editPane()->isHidden()) {
        window->editor()->SetFocus();
    } else if (PreviewPane *pane = PreviewPane::findIn(window->previewPane())) {
        pane->setFocus();
    } else {
        window->previewPane()->setFocus();
    }
}
