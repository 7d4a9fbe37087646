/*
 * Asks two questions at start-up: about pages a dead run left unsaved, and about files whose
 * saving was cut short. Both take a list of what was left, return false without a prompt when it
 * is empty, and otherwise offer Open, Discard and Cancel. Open turns the entries into unsaved
 * windows, each tied to its page's own path, and the old copy goes only after its window is made.
 * Cancel touches nothing, so the same question comes again at the next start.
 */
#include "recoveryoffer.h"

#include "appcontext.h"
#include "document.h"
#include "documentfile.h"
#include "fixedtexts.h"
#include "frameinterface.h"
#include "opendocumentwindow.h"
#include "prompts.h"
#include "recoveryjournal.h"
#include "savebackups.h"

#include <QFileInfo>
#include <QStringList>

bool offerRecoveredPages(AppContext &context, RecoveryJournal &journal)
{
    const QList<RecoveryJournal::Leftover> leftovers = journal.leftovers();
    if (leftovers.isEmpty())
        return false;
    // A page that has no file yet is listed by its caption.
    QStringList names;
    for (const RecoveryJournal::Leftover &leftover : leftovers)
        names << (leftover.page.path.isEmpty() ? leftover.page.caption : leftover.page.path);

    Prompts::Message question;
    question.title = FixedTexts::ApplicationTitle;
    // Both values go into one arg call, so a page name that itself contains %1 or %2 is shown as
    // it is.
    question.text
        = QObject::tr("%1 did not end properly last time. These pages had changes that were not "
                      "saved:\n\n%2\n\nOpen restores them as unsaved pages, Discard throws the changes "
                      "away, Cancel keeps them for the next start.")
              .arg(FixedTexts::ApplicationTitle, names.join(u'\n'));
    question.buttons = QMessageBox::Open | QMessageBox::Discard | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Open;
    question.icon = QMessageBox::Question;
    const QMessageBox::StandardButton answer
        = context.prompts.message(context.frame().dialogParent(), question);
    if (answer == QMessageBox::Discard)
        journal.discard(leftovers);
    // Discard ends here too, with its files already removed; Cancel leaves them in place.
    if (answer != QMessageBox::Open)
        return false;

    for (const RecoveryJournal::Leftover &leftover : leftovers) {
        const RecoveredPage &page = leftover.page;
        LoadedPage restored { page.text, page.path, {}, false };
        // The page is written back as its file was, when the file is still there; a file changed since
        // the edits began is another program's work, to be asked about before it is written over.
        if (!page.path.isEmpty()) {
            // When the file cannot be read, the format keeps its defaults, and the page is still
            // restored.
            if (const auto file = readDocumentFile(context.fileSystem, page.path))
                restored.format = file->format;
            // The recovered stamp replaces the one just read, which would make the file on disk
            // look unchanged since the edits began.
            if (page.stamp)
                restored.format.stamp = page.stamp;
        }
        // In the encoding the page had, whatever its file holds now.
        restored.format.encoding = page.encoding;
        OpenDocumentWindow(context, restored, page.caption);
    }
    // Safe in this run's own copies before the old ones go.
    journal.writePending();
    // Removes just the pages listed before the question, which are the ones reopened above.
    journal.discard(leftovers);
    return true;
}

bool offerInterruptedSaves(AppContext &context)
{
    const QList<SaveBackup> backups = leftoverSaveBackups();
    if (backups.isEmpty())
        return false;
    QStringList names;
    for (const SaveBackup &backup : backups)
        names << backup.originalPath;
    Prompts::Message question;
    question.title = FixedTexts::ApplicationTitle;
    question.text
        = QObject::tr("Saving these files was cut short, so they may hold only part of their new text. "
                      "Their contents from before the save were kept:\n\n%1\n\nOpen shows each as an "
                      "unsaved page to compare and save, Discard throws the kept contents away, Cancel "
                      "keeps them for the next start.")
              .arg(names.join(u'\n'));
    question.buttons = QMessageBox::Open | QMessageBox::Discard | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Open;
    question.icon = QMessageBox::Warning;
    const QMessageBox::StandardButton answer
        = context.prompts.message(context.frame().dialogParent(), question);
    if (answer == QMessageBox::Cancel)
        return false;
    bool opened = false;
    for (const SaveBackup &backup : backups) {
        if (answer == QMessageBox::Open) {
            const auto kept = readDocumentFile(context.fileSystem, backup.backupPath);
            // Skipping the rest of the turn also skips the removal below, so the unread backup
            // stays.
            if (!kept)
                continue; // left for the next start
            // The text comes from the backup but the path is the original's, so a save goes to the
            // user's file.
            LoadedPage restored { kept->text, backup.originalPath, kept->format, false };
            // The file holds something else now; the user decides what to write.
            restored.format.stamp.reset();
            OpenDocumentWindow(context, restored, QFileInfo(backup.originalPath).fileName());
            opened = true;
        }
        // Reached by Discard for each backup, and by Open for those that were read.
        removeSaveBackup(backup);
    }
    // Also false after Open when no backup could be read.
    return opened;
}
