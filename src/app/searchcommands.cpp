/*
 * Joins the Replace dialog, made on first use, with the Find command, and decides which of them a
 * repeated search goes to. The flag m_replaceLast carries that choice: the Replace dialog's
 * searched signal sets it and findUsed clears it. Replace consults it as well when it picks the
 * text to show.
 */
#include "searchcommands.h"

#include "appcontext.h"
#include "frmmain.h"
#include "prompts.h"
#include "replaceall.h"
#include "richtextbox.h"

#include <QCheckBox>
#include <QLineEdit>

SearchCommands::SearchCommands(AppContext &context, FindCommand &find,
    std::function<frmMain *()> activeWindow, std::function<void(const QString &)> showStatus, QWidget *frame)
    : m_context(context)
    , m_find(find)
    , m_activeWindow(std::move(activeWindow))
    , m_showStatus(std::move(showStatus))
    , m_frame(frame)
{
}

SearchCommands::~SearchCommands()
{
    unload();
}

void SearchCommands::unload()
{
    // The QPointer turns null with the deletion, so unloading twice does no harm and a later
    // Replace makes a new dialog.
    delete m_dialog;
}

void SearchCommands::Replace()
{
    frmMain *window = m_activeWindow();
    if (!window)
        return;
    if (!m_dialog) {
        m_dialog = new frmReplace(m_context, m_activeWindow, m_frame);
        // With the dialog as context object, both connections end when it is deleted.
        QObject::connect(m_dialog, &frmReplace::searched, m_dialog, [this] { m_replaceLast = true; });
        QObject::connect(m_dialog, &frmReplace::replacedAll, m_dialog,
            [this](int count) { m_showStatus(count == 0 ? QString() : replacementsText(count)); });
    }
    // The text to find: the selection when it lies within a line, else the Find dialog's when it searched
    // last, so that the two dialogs search for the same.
    QString text = window->editor()->SelText();
    if ((text.isEmpty() || text.contains(u'\n')) && !m_replaceLast && m_find.dialog())
        text = m_find.dialog()->Text->text();
    m_dialog->showFor(text);
}

void SearchCommands::findAgain(bool backwards)
{
    // Backwards needs the Find dialog for its text; without one, findNextAgain takes over
    // whichever direction was asked for.
    if (m_replaceLast && m_dialog)
        m_dialog->findAgain(backwards);
    else if (backwards && m_find.dialog())
        findBackwardsWithFind();
    else
        m_find.findNextAgain();
}

// Called only once the Find dialog is known to exist, as its fields are read without a check.
void SearchCommands::findBackwardsWithFind()
{
    frmMain *window = m_activeWindow();
    if (!window)
        return;
    const frmFind *find = m_find.dialog();
    const SearchPattern pattern(find->Text->text(), { find->Check->isChecked(), false, false });
    // Only NotFound brings the message; any other outcome passes without one.
    if (findInEditor(*window->editor(), pattern, { true, false }) == SearchOutcome::NotFound) {
        // As the Find dialog says it.
        Prompts::Message message;
        message.text = QObject::tr("Search text not found.");
        message.title = QObject::tr("Not Found");
        m_context.prompts.message(m_frame, message);
    }
}

void SearchCommands::hide()
{
    if (m_dialog)
        m_dialog->hide();
}
