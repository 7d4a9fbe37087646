/*
 * Tidies a window's text, reports a failure or a page that needs no change, and otherwise asks
 * before it swaps the page for the result. run works on a copy of the text up to that point, so a
 * refusal leaves the page as it was. replacePage makes the edit without asking and needs no
 * TidyUpCommand object.
 */
#include "tidyupcommand.h"

#include "appcontext.h"
#include "frameinterface.h"
#include "frmmain.h"
#include "prompts.h"
#include "richtextbox.h"
#include "tidysettings.h"
#include "tidyup.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

QString title()
{
    return QCoreApplication::translate("TidyUpCommand", "Tidy Up Page");
}

} // namespace

TidyUpCommand::TidyUpCommand(AppContext &context)
    : m_context(context)
{
}

void TidyUpCommand::run(frmMain *window)
{
    if (!window)
        return;
    QWidget *parent = m_context.frame().dialogParent();
    RichTextBox *editor = window->editor();
    const QString text = editor->Text();
    QString why;
    // Covers both the tidying and the comparing, and is taken back before a message box opens,
    // which would otherwise show the wait cursor too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> tidied
        = tidyUpPage(text, TidySettings::tidyUpOptions(m_context.preferences), &why);
    // After a failure the counts stay empty and unread, as that branch returns first.
    const ChangedLines changed = tidied ? changedLines(text, *tidied) : ChangedLines {};
    QApplication::restoreOverrideCursor();
    const auto tell = [this, parent](const QString &message, QMessageBox::Icon icon) {
        m_context.prompts.message(parent, { message, title(), QMessageBox::Ok, QMessageBox::Ok, icon });
    };
    if (!tidied) {
        tell(why, QMessageBox::Warning);
        return;
    }
    if (*tidied == text) {
        tell(QCoreApplication::translate(
                 "TidyUpCommand", "The page is tidy already: Tidy Up changes nothing."),
            QMessageBox::Information);
        return;
    }
    // One more than the line feeds: "a\nb" counts as 2 lines, an empty page as 1.
    const qsizetype lines = text.count(u'\n') + 1;
    const QString question = QCoreApplication::translate("TidyUpCommand",
        "Tidy Up replaces the page with HTML Tidy's cleaned copy: %1 of its %2 lines change or go, and %3 "
        "lines come in their place.\n\nReplace the page? Undo brings it back.")
                                 .arg(changed.removed)
                                 .arg(lines)
                                 .arg(changed.added);
    if (m_context.prompts.message(parent,
            { question, title(), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                QMessageBox::Question })
        != QMessageBox::Yes)
        return;
    replacePage(window, *tidied);
    editor->SetFocus();
}

void TidyUpCommand::replacePage(frmMain *window, const QString &text)
{
    // One replacement of the whole selection: one step of the history, coloured whole.
    RichTextBox *editor = window->editor();
    // Start comes before length, so that the length counts from 0 and the selection covers the
    // whole text.
    editor->setSelStart(0);
    editor->setSelLength(editor->textLength());
    window->document().replaceSelection([editor, &text] { editor->setSelText(text); });
    editor->setSelStart(0);
}
