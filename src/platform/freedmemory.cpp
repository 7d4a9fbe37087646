#include "freedmemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

// Defines __GLIBC__ where the C library is glibc.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Longer than the pauses within a burst of typing, so that the pools are walked once for the burst.
constexpr int QuietMs = 2000;

} // namespace

void giveBackFreedMemorySoon()
{
#ifdef __GLIBC__
    // One for the program, which goes with the application.
    static QPointer<QTimer> quiet;
    if (!quiet) {
        quiet = new QTimer(QCoreApplication::instance());
        quiet->setSingleShot(true);
        quiet->setInterval(QuietMs);
        QObject::connect(quiet, &QTimer::timeout, quiet,
            [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
    }
    quiet->start();
#endif
}
