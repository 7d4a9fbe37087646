#pragma once

#include <QList>
#include <QString>

#include <functional>

struct Timings {
    double median = 0;
    double p99 = 0;
    double first = 0;
};

class QTextStream;

// Where every benchmark prints, in order.
QTextStream &benchOut();

// Runs the step the given number of times and returns its times in milliseconds.
Timings measure(int runs, const std::function<void()> &step);
// The middle one of the values.
double median(QList<double> values);

// The process's resident memory now, in megabytes.
double residentMegabytes();
// The most the process has had resident so far (VmHWM), in megabytes.
double peakResidentMegabytes();

void printRow(const QString &figure, const Timings &timings, const QString &budget);
