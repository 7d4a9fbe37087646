/*
 * Lets the user pick a page from a tree of drives and folders or from the recent list, and opens
 * it. Each tree node carries a key made of its kind and its path, and that key decides what a
 * click does. Folders are read when first clicked or expanded, after which their key gets the
 * prefix "BEFORE" and they are not read again. The load adds the nodes in a fixed order that
 * addDrives and the first expansion rely on through m_nodesInOrder. openChosen serves both panes
 * and returns null after a message when nothing was opened.
 */
#include "openpanes.h"

#include "appcontext.h"
#include "filenames.h"
#include "filesystemobject.h"
#include "openpage.h"
#include "prompts.h"
#include "recentlist.h"
#include "twips.h"
#include "warnings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// In the tree this is the kind followed by the path; in the recent list it is the bare file name.
constexpr int KeyRole = Qt::UserRole;
// A recent entry's folder as the system names it; the row shows both readably.
constexpr int FolderRole = Qt::UserRole + 1;

// Kinds are told apart by how a key starts, with case counting, so "Desktop" and "My Computer"
// match none of them. A listed node's key has to begin with "BEFORE", as "BEFOREDRIVE" does, or a
// click would list it again.
const QString FolderKey = QStringLiteral("FOLDER");
const QString FileKey = QStringLiteral("FILE");
const QString DriveKey = QStringLiteral("DRIVE");
const QString ListedDriveKey = QStringLiteral("BEFOREDRIVE");
const QString Listed = QStringLiteral("BEFORE");

// Pages are the files whose names end in "htm" or "html", exactly as written.
bool isPageName(const QString &name)
{
    return name.endsWith(QStringLiteral("htm")) || name.endsWith(QStringLiteral("html"));
}

QString driveText(const Drive &drive)
{
    // A ready drive named "Data" at "/mnt/data" reads "Data (/mnt/data)"; without a name or a disk
    // the path stands alone.
    if (!drive.IsReady || drive.VolumeName.isEmpty())
        return drive.Path;
    return QCoreApplication::translate("OpenPanes", "%1 (%2)").arg(drive.VolumeName, drive.Path);
}

} // namespace

OpenPanes::OpenPanes(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , TabStrip(new QTabBar(this))
    , picExisting(new QWidget(this))
    , tExisting(new QTreeWidget(picExisting))
    , Combo(new QComboBox(picExisting))
    , picRecent(new QWidget(this))
    , lRecent(new QTreeWidget(picRecent))
    , m_context(context)
{
    setObjectName(QStringLiteral("OpenPanes"));
    TabStrip->setObjectName(QStringLiteral("TabStrip"));
    TabStrip->addTab(tr("Existing"));
    TabStrip->addTab(tr("Recent"));
    picExisting->setObjectName(QStringLiteral("picExisting"));
    picRecent->setObjectName(QStringLiteral("picRecent"));

    tExisting->setObjectName(QStringLiteral("tExisting"));
    tExisting->setHeaderHidden(true);
    tExisting->setAccessibleName(tr("Drives, folders and pages"));
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->addItem(tr("HTML Documents (*.htm; *.html)"));
    auto *fileTypes = new QLabel(tr("File Types : "), picExisting);
    fileTypes->setBuddy(Combo);
    auto *typesRow = new QHBoxLayout;
    typesRow->addWidget(fileTypes);
    typesRow->addWidget(Combo, 1);
    typesRow->addStretch(0);
    auto *existingLayout = new QVBoxLayout(picExisting);
    existingLayout->setContentsMargins(0, 0, 0, 0);
    existingLayout->addWidget(tExisting, 1);
    existingLayout->addLayout(typesRow);

    lRecent->setObjectName(QStringLiteral("lRecent"));
    lRecent->setAccessibleName(tr("Recent documents"));
    lRecent->setRootIsDecorated(false);
    lRecent->setHeaderLabels({ tr("File"), tr("Folder") });
    lRecent->header()->setStretchLastSection(true);
    auto *recentLayout = new QVBoxLayout(picRecent);
    recentLayout->setContentsMargins(0, 0, 0, 0);
    recentLayout->addWidget(lRecent);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabStrip);
    layout->addWidget(picExisting, 1);
    layout->addWidget(picRecent, 1);

    connect(TabStrip, &QTabBar::currentChanged, this, &OpenPanes::TabStrip_Click);
    connect(tExisting, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem *node) { tExisting_NodeClick(node); });
    // Opening a node from the keyboard lists it as a click does.
    connect(tExisting, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *node) {
        // Nodes already listed and files have nothing to read. The test also stops the expansion
        // that a click itself causes from listing a folder twice.
        if (!keyOf(node).startsWith(Listed) && !keyOf(node).startsWith(FileKey))
            tExisting_NodeClick(node);
    });
    load();
}

QString OpenPanes::keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

