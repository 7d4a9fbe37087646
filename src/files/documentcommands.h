#pragma once

#include <QString>

class QWidget;
class RecentList;
class frmMain;
struct AppContext;

// Save, Save As and Close of a document window. A write that fails is never silent: the document
// stays unsaved and the user is told which file and why.
class DocumentCommands {
public:
    explicit DocumentCommands(AppContext &context);

    // Each returns whether the document is saved afterwards.
    bool Save(frmMain *window);
    bool SaveAs(frmMain *window);
    // Closes the window, first offering to save its changes.
    void Close(frmMain *window);

    // Writes the window's text to a file, telling the user when that fails; a change another program made to
    // the window's own file is replaced only when the user says so.
    bool writeTo(frmMain *window, const QString &path, bool createIfMissing, bool reportFailure = true);

private:
    RecentList recentList() const;
    QWidget *dialogParent() const;
    QString askForFile(frmMain *window);
    void addToRecent(const QString &path);
    void reportWriteFailure(const QString &path, const QString &reason);

    AppContext &m_context;
};
