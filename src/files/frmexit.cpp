/*
 * Settles the unsaved pages before the program ends, by the exit setting or through a wizard, and
 * tells the caller whether to end. The constructor sorts the unsaved windows into two lists; run
 * then lets actOnExitMode decide and shows page 1 only when that gives no outcome. Continue leads
 * by way of ShowPage to the saving page, where each click on Select Location writes one new page
 * and moves to the next. The opened pages follow in one go, and Finish turns m_failed into the
 * outcome. m_outcome starts as KeepRunning, so cancelling keeps the program open.
 */
#include "frmexit.h"

#include "appcontext.h"
#include "dialogbuttons.h"
#include "documentcommands.h"
#include "exitplan.h"
#include "filenames.h"
#include "fixedtexts.h"
#include "frmmain.h"
#include "prompts.h"
#include "screencentring.h"
#include "twips.h"

#include <QCollator>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the item's index in m_windows, not a pointer, so that each lookup goes through the guarded
// pointer there and a closed window reads as null.
constexpr int WindowRole = Qt::UserRole;

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmExit::Outcome frmExit::run(
    AppContext &context, DocumentCommands &commands, const QList<frmMain *> &windows, QWidget *parent)
{
    frmExit wizard(context, commands, windows, parent);
    // The constructor has filled both lists by now; with no unsaved page there is nothing to ask
    // and the exit setting is not looked at.
    if (wizard.lstOpened->count() + wizard.lstCreated->count() == 0)
        return Outcome::EndProgram;
    const std::optional<Outcome> decided = wizard.actOnExitMode();
    if (!decided) {
        wizard.ShowPage(1);
        wizard.exec();
    }
    // When the user chose, exec has returned and m_outcome holds the answer; it is still
    // KeepRunning after Cancel or Escape.
    const Outcome outcome = decided.value_or(wizard.m_outcome);
    // Saving leaves the recent list alone, so the new pages written are added here, and only when
    // the program goes on.
    if (outcome == Outcome::KeepRunning)
        wizard.addWrittenToRecentList();
    return outcome;
}

