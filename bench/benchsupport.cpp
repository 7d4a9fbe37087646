/*
 * Times repeated steps, prints the results as rows and reads the process's memory from Linux's
 * proc files. The printing goes through one shared stream, which keeps the output in order.
 */
#include "benchsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

// Needs at least one run. The first time is saved before sorting, as it may include one-off costs.
// An even count takes the upper middle as median, index 10 of 20; with 50 runs p99 is index 49,
// the slowest.
Timings measure(int runs, const std::function<void()> &step)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    Timings result;
    result.first = times.first();
    std::sort(times.begin(), times.end());
    result.median = times[times.size() / 2];
    result.p99 = times[qMin(times.size() - 1, qsizetype(std::ceil(times.size() * 0.99)) - 1)];
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QTextStream &benchOut()
{
    static QTextStream out(stdout);
    return out;
}

void printRow(const QString &figure, const Timings &timings, const QString &budget)
{
    benchOut() << QStringLiteral("%1  first %2 ms  median %3 ms  p99 %4 ms  (budget %5)\n")
                      .arg(figure, -34)
                      .arg(timings.first, 7, 'f', 2)
                      .arg(timings.median, 7, 'f', 2)
                      .arg(timings.p99, 7, 'f', 2)
                      .arg(budget)
               << Qt::flush;
}

// Counts pages of 4096 bytes, so 25600 pages give 100 MB. An unreadable file gives 0.
double residentMegabytes()
{
    // The second field of statm is the resident size in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

double peakResidentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The value is in kB after the label: "VmHWM: 204800 kB" gives 200 MB.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}
