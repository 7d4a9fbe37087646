#pragma once

#include "documentfile.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

class DocumentCommands;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class frmMain;
struct AppContext;

// The exit wizard: deals with the unsaved documents by the exit rule, or lets the user pick the ones
// to save, page by page.
class frmExit final : public QDialog {
    Q_OBJECT

public:
    enum class Outcome { EndProgram, KeepRunning };

    // Runs the wizard over the document windows, in the order they were opened; shows it only when the
    // exit rule asks the user.
    static Outcome run(
        AppContext &context, DocumentCommands &commands, const QList<frmMain *> &windows, QWidget *parent);

    frmExit(
        AppContext &context, DocumentCommands &commands, const QList<frmMain *> &windows, QWidget *parent);

    void ShowPage(int page);
    int page() const { return m_page; }
    Outcome outcome() const { return m_outcome; }

    QLabel *Label1;
    QGroupBox *Frame1;
    QListWidget *lstOpened;
    QGroupBox *Frame2;
    QListWidget *lstCreated;
    QLabel *lblLocation;
    QPushButton *cmdOK;
    QGroupBox *Frame3;
    QLabel *lblProgress;
    QProgressBar *ProgressBar;
    QLabel *Label4;
    QPushButton *cmdCancel;
    QPushButton *cmdExit;
    QPushButton *cmdContinue;

private:
    void buildParts();
    void list(const QList<frmMain *> &windows);
    // The outcome when the exit rule decides alone; nothing when the user is to choose.
    std::optional<Outcome> actOnExitMode();
    // Ends the program, unless a page could not be written: then it says which and keeps running.
    Outcome outcomeAfterSaving(const QStringList &failed);
    // Guarded: a question while saving may outlast a window, which a session's end closes.
    QList<QPointer<frmMain>> checkedWindows(const QListWidget *list) const;
    frmMain *windowOf(const QListWidgetItem *item) const;
    bool writeToOwnFile(frmMain *window);
    // Writes a new page to a file of its own, which the page then has.
    bool writeNewPage(frmMain *window, const QString &path, bool reportFailure, WriteMode mode);
    // The program runs on: the new pages written have their files in the recent list, as Save As gives.
    void addWrittenToRecentList();

    void cmdContinue_Click();
    void cmdOK_Click();
    void cmdExit_Click();
    void confirmationPage();
    void savingPage();
    void askForNextLocation();
    void saveOpenedDocuments();
    void showProgress();

    AppContext &m_context;
    DocumentCommands &m_commands;
    QList<QPointer<frmMain>> m_windows;
    int m_page = 0;
    int m_total = 0;
    int m_saved = 0;
    QList<QPointer<frmMain>> m_locationsToAsk;
    QPointer<frmMain> m_current;
    QStringList m_failed;
    QStringList m_writtenNewPages;
    Outcome m_outcome = Outcome::KeepRunning;
};