frmExit::frmExit(
    AppContext &context, DocumentCommands &commands, const QList<frmMain *> &windows, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_context(context)
    , m_commands(commands)
{
    ScreenCentring::keepCentred(this);
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(tr("Exit"));
    setModal(true);
    // The parts come first, because list inserts its items into the two list widgets made there.
    // No page is chosen yet: until ShowPage runs, the parts of all pages count as visible.
    buildParts();
    list(windows);
}

void frmExit::buildParts()
{
    Label1
        = wrappedLabel(tr("The following documents have been opened or created but haven't been saved yet, "
                          "check all the documents you would like to save and click the Continue button.  To "
                          "exit without saving anything click the Exit button."),
            this);
    Label1->setObjectName(QStringLiteral("Label1"));

    // Builds one titled list with a note below it. The list pointer is taken by reference, so the
    // call itself sets lstOpened or lstCreated, while the frame is returned.
    const auto documentFrame = [this](const QString &title, const QString &name, QListWidget *&listWidget,
                                   const QString &listName, const QString &note) {
        auto *frame = new QGroupBox(title, this);
        frame->setObjectName(name);
        listWidget = new QListWidget(frame);
        listWidget->setObjectName(listName);
        listWidget->setAccessibleName(title);
        auto *layout = new QVBoxLayout(frame);
        layout->addWidget(listWidget, 1);
        layout->addWidget(wrappedLabel(note, frame));
        return frame;
    };
    Frame1 = documentFrame(tr("Opened"), QStringLiteral("Frame1"), lstOpened, QStringLiteral("lstOpened"),
        tr("These documents have been saved before."));
    Frame2 = documentFrame(tr("Created"), QStringLiteral("Frame2"), lstCreated, QStringLiteral("lstCreated"),
        tr("These documents have not been saved before, you will be prompted for a location to "
           "save each checked document into."));

    lblLocation = wrappedLabel(QString(), this);
    lblLocation->setObjectName(QStringLiteral("lblLocation"));
    lblLocation->setMinimumHeight(twipsToPixelsY(this, 1815));
    lblLocation->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdOK = dialogButton(this, tr("Select Location"), QStringLiteral("cmdOK"));

    Frame3 = new QGroupBox(tr("Progress"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    lblProgress = new QLabel(Frame3);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    ProgressBar = new QProgressBar(Frame3);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setAccessibleName(tr("Progress"));
    auto *progressLayout = new QVBoxLayout(Frame3);
    progressLayout->addWidget(lblProgress);
    progressLayout->addWidget(ProgressBar);

    Label4 = new QLabel(tr("Done, click Finish to exit."), this);
    Label4->setObjectName(QStringLiteral("Label4"));

    cmdCancel = dialogButton(this, tr("Cancel"), QStringLiteral("cmdCancel"));
    cmdExit = dialogButton(this, tr("Exit"), QStringLiteral("cmdExit"));
    cmdContinue = dialogButton(this, tr("Continue"), QStringLiteral("cmdContinue"), EnterPresses::ThisButton);

    auto *lists = new QHBoxLayout;
    lists->addWidget(Frame1);
    lists->addWidget(Frame2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    buttons->addWidget(cmdContinue);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(lists, 1);
    layout->addWidget(lblLocation);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addWidget(Frame3);
    layout->addWidget(Label4);
    layout->addLayout(buttons);
    setFixedSize(twipsToPixels(this, 6690, 6480));

    connect(cmdContinue, &QPushButton::clicked, this, &frmExit::cmdContinue_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmExit::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmExit::cmdExit_Click);
    // Cancel goes straight to reject, which leaves m_outcome untouched; files already written by
    // then stay written.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmExit::list(const QList<frmMain *> &windows)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (frmMain *window : windows) {
        if (window->Saved())
            continue;
        // A page with a file of its own can be written back without asking for a location; the
        // others go to the list whose pages each need one.
        QListWidget *target = window->SavedBefore() ? lstOpened : lstCreated;
        int row = 0;
        // Finds the sorted place for the caption, ignoring case. Equal captions count as smaller,
        // so a later window goes below an earlier one: "Beta" added to "Alpha", "beta" gets row 2.
        while (row < target->count() && collator.compare(target->item(row)->text(), window->caption()) <= 0)
            ++row;
        auto *item = new QListWidgetItem(window->caption());
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        // The index is taken before the append, so it is the place the window is about to get.
        // Nothing is removed from m_windows later, which keeps the stored indexes valid.
        item->setData(WindowRole, int(m_windows.size()));
        m_windows.append(window);
        target->insertItem(row, item);
    }
}

frmMain *frmExit::windowOf(const QListWidgetItem *item) const
{
    // Null when the window has been closed since the list was made; callers have to test for it.
    return m_windows.value(item->data(WindowRole).toInt());
}

QList<QPointer<frmMain>> frmExit::checkedWindows(const QListWidget *listWidget) const
{
    QList<QPointer<frmMain>> windows;
    for (int row = 0; row < listWidget->count(); ++row) {
        const QListWidgetItem *item = listWidget->item(row);
        // Windows closed since are left out, so the size of the result counts pages that can still
        // be saved.
        if (item->checkState() == Qt::Checked && windowOf(item))
            windows.append(windowOf(item));
    }
    return windows;
}

bool frmExit::writeToOwnFile(frmMain *window)
{
    // The page has its file already, so its path is not noted in m_writtenNewPages for the recent
    // list.
    return m_commands.saveTo(window, window->SavedBeforePath(), DocumentCommands::RecentEntry::Leave);
}

// The mode differs by caller: NewFile for a name found by the exit rule, CreateIfMissing for a
// path the user picked.
bool frmExit::writeNewPage(frmMain *window, const QString &path, bool reportFailure, WriteMode mode)
{
    if (!m_commands.saveTo(window, path, DocumentCommands::RecentEntry::Leave, reportFailure, mode))
        return false;
    // Noted only after a successful write, so a failed page cannot enter the recent list.
    m_writtenNewPages << path;
    return true;
}

void frmExit::addWrittenToRecentList()
{
    for (const QString &path : std::as_const(m_writtenNewPages))
        m_commands.addToRecent(path);
    // Emptied so that a second call would not add the same paths again.
    m_writtenNewPages.clear();
}

std::optional<frmExit::Outcome> frmExit::actOnExitMode()
{
    // Mode 0 asks the user, 2 ends without saving, 1 saves only the pages that have a file, and
    // any other value saves the new ones too.
    const int mode = m_context.settings.ExitMode;
    if (mode == 0)
        return std::nullopt;
    if (mode == 2)
        return Outcome::EndProgram;
    const bool saveCreated = mode != 1;
    // With no usable folder for the new documents, the user chooses on the first page instead of a guess.
    if (saveCreated && lstCreated->count() > 0 && !isUsableSaveFolder(m_context.settings.SaveToFolder))
        return std::nullopt;

    QStringList failed;
    QStringList renamed;
    for (int row = 0; row < lstOpened->count(); ++row) {
        frmMain *window = windowOf(lstOpened->item(row));
        if (!window)
            continue;
        // Read before saving, because a question asked meanwhile may outlast the window and the
        // failure message still needs the name.
        const QString path = window->SavedBeforePath();
        if (!m_commands.saveTo(window, path, DocumentCommands::RecentEntry::Leave, false))
            failed << readableFileName(path);
    }
    for (int row = 0; saveCreated && row < lstCreated->count(); ++row) {
        frmMain *window = windowOf(lstCreated->item(row));
        if (!window)
            continue;
        const QString &folder = m_context.settings.SaveToFolder;
        // The folder was there when this began; a question about an opened page may have let it go since.
        const auto named = saveToFolderFile(folder, window->caption());
        const auto path = freeSaveToFolderFile(folder, window->caption());
        if (!path)
            failed << tr("%1 (the folder %2 is no longer there)")
                          .arg(window->caption(), readableFileName(folder));
        // The free name found is claimed without following a link planted there meanwhile.
        else if (!writeNewPage(window, *path, false, WriteMode::NewFile))
            failed << readableFileName(*path);
        else if (path != named)
            renamed << tr("%1 as %2").arg(window->caption(), readableFileName(*path));
    }
    // With a failure this message is left out and outcomeAfterSaving shows its own instead.
    if (failed.isEmpty() && !renamed.isEmpty()) {
        // The user looks for a page by its name; one saved under another must be found.
        Prompts::Message message;
        message.title = FixedTexts::ApplicationTitle;
        message.text
            = tr("A file of the same name was already there, so these new documents were saved under "
                 "other names:\n\n%1")
                  .arg(renamed.join(u'\n'));
        // The wizard is not on screen when the exit rule decides, so the message goes over its
        // parent.
        m_context.prompts.message(parentWidget(), message);
    }
    return outcomeAfterSaving(failed);
}

frmExit::Outcome frmExit::outcomeAfterSaving(const QStringList &failed)
{
    // Also the case when nothing was chosen for saving: no failures means the program may end.
    if (failed.isEmpty())
        return Outcome::EndProgram;
    // What could not be written stays open, and the program with it.
    Prompts::Message message;
    message.title = FixedTexts::ApplicationTitle;
    message.text = tr("These documents could not be saved, so %1 keeps running:\n\n%2")
                       .arg(FixedTexts::ApplicationTitle, failed.join(u'\n'));
    message.icon = QMessageBox::Warning;
    m_context.prompts.message(parentWidget(), message);
    return Outcome::KeepRunning;
}

void frmExit::ShowPage(int page)
{
    // Set before the page's own steps, since pages 2 and 3 call ShowPage again from within. The
    // innermost call thus has the last word: from page 1 with nothing checked, one click runs 2, 3
    // and 4 and leaves m_page at 4.
    m_page = page;
    // Everything is hidden first, so each page only has to show its own parts. The progress label
    // and bar go with Frame3, their parent.
    for (QWidget *part :
        { static_cast<QWidget *>(Label1), static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame2),
            static_cast<QWidget *>(Frame3), static_cast<QWidget *>(lblLocation),
            static_cast<QWidget *>(cmdOK), static_cast<QWidget *>(Label4) })
        part->hide();
    switch (page) {
    case 1:
        Label1->show();
        Frame1->show();
        Frame2->show();
        cmdContinue->setEnabled(true);
        cmdExit->setEnabled(true);
        cmdCancel->setEnabled(true);
        break;
    case 2:
        confirmationPage();
        break;
    case 3:
        savingPage();
        break;
    case 4:
        Label4->show();
        // The saving page disabled this button; here it returns as Finish. Cancel stays enabled
        // and still means that the program keeps running.
        cmdContinue->setEnabled(true);
        cmdContinue->setText(tr("Finish"));
        cmdExit->setEnabled(false);
        break;
    default:
        break;
    }
}

void frmExit::cmdContinue_Click()
{
    // The same button serves as Finish on the last page, where the failures gathered while saving
    // decide the outcome.
    if (m_page == 4) {
        m_outcome = outcomeAfterSaving(m_failed);
        accept();
        return;
    }
    ShowPage(2);
}

void frmExit::cmdExit_Click()
{
    // Ends the program from the saving page as well; pages not yet written are then given up
    // without a further question.
    m_outcome = Outcome::EndProgram;
    accept();
}

void frmExit::confirmationPage()
{
    const qsizetype count = checkedWindows(lstCreated).size();
    if (count > 0) {
        Prompts::Message message;
        message.title = tr("Info");
        message.text
            = tr("You will now be prompted for a location for every one of the %1 documents you checked "
                 "and haven't been saved yet.")
                  .arg(count);
        m_context.prompts.message(this, message);
    }
    // Page 2 has no parts of its own: once the message is closed, or was not needed, saving
    // begins.
    ShowPage(3);
}

void frmExit::savingPage()
{
    Frame3->show();
    lblLocation->show();
    cmdOK->show();
    cmdOK->setEnabled(true);
    cmdContinue->setEnabled(false);
    // Only the new pages wait in this queue. The opened ones are looked up again in
    // saveOpenedDocuments, after the last location has been given.
    m_locationsToAsk = checkedWindows(lstCreated);
    // Both kinds share one count: two new and three opened pages checked give a total of 5.
    m_total = int(m_locationsToAsk.size() + checkedWindows(lstOpened).size());
    m_saved = 0;
    // Nothing checked leads straight to the last page. A range of 0 to 0 would also turn the bar
    // into a busy indicator.
    if (m_total == 0) {
        ShowPage(4);
        return;
    }
    ProgressBar->setRange(0, m_total);
    ProgressBar->setValue(0);
    showProgress();
    askForNextLocation();
}

void frmExit::showProgress()
{
    lblProgress->setText(filesSavedText(m_saved, m_total));
}

void frmExit::askForNextLocation()
{
    // The wizard waits for Select Location by returning to the event loop; its click goes on from here.
    if (m_locationsToAsk.isEmpty()) {
        // Cleared with the button disabled, so that no further click is taken for a page while the
        // opened ones are written.
        m_current = nullptr;
        cmdOK->setEnabled(false);
        saveOpenedDocuments();
        return;
    }
    m_current = m_locationsToAsk.takeFirst();
    if (!m_current) {
        // Closed meanwhile: nothing of it is left to save.
        ++m_saved;
        ProgressBar->setValue(ProgressBar->value() + 1);
        showProgress();
        // Each call takes one entry off the queue, so a row of closed windows ends at the next
        // open one or at the empty queue.
        askForNextLocation();
        return;
    }
    lblLocation->setText(
        tr("The next file is %1.\n\nPlease select a location to save this file to by pressing "
           "the Select Location button below.")
            .arg(m_current->caption()));
    // Counted when the page's turn comes, but the label shows it only after cmdOK_Click has dealt
    // with the page.
    ++m_saved;
}

void frmExit::cmdOK_Click()
{
    if (!m_current)
        return;
    // The window may be closed while this dialog is open, which is why m_current is tested again
    // before the write.
    const QString path
        = m_context.prompts.saveFileName(this, m_current->caption(), FixedTexts::PageFileFilter);
    // Cancelling the file dialog cancels the whole wizard, not just this page. The pages written
    // before it still reach the recent list, as run sees KeepRunning.
    if (path.isEmpty()) {
        reject();
        return;
    }
    // A write that fails is reported at once; the page stays open and the program with it.
    if (!m_current || !writeNewPage(m_current, path, true, WriteMode::CreateIfMissing))
        m_failed << readableFileName(path);
    // The bar moves on for a failed page too, since it measures the pages dealt with out of
    // m_total.
    ProgressBar->setValue(ProgressBar->value() + 1);
    showProgress();
    askForNextLocation();
}

void frmExit::saveOpenedDocuments()
{
    // All new pages are counted by now, so a remainder means opened pages: with two new and three
    // opened, 2 of 5. Without any, this goes straight to the last page.
    if (m_saved < m_total) {
        for (const QPointer<frmMain> &window : checkedWindows(lstOpened)) {
            if (!window)
                continue;
            lblLocation->setText(tr("The next file is %1.\n\nPlease wait.").arg(window->caption()));
            // Kept before the write, as the window may be gone when a failure has to be named.
            const QString path = window->SavedBeforePath();
            if (!writeToOwnFile(window))
                m_failed << readableFileName(path);
            ++m_saved;
            ProgressBar->setValue(ProgressBar->value() + 1);
            showProgress();
        }
    }
    ShowPage(4);
}
