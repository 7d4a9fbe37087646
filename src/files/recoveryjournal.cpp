#include "recoveryjournal.h"

#include "document.h"
#include "documentregistry.h"
#include "filenames.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "richtextsnapshot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

#include <optional>

namespace {

const QString LockName = QStringLiteral("lock");
const QString PageSuffix = QStringLiteral(".recovery");

// Folders of 0700 and files of 0600: the copies are the user's own pages.
bool makePrivateFolder(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Why the copy could not be written, or nothing when it was. The text is the snapshot's when there is
// one, else the page's own.
QString writeCopy(
    const QString &path, const RecoveredPage &page, const std::optional<RichTextSnapshot> &shown)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The text goes out piece by piece as it is held, without a copy; a failed write makes the commit fail.
    const auto write = [&file](QStringView text) {
        const QByteArrayView bytes = recoveredTextBytes(text);
        file.write(bytes.data(), bytes.size());
    };
    if (shown) {
        file.write(recoveredPageHead(page, shown->length()));
        shown->forEachPiece(write);
    } else {
        file.write(recoveredPageHead(page, page.text.size()));
        write(page.text);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

RecoveryJournal::RecoveryJournal(const QString &folder, int pauseMs, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_pauseMs(pauseMs)
    , m_timer(new QTimer(this))
{
    m_runFolder = QDir(folder).filePath(QStringLiteral("run-%1-%2")
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(QDateTime::currentMSecsSinceEpoch()));
    if (makePrivateFolder(folder) && makePrivateFolder(m_runFolder)) {
        auto lock = std::make_unique<QLockFile>(QDir(m_runFolder).filePath(LockName));
        // Only a run that is gone gives its lock up; however long a run lasts, its lock holds.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            m_lock = std::move(lock);
    }
    m_writer.setMaxThreadCount(1);
    m_timer->setInterval(qMax(1, pauseMs / 6));
    connect(m_timer, &QTimer::timeout, this, &RecoveryJournal::tick);
}

RecoveryJournal::~RecoveryJournal()
{
    if (!m_lock)
        return;
    // A clean end: no page of this run is left to recover.
    for (Watched &watched : m_watched)
        forget(watched);
    m_writer.waitForDone();
    m_lock.reset();
    QDir().rmdir(m_runFolder);
}

void RecoveryJournal::preserveForNextStart()
{
    writePending();
    m_preserving = true;
}

void RecoveryJournal::follow(DocumentRegistry &documents)
{
    for (Document *document : documents.documents())
        watch(document);
    connect(&documents, &DocumentRegistry::added, this, &RecoveryJournal::watch);
}

void RecoveryJournal::watch(Document *document)
{
    Watched watched;
    watched.document = document;
    watched.file = QDir(m_runFolder).filePath(QString::number(m_nextNumber++) + PageSuffix);
    m_watched.append(watched);
    const qsizetype index = m_watched.size() - 1;
    connect(document, &Document::changed, this, [this, index] { noteChange(index); });
    // Saved, or closed cleanly, a page takes its copy with it.
    connect(document, &Document::savedChanged, this, [this, index](bool saved) {
        if (saved)
            forget(m_watched[index]);
    });
    connect(document, &QObject::destroyed, this, [this, index] { forget(m_watched[index]); });
    // A page that arrives unsaved (new, restored) is kept from the start.
    if (!document->Saved())
        noteChange(index);
}

void RecoveryJournal::noteChange(qsizetype index)
{
    m_watched[index].changed = true;
    m_watched[index].sinceChange.start();
    if (!m_timer->isActive())
        m_timer->start();
}

void RecoveryJournal::tick()
{
    bool waiting = false;
    for (Watched &watched : m_watched) {
        if (watched.document && watched.changed && watched.sinceChange.elapsed() >= m_pauseMs)
            write(watched);
        waiting = waiting || (watched.document && watched.changed);
    }
    if (!waiting)
        m_timer->stop();
}

void RecoveryJournal::writePending()
{
    for (Watched &watched : m_watched) {
        if (watched.document && !watched.document->Saved() && (watched.changed || !watched.written))
            write(watched);
    }
    m_writer.waitForDone();
}

void RecoveryJournal::write(Watched &watched)
{
    watched.changed = false;
    if (!m_lock) {
        // Queued: a message must not come in the middle of the program's end.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit copyFailed(tr("The folder %1 could not be made.").arg(readableFileName(m_runFolder)));
            },
            Qt::QueuedConnection);
        return;
    }
    const auto *window = qobject_cast<const frmMain *>(watched.document->parent());
    const Document &document = *watched.document;
    // The history's newest state is the text as it stands, in chunks shared and never changed: it is
    // written out from the writer's thread, so that no copy of a large page is taken. Should it ever not
    // be the editor's, the editor's own text is taken.
    std::optional<RichTextSnapshot> shown = document.history().current();
    if (window && shown->length() != window->editor()->textLength())
        shown.reset();
    RecoveredPage page { window ? window->caption() : QString(), document.SavedBeforePath(),
        shown || !window ? QString() : window->editor()->Text(), document.format().encoding,
        document.format().stamp };
    m_writer.start([this, path = watched.file, page = std::move(page), shown = std::move(shown)] {
        const QString failure = writeCopy(path, page, shown);
        if (!failure.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, failure] { emit copyFailed(failure); }, Qt::QueuedConnection);
    });
    // Taken as there from now on: whether or not this copy reaches the disk, a removal must follow it.
    watched.written = true;
}

void RecoveryJournal::forget(Watched &watched)
{
    if (m_preserving)
        return;
    if (watched.written)
        m_writer.start([path = watched.file] { QFile::remove(path); });
    watched.written = false;
    watched.changed = false;
}

QList<RecoveryJournal::Leftover> RecoveryJournal::leftovers() const
{
    QList<Leftover> found;
    const QDir folder(m_folder);
    for (const QString &run :
        folder.entryList({ QStringLiteral("run-*") }, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString runPath = folder.filePath(run);
        if (runPath == m_runFolder)
            continue;
        QLockFile lock(QDir(runPath).filePath(LockName));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // that run is alive
        const QDir runFolder(runPath);
        const QStringList pages
            = runFolder.entryList({ QLatin1Char('*') + PageSuffix }, QDir::Files, QDir::Name);
        if (pages.isEmpty()) {
            lock.unlock();
            QDir().rmdir(runPath);
            continue;
        }
        for (const QString &name : pages) {
            QFile file(runFolder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            if (auto page = parseRecoveredPage(file.readAll()))
                found.append({ file.fileName(), *page });
        }
    }
    return found;
}

void RecoveryJournal::discard(const QList<Leftover> &leftovers) const
{
    for (const Leftover &leftover : leftovers) {
        QFile::remove(leftover.file);
        const QString runPath = QFileInfo(leftover.file).path();
        QLockFile lock(QDir(runPath).filePath(LockName));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        // Gone only once nothing of that run is left in it.
        QDir().rmdir(runPath);
    }
}