void OpenPanes::load()
{
    // Matches the tab strip, whose first tab is the current one at the start.
    picExisting->show();
    picRecent->hide();
    Combo->setCurrentIndex(0);
    loadRecent();

    QTreeWidgetItem *desktop = addNode(
        nullptr, QStringLiteral("Desktop"), tr("Desktop"), m_icons.icon(QAbstractFileIconProvider::Desktop));
    addNode(desktop, QStringLiteral("My Computer"), tr("My Computer"),
        m_icons.icon(QAbstractFileIconProvider::Computer));
    addDrives();
    // Nodes 0 and 1 are Desktop and My Computer, 2 is the first drive and 3 the user's home
    // folder. With no drives and an empty home folder there are just three nodes, hence the bounds
    // test.
    for (int index : { 0, 1, 3 }) {
        if (index < m_nodesInOrder.size())
            m_nodesInOrder[index]->setExpanded(true);
    }
}

void OpenPanes::loadRecent()
{
    const RecentList recent(m_context.fileSystem, m_context.programFolder);
    // A missing list is made empty; one that can be made neither is left out.
    if (!m_context.fileSystem.GetFile(recent.path()))
        recent.EnsureRecentFile();
    for (const RecentEntry &entry : recent.entries()) {
        auto *row
            = new QTreeWidgetItem(lRecent, { readableFileName(entry.name), readableFileName(entry.folder) });
        // The raw name is kept beside the readable one shown, because comparing and opening need
        // the name the file system knows.
        row->setData(0, KeyRole, entry.name);
        row->setData(0, FolderRole, entry.folder);
        row->setIcon(0, m_icons.icon(QFileInfo(entry.folder + entry.name)));
    }
    lRecent->resizeColumnToContents(0);
    // Fits the longest name but does not let the column shrink below a readable width when the
    // names are short or the list is empty.
    lRecent->setColumnWidth(0, qMax(lRecent->columnWidth(0), twipsToPixelsX(this, 1800)));
}

QTreeWidgetItem *OpenPanes::addNode(
    QTreeWidgetItem *parent, const QString &key, const QString &text, const QIcon &icon)
{
    // Without a parent the node becomes a top-level one, as Desktop does.
    auto *node = parent ? new QTreeWidgetItem(parent, { text }) : new QTreeWidgetItem(tExisting, { text });
    node->setData(0, KeyRole, key);
    // A node whose icon the desktop cannot give shows the generic one of its kind.
    const bool folderLike = !key.startsWith(FileKey);
    node->setIcon(0,
        icon.isNull() ? style()->standardIcon(folderLike ? QStyle::SP_DirIcon : QStyle::SP_FileIcon) : icon);
    // These nodes have no children until they are listed. Without a forced indicator there would
    // be nothing to expand, and the keyboard could not open them.
    if (key.startsWith(FolderKey) || key.startsWith(DriveKey))
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // The order of adding is what load and addDrives count on to find nodes by number.
    m_nodesInOrder.append(node);
    return node;
}

void OpenPanes::addDrives()
{
    // The load adds Desktop and My Computer just before this call, so index 1 is the node the
    // drives belong under.
    QTreeWidgetItem *computer = m_nodesInOrder[1];
    // Every drive's node goes in before any is listed, so that the fourth node added, which the load expands,
    // is a drive's. The user's own folder, where a Linux user's pages are, is that fourth: it follows the
    // root volume, as the first fixed disk followed the floppy drive where drives had letters.
    QList<QPair<QTreeWidgetItem *, QString>> listed;
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    const auto addHome = [&] {
        listed.append({ addNode(computer, ListedDriveKey + home, tr("Home (%1)").arg(home),
                            m_icons.icon(QAbstractFileIconProvider::Folder)),
            home });
    };
    const QList<Drive> drives = m_context.fileSystem.Drives();
    if (drives.isEmpty())
        addHome();
    for (const Drive &drive : drives) {
        // A fixed drive is listed once, below, and gets the listed key. A removable one is listed
        // too when ready, but keeps "DRIVE", so that a later click reads it afresh.
        const bool fixedAndReady = drive.IsReady && !drive.IsRemovable;
        QTreeWidgetItem *node = addNode(computer, (fixedAndReady ? ListedDriveKey : DriveKey) + drive.Path,
            driveText(drive), m_icons.icon(QAbstractFileIconProvider::Drive));
        if (drive.IsReady)
            listed.append({ node, drive.Path });
        // True for the first drive alone, which puts the home folder right behind it.
        if (node == computer->child(0))
            addHome();
    }
    // Listing adds many nodes to m_nodesInOrder, so it waits until the drives and the home folder
    // have their numbers.
    for (const auto &[node, folder] : listed)
        listFolder(node, folder);
}

