/*
 * Compares a window's own file with what the window last knew of it, and asks the user when
 * another program has changed it. One function stands before a write and only answers whether it
 * may go on. The other belongs to no write and changes the document itself: it loads the new text,
 * keeps the window's text over the file, or notes that the file is gone.
 */
#include "diskchanges.h"

#include "appcontext.h"
#include "documentfile.h"
#include "filenames.h"
#include "fixedtexts.h"
#include "frmmain.h"
#include "prompts.h"
#include "regularfile.h"
#include "richtextbox.h"

#include <QObject>
#include <QPointer>

namespace {

QMessageBox::StandardButton ask(
    AppContext &context, QWidget *parent, const QString &text, QMessageBox::StandardButton defaultButton)
{
    Prompts::Message question;
    question.title = FixedTexts::ApplicationTitle;
    question.text = text;
    question.buttons = QMessageBox::Yes | QMessageBox::No;
    question.defaultButton = defaultButton;
    question.icon = QMessageBox::Question;
    return context.prompts.message(parent, question);
}

// Without an earlier save and a stamp there is nothing to hold the disk against, so both callers
// then leave the window alone.
bool isOwnFile(const frmMain *window, const QString &path)
{
    return window->SavedBefore() && window->format().stamp && path == window->SavedBeforePath();
}

} // namespace

bool mayReplaceOwnFile(AppContext &context, frmMain *window, const QString &path, QWidget *parent)
{
    if (!isOwnFile(window, path) || window->document().diskState() != DiskState::Changed)
        return true;
    // Any answer but Yes refuses the write, and No is the default button, so a stray Enter leaves
    // the other program's text on the disk.
    return ask(context, parent,
               QObject::tr(
                   "The file %1 was changed by another program since this window read or saved it.\n\n"
                   "Replace it with this window's text?")
                   .arg(readableFileName(path)),
               QMessageBox::No)
        == QMessageBox::Yes;
}

void noticeChangesOnDisk(AppContext &context, frmMain *window, QWidget *parent)
{
    if (!window || !isOwnFile(window, window->SavedBeforePath()))
        return;
    Document &document = window->document();
    const QString path = window->SavedBeforePath();
    switch (document.diskState()) {
    case DiskState::Unchanged:
        return;
    case DiskState::Missing: {
        // Told once: the window's text is all there is of the page now.
        document.fileVanished();
        Prompts::Message message;
        message.title = FixedTexts::ApplicationTitle;
        message.text = QObject::tr("The file %1 was deleted by another program. This window keeps its text; "
                                   "Save writes the file again.")
                           .arg(readableFileName(path));
        message.icon = QMessageBox::Warning;
        context.prompts.message(parent, message);
        return;
    }
    case DiskState::Changed:
        break;
    }
    const QString question = window->Saved()
        ? QObject::tr("The file %1 was changed by another program.\n\nReload it?").arg(readableFileName(path))
        : QObject::tr(
            "The file %1 was changed by another program.\n\nReload it? The changes made in this window "
            "would be lost.")
              .arg(readableFileName(path));
    QString error;
    // Read before the question, so a file that cannot be read raises none and its document is kept
    // without a stamp. After a Yes, the text loaded is the one read here, with the format that
    // came with it.
    const auto file = readDocumentFile(context.fileSystem, path, &error);
    // The question may outlast the window: a session's end closes it.
    const QPointer<frmMain> guarded(window);
    const bool reload = file && ask(context, parent, question, QMessageBox::Yes) == QMessageBox::Yes;
    if (!guarded)
        return;
    if (reload) {
        // One change of the editor, which Undo takes back; the page comes in as an opened one does.
        const int caret = qMin(window->editor()->SelStart(), int(file->text.size()));
        // The caret keeps its offset unless the new text is shorter: from 500, in a text of 120
        // characters, it goes to 120.
        document.load({ file->text, path, file->format, true }, caret);
        return;
    }
    // Kept: what is on the disk now is known, and this window's text differs from it.
    document.keepTextOverFile(file ? file->format.stamp : std::nullopt);
}
