/*
 * Builds the warning for a recent list that cannot be written and shows it through the context's
 * prompts. The full text is the key for repeats, so another path or another reason counts as a new
 * warning.
 */
#include "recentlistwarning.h"

#include "appcontext.h"
#include "fixedtexts.h"
#include "prompts.h"
#include "recentlist.h"

#include <QCoreApplication>

namespace {

QString recentListFailureText(const QString &recentPath, const QString &reason)
{
    // Said after an open and after a save, the window may stay or be closing: the page is what matters.
    return QCoreApplication::translate("RecentList",
        "The list of recent documents %1 cannot be written, so the page is not added to it:\n\n%2\n\n"
        "The page itself is not affected. %3 does not say this again for the same reason until it is started "
        "again.")
        .arg(recentPath, reason, FixedTexts::ApplicationTitle);
}

} // namespace

void reportRecentListFailure(AppContext &context, QWidget *parent, const QString &reason)
{
    const QString text
        = recentListFailureText(RecentList(context.fileSystem, context.programFolder).path(), reason);
    if (context.warningsGiven.contains(text))
        return;
    // Entered before the message is shown, so that the same failure arriving while it is still
    // open adds no second one.
    context.warningsGiven.insert(text);
    Prompts::Message message;
    message.title = FixedTexts::ApplicationTitle;
    message.text = text;
    message.icon = QMessageBox::Warning;
    context.prompts.message(parent, message);
}