void OpenPanes::listFolder(QTreeWidgetItem *node, const QString &folder)
{
    // Folders first, then the pages; a folder that cannot be read lists nothing.
    if (const auto listing = m_context.fileSystem.GetFolder(folder)) {
        for (const FileEntry &sub : listing->SubFolders)
            addNode(node, FolderKey + sub.Path, readableFileName(sub.Name),
                m_icons.icon(QAbstractFileIconProvider::Folder));
        for (const FileEntry &file : listing->Files) {
            if (isPageName(file.Name))
                addNode(node, FileKey + file.Path, readableFileName(file.Name),
                    m_icons.icon(QFileInfo(file.Path)));
        }
    }
    // Now that the content is known, an empty or unreadable folder loses its expander. Children
    // are only added here, so a node that is listed again has to be emptied first.
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void OpenPanes::showDrive(QTreeWidgetItem *node, const Drive &drive)
{
    // The text is set again because another disk may be in the drive, with another name or none.
    node->setText(0, driveText(drive));
    node->setIcon(0, m_icons.icon(QAbstractFileIconProvider::Drive));
}

void OpenPanes::tExisting_NodeClick(QTreeWidgetItem *node)
{
    const QString key = keyOf(node);
    // Already read: a click just opens the node.
    if (key.startsWith(Listed)) {
        node->setExpanded(true);
        return;
    }
    // Redrawn once, when the change is complete.
    tExisting->setUpdatesEnabled(false);
    if (key.startsWith(FolderKey)) {
        // The prefix is cut off to get the path: "FOLDER/home/a" becomes "/home/a".
        listFolder(node, key.mid(FolderKey.size()));
        // Changed before the node is expanded, since expanding it signals the handler that would
        // otherwise list the folder a second time.
        node->setData(0, KeyRole, Listed + key);
        node->setExpanded(true);
    } else if (key.startsWith(DriveKey)) {
        const Drive drive = m_context.fileSystem.GetDrive(key.mid(DriveKey.size()));
        // The old rows go first, or reading a drive again would show its content twice.
        qDeleteAll(node->takeChildren());
        showDrive(node, drive);
        if (drive.IsReady) {
            listFolder(node, drive.Path);
            node->setExpanded(true);
        } else {
            // Keeps the expander on the emptied node, so the user can try again once a disk is in.
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
            // Drawing is turned on before the message, so the tree shows its new state while the
            // message waits for an answer.
            tExisting->setUpdatesEnabled(true);
            showError(tr("Drive is not ready."));
        }
    }
    tExisting->setUpdatesEnabled(true);
}

void OpenPanes::TabStrip_Click()
{
    // Both panes are hidden before one is shown, so the two are not laid out together in between.
    picExisting->hide();
    picRecent->hide();
    (TabStrip->currentIndex() == 0 ? picExisting : picRecent)->show();
}

void OpenPanes::showError(const QString &text)
{
    Prompts::Message message;
    message.text = text;
    message.title = tr("Error");
    // The message belongs to the dialog around the panes, not to this widget inside it.
    m_context.prompts.message(window(), message);
}

bool OpenPanes::isListedInRecent(const QString &name) const
{
    for (int row = 0; row < lRecent->topLevelItemCount(); ++row) {
        // Only the name counts, not the folder: a page is taken as listed when one of the same
        // name from another folder is there.
        if (keyOf(lRecent->topLevelItem(row)) == name)
            return true;
    }
    return false;
}

frmMain *OpenPanes::openFile(const QString &path, bool fromExisting)
{
    // A page picked from the tree joins the recent list unless the list shown here already holds its name.
    const bool addToRecent = fromExisting && !isListedInRecent(QFileInfo(path).fileName());
    // A page picked from the recent list leaves that list as it is.
    const OpenedPage opened
        = openPage(m_context, path, addToRecent ? RecentListUpdate::Add : RecentListUpdate::None);
    if (!opened.window) {
        // A file too large to edit is there; saying it cannot be found would mislead.
        showError(opened.tooLarge ? opened.error : tr("The selected file cannot be found."));
    }
    // Tested apart from the window, as a page may open while the list cannot be written.
    if (!opened.recentError.isEmpty())
        reportRecentListFailure(m_context, window(), opened.recentError);
    return opened.window;
}

frmMain *OpenPanes::openChosen()
{
    if (TabStrip->currentIndex() == 0) {
        const QString key = keyOf(tExisting->currentItem());
        // No selection gives an empty key, so it gets the same message as a selected drive or
        // folder.
        if (!key.startsWith(FileKey)) {
            showError(tr("Please select a file to open."));
            return nullptr;
        }
        // Cuts off the kind: "FILE/home/a.html" gives "/home/a.html". Only this pane passes true,
        // which allows the page into the recent list.
        return openFile(key.mid(FileKey.size()), true);
    }
    const QTreeWidgetItem *row = lRecent->currentItem();
    if (!row) {
        showError(tr("The selected file cannot be found."));
        return nullptr;
    }
    // A row can be selected and still have no name; without this test the folder itself would be
    // passed on as the file to open.
    if (keyOf(row).isEmpty()) {
        showError(tr("Please select a file to open."));
        return nullptr;
    }
    // The folder ends in a separator already; the doubled one is harmless.
    return openFile(row->data(0, FolderRole).toString() + QDir::separator() + keyOf(row), false);
}
