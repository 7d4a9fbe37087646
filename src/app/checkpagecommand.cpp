/*
 * Keeps one checkable action and one status bar label in step with the messages view of the active
 * window. A click goes through toggle, which switches the view and then calls followWindow, as the
 * frame does when another window becomes active. followWindow moves the resultShown connection to
 * that window's view, and each result then refreshes the label through showCounts.
 */
#include "checkpagecommand.h"

#include "appcontext.h"
#include "documentregistry.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "pagecheck.h"
#include "pagechecker.h"
#include "pagecheckview.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

CheckPageCommand::CheckPageCommand(AppContext &context, QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_action(context.frame().commandAction(FrameCommand::CheckPage))
    , m_lblCheck(new QLabel(statusBar))
{
    m_action->setCheckable(true);
    m_lblCheck->setObjectName(QStringLiteral("lblCheck"));
    statusBar->addPermanentWidget(m_lblCheck);
    m_lblCheck->hide();
    // A document on its way out checks no more: no result is to come for a window that is going.
    connect(&context.frame().documents(), &DocumentRegistry::aboutToRemove, this, [](Document *document) {
        if (auto *window = qobject_cast<frmMain *>(document->parent())) {
            if (PageCheckView *view = PageCheckView::findIn(window))
                view->setOn(false);
        }
    });
}

void CheckPageCommand::toggle()
{
    frmMain *window = m_context.frame().activeDocumentWindow();
    if (window) {
        PageCheckView *view = PageCheckView::in(window, m_context.preferences);
        view->setOn(!view->isOn());
    }
    // Whatever the click made of the check mark, it shows the window as it now is.
    followWindow(window);
}

void CheckPageCommand::followWindow(frmMain *window)
{
    PageCheckView *view = window ? PageCheckView::findIn(window) : nullptr;
    // The same view again keeps its one connection; a second would run showCounts twice per
    // result. Leaving the old view connected would refresh the label for a window no longer
    // followed.
    if (view != m_followed) {
        if (m_followed)
            disconnect(m_followed, nullptr, this, nullptr);
        m_followed = view;
        if (view)
            connect(view, &PageCheckView::resultShown, this, &CheckPageCommand::showCounts);
    }
    m_action->setChecked(view && view->isOn());
    showCounts();
}

void CheckPageCommand::showCounts()
{
    const bool on = m_followed && m_followed->isOn();
    m_lblCheck->setVisible(on);
    if (!on)
        return;
    // An empty result during a check means no counts yet. A later check keeps the previous counts
    // in sight until new ones come.
    const bool first = m_followed->checker()->isChecking() && m_followed->result() == CheckResult {};
    m_lblCheck->setText(first ? tr("Checking...") : checkSummary(m_followed->result()));
}
