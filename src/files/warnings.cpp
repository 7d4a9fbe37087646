/*
 * Shows each warning text at most once a run. The three report functions build a translated text
 * and hand it to warnOnce, which looks it up in the set kept in the AppContext. What is put into
 * the text therefore decides what counts as a repeat: another reason or path makes another text,
 * and the user is told again.
 */
#include "warnings.h"

#include "appcontext.h"
#include "filenames.h"
#include "fixedtexts.h"
#include "prompts.h"
#include "recentlist.h"

#include <QCoreApplication>

void warnOnce(AppContext &context, QWidget *parent, const QString &text)
{
    if (context.warningsGiven.contains(text))
        return;
    // Recorded before the message is shown, so a call with the same text made while it is still up
    // returns at once.
    context.warningsGiven.insert(text);
    Prompts::Message message;
    message.title = FixedTexts::ApplicationTitle;
    message.text = text;
    message.icon = QMessageBox::Warning;
    context.prompts.message(parent, message);
}

void reportRecentListFailure(AppContext &context, QWidget *parent, const QString &reason)
{
    // Said after an open and after a save, the window may stay or be closing: the page is what matters.
    warnOnce(context, parent,
        QCoreApplication::translate("RecentList",
            "The list of recent documents %1 cannot be written, so the page is not added to it:\n\n%2\n\n"
            "The page itself is not affected. %3 does not say this again for the same reason until it is "
            "started again.")
            .arg(readableFileName(RecentList(context.fileSystem, context.programFolder).path()), reason,
                FixedTexts::ApplicationTitle));
}

void reportPreferencesFailure(AppContext &context, QWidget *parent, const QString &filePath)
{
    // No reason is part of this text, so a second failure for the same file stays silent even when
    // its cause differs.
    warnOnce(context, parent,
        QCoreApplication::translate("Preferences",
            "The choices made in %1 cannot be written to %2, so they hold only until it ends. %1 does not "
            "say "
            "this again until it is started again.")
            .arg(FixedTexts::ApplicationTitle, readableFileName(filePath)));
}

void reportRecoveryCopyFailure(AppContext &context, QWidget *parent, const QString &reason)
{
    // The page is not named, so several pages failing for one reason give a single warning.
    warnOnce(context, parent,
        QCoreApplication::translate("RecoveryJournal",
            "A copy of the pages with unsaved changes cannot be kept against a crash:\n\n%1\n\nThe pages "
            "themselves are not affected; save them to keep their changes safe. %2 does not say this again "
            "for the same reason until it is started again.")
            .arg(reason, FixedTexts::ApplicationTitle));
}
