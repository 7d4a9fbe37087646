#pragma once

#include <QFileIconProvider>
#include <QWidget>

class QComboBox;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
class frmMain;
struct AppContext;
struct Drive;

// The Existing and Recent panes of the Open dialog and the start-up screen: a tree of drives, folders
// and pages that fills itself as the user clicks, and the recent-documents list.
class OpenPanes final : public QWidget {
    Q_OBJECT

public:
    explicit OpenPanes(AppContext &context, QWidget *parent = nullptr);

    QTabBar *TabStrip;
    QWidget *picExisting;
    QTreeWidget *tExisting;
    QComboBox *Combo;
    QWidget *picRecent;
    QTreeWidget *lRecent;

    // What the Open button does: opens the selected page in a window, or tells the user why not.
    frmMain *openChosen();

    static QString keyOf(const QTreeWidgetItem *item);
    void tExisting_NodeClick(QTreeWidgetItem *node);

private:
    void load();
    void loadRecent();
    void addDrives();
    void listFolder(QTreeWidgetItem *node, const QString &folder);
    QTreeWidgetItem *addNode(
        QTreeWidgetItem *parent, const QString &key, const QString &text, const QIcon &icon);
    void showDrive(QTreeWidgetItem *node, const Drive &drive);
    frmMain *openFile(const QString &path, bool fromExisting);
    bool isListedInRecent(const QString &name) const;
    void TabStrip_Click();
    void showError(const QString &text);

    AppContext &m_context;
    QFileIconProvider m_icons;
    QList<QTreeWidgetItem *> m_nodesInOrder;
};
