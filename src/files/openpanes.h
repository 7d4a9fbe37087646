#pragma once

#include "documentfile.h"

#include <QFileIconProvider>
#include <QWidget>

#include <optional>

class QComboBox;
class QTabBar;
class QTreeWidget;
class QTreeWidgetItem;
struct AppContext;
struct Drive;

// The Existing and Recent panes of the Open dialog and the start-up screen: a tree of drives, folders
// and pages that fills itself as the user clicks, and the recent-documents list.
class OpenPanes final : public QWidget
{
    Q_OBJECT

public:
    explicit OpenPanes(AppContext &context, QWidget *parent = nullptr);

    QTabBar *TabStrip;
    QWidget *picExisting;
    QTreeWidget *tExisting;
    QComboBox *Combo;
    QWidget *picRecent;
    QTreeWidget *lRecent;

    struct Chosen
    {
        DocumentFile file;
        QString path;
    };
    // What the Open button opens: the selected file, read; or nothing, after telling the user why.
    std::optional<Chosen> chooseFile();

    static QString keyOf(const QTreeWidgetItem *item);
    void tExisting_NodeClick(QTreeWidgetItem *node);

private:
    void load();
    void loadRecent();
    void addDrives();
    void listFolder(QTreeWidgetItem *node, const QString &folder);
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &key, const QString &text, const QIcon &icon);
    void showDrive(QTreeWidgetItem *node, const Drive &drive);
    std::optional<Chosen> readChosen(const QString &path);
    bool isListedInRecent(const QString &name) const;
    void TabStrip_Click();
    void showError(const QString &text);

    AppContext &m_context;
    QFileIconProvider m_icons;
    QList<QTreeWidgetItem *> m_nodesInOrder;
};
