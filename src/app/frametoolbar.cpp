#include "frametoolbar.h"

#include <QHash>
#include <QToolBar>

const QStringList &toolbarKeys()
{
    static const QStringList keys { "New",  "Open",    "Save", "Cut",     "Copy",    "Paste",   "Find",  "Undo",
                                    "Redo", "Back",    "Forward", "Stop", "Refresh", "Preview", "Options", "About" };
    return keys;
}

QIcon toolbarIcon(const QString &key)
{
    static const QHash<QString, QString> themeNames {
        { "New", "document-new" },       { "Open", "document-open" },     { "Save", "document-save" },
        { "Cut", "edit-cut" },           { "Copy", "edit-copy" },         { "Paste", "edit-paste" },
        { "Find", "edit-find" },         { "Undo", "edit-undo" },         { "Redo", "edit-redo" },
        { "Back", "go-previous" },       { "Forward", "go-next" },        { "Stop", "process-stop" },
        { "Refresh", "view-refresh" },   { "Preview", "document-print-preview" },
        { "Options", "preferences-system" }, { "About", "help-about" },  { "Edit", "accessories-text-editor" },
    };
    const QIcon ownIcon(QStringLiteral(":/icons/%1.svg").arg(key.toLower()));
    return QIcon::fromTheme(themeNames.value(key), ownIcon);
}

void fillToolbar(QToolBar *toolbar)
{
    for (const QString &key : toolbarKeys()) {
        QAction *action = toolbar->addAction(toolbarIcon(key), key);
        action->setObjectName(key);
        action->setToolTip(key);
        toolbar->widgetForAction(action)->setObjectName(key);
    }
}
