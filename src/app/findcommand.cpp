/*
 * Manages the life of the frame's one Find dialog, which is created on demand and reused while it
 * exists. Hiding keeps it; cancelling or unloading drops it, so the next Find makes a new one.
 */
#include "findcommand.h"

#include "appcontext.h"
#include "documentregistry.h"
#include "frameinterface.h"

FindCommand::FindCommand(AppContext &context, std::function<RichTextBox *()> activeEditor, QWidget *frame)
    : m_context(context)
    , m_activeEditor(std::move(activeEditor))
    , m_frame(frame)
{
}

FindCommand::~FindCommand()
{
    unload();
}

void FindCommand::unload()
{
    delete m_dialog;
}

void FindCommand::Find()
{
    if (m_context.frame().documents().count() == 0)
        return;
    if (!m_dialog) {
        m_dialog = new frmFind(m_context, m_activeEditor, m_frame);
        // A cancelled dialog is deleted later; forgetting it now keeps Find from showing it again
        // meanwhile.
        QObject::connect(m_dialog, &frmFind::unloaded, m_dialog, [this] { m_dialog.clear(); });
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void FindCommand::findNextAgain()
{
    if (m_dialog)
        m_dialog->cmdFindNext_Click();
    else
        Find();
}

void FindCommand::hide()
{
    if (m_dialog)
        m_dialog->hide();
}
