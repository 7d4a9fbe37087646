#pragma once

#include "documentfile.h"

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

    // Whether a page written to a file goes into the recent list.
    enum class RecentEntry { Leave, Add };
    // The one way a document is written to its file: the window's text goes to path (made when missing),
    // which becomes the document's file, with its stamp, Saved, and the caption of its name; the recent
    // list gains it when asked. A change another program made to the document's own file is replaced only
    // when the user says so; a failed write leaves the document as it was and is told unless quiet.
    // A file that must be new (NewFile) is made without following or replacing anything there.
    bool saveTo(frmMain *window, const QString &path, RecentEntry recent, bool reportFailure = true,
        WriteMode mode = WriteMode::CreateIfMissing);
    // The file's entry at the top of the recent list, as Save As puts it; a list that cannot be written is
    // told.
    void addToRecent(const QString &path);

private:
    RecentList recentList() const;
    QWidget *dialogParent() const;
    QString askForFile(frmMain *window);
    void reportWriteFailure(const QString &path, const QString &reason);

    AppContext &m_context;
};
