#pragma once

#include "recoveryfile.h"

#include <QElapsedTimer>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <memory>

class Document;
class DocumentRegistry;
class QTimer;

// Keeps a copy of every page with unsaved changes in a folder of this run's own, written after a pause
// in typing, so that a crash loses nothing; a clean close or save removes the copy. Runs that died left
// their folders behind: their pages are offered back at the next start.
class RecoveryJournal final : public QObject {
    Q_OBJECT

public:
    // A pause in typing this long, and the page's text is written.
    static constexpr int TypingPauseMs = 3000;

    // folder holds one folder per run, each locked while its run lives.
    explicit RecoveryJournal(const QString &folder, int pauseMs = TypingPauseMs, QObject *parent = nullptr);
    ~RecoveryJournal() override;

    // Whether this run has a folder to write into; without one nothing is kept.
    bool isActive() const { return m_lock != nullptr; }
    QString runFolder() const { return m_runFolder; }

    // Keeps copies of the registry's documents, those there now and those that come.
    void follow(DocumentRegistry &documents);
    // Writes now what a pause would write, for pages changed since their last copy, and returns once every
    // copy asked for is on disk.
    void writePending();
    // The program ends without asking the user (the desktop session ends): every unsaved page is written
    // and kept for the next start, whatever closes now.
    void preserveForNextStart();

    struct Leftover {
        QString file;
        RecoveredPage page;
    };
    // The pages of runs that are no longer alive; a run still alive keeps its own. Folders of dead runs
    // that hold no page are removed on the way.
    QList<Leftover> leftovers() const;
    // Removes the leftovers' files, and the folders of dead runs that then hold nothing.
    void discard(const QList<Leftover> &leftovers) const;

signals:
    // A copy could not be written, and why: until one is, a crash would lose the page's changes.
    void copyFailed(const QString &reason);

private:
    struct Watched {
        QPointer<Document> document;
        QString file;
        bool written = false;
        bool changed = false;
        QElapsedTimer sinceChange;
    };
    void watch(Document *document);
    void noteChange(qsizetype index);
    void tick();
    void write(Watched &watched);
    void forget(Watched &watched);

    QString m_folder;
    int m_pauseMs;
    QString m_runFolder;
    std::unique_ptr<QLockFile> m_lock;
    QList<Watched> m_watched;
    QTimer *m_timer;
    // Copies are written and removed off the typing path, by one thread, in the order asked: a copy is
    // never removed before it is written, nor written again after its removal.
    QThreadPool m_writer;
    int m_nextNumber = 1;
    bool m_preserving = false;
};
