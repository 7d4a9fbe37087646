/*
 * Reports the memory of this process and its descendants, and waits until a browser widget has
 * been painted. The memory figures come from proc files, read anew for each report. The wait runs
 * a nested event loop that the application-wide event filter ends, so the PaintWatch must be
 * installed on the application first.
 */
#include "enginewatch.h"

#include "benchsupport.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

// Gives an empty array when the file can't be opened, for instance because the process ended after
// it was listed.
QByteArray procFile(const QString &pid, const QString &name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resident memory in MB of the process with this id.
double residentMb(const QString &pid)
{
    for (const QByteArray &line : procFile(pid, QStringLiteral("status")).split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The last parenthesis counts because a command name may itself hold spaces and parentheses: "42
// (a b) S 7" leaves "S 7", whose second field is 7. Without a readable stat the result is empty,
// which matches no process.
QString parentOf(const QString &pid)
{
    const QByteArray stat = procFile(pid, QStringLiteral("stat"));
    // After the command's closing parenthesis come the state and then the parent's id.
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1));
}

// The engine's helper processes: every process descending from this one.
QStringList helperProcesses()
{
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList family { QString::number(getpid()) };
    // A child may be listed before its parent, so passes repeat until one adds nothing.
    for (qsizetype known = 0; known != family.size();) {
        known = family.size();
        for (const QString &pid : all) {
            if (!family.contains(pid) && family.contains(parentOf(pid)))
                family << pid;
        }
    }
    family.removeFirst();
    return family;
}

bool engineLoaded()
{
    return procFile(QStringLiteral("self"), QStringLiteral("maps")).contains("libQt6WebEngineCore");
}

} // namespace

// Resident memory includes shared pages, so the helpers' sum counts a page once for each helper
// that maps it.
void printEngineMemory(const QString &when)
{
    const QStringList helpers = helperProcesses();
    double helpersMb = 0;
    for (const QString &pid : helpers)
        helpersMb += residentMb(pid);
    benchOut() << QStringLiteral(
        "memory %1  this process %2 MB, %3 helper processes %4 MB, engine loaded: %5\n")
                      .arg(when, -26)
                      .arg(residentMb(QStringLiteral("self")), 6, 'f', 1)
                      .arg(helpers.size())
                      .arg(helpersMb, 0, 'f', 1)
                      .arg(engineLoaded() ? "yes" : "no")
               << Qt::flush;
}

bool PaintWatch::waitForPaint(QWidget *browser, int timeout)
{
    // Set only while the loop runs; outside a wait it is null and eventFilter ignores paints.
    m_browser = browser;
    QTimer::singleShot(timeout, &m_loop, [this] { m_loop.exit(1); });
    const bool painted = m_loop.exec() == 0;
    m_browser = nullptr;
    return painted;
}

bool PaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the widget gets its paint event, so a zero timer ends the loop only
    // after control has returned to it. The browser widget's own paints don't count, only those of
    // its descendants.
    if (event->type() == QEvent::Paint && m_browser && watched != m_browser && watched->isWidgetType()
        && m_browser->isAncestorOf(static_cast<QWidget *>(watched)))
        QTimer::singleShot(0, &m_loop, [this] { m_loop.exit(0); });
    return false;
}
