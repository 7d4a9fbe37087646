#include "fontwarmup.h"

#include <QFontDatabase>
#include <QThreadPool>
#include <QtTest>

class tst_FontWarmUp : public QObject {
    Q_OBJECT

private slots:
    void endsWhenTheApplicationNeverCame()
    {
        // A program that stops before its application exists, such as one that only answers on the
        // console, must not be held up or aborted by the reading it started.
        FontWarmUp fonts;
    }

    void theFontsAreReadOnceTheApplicationExists()
    {
        FontWarmUp fonts;
        fonts.applicationReady();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QVERIFY(!QFontDatabase::families().isEmpty());
    }
};

QTEST_MAIN(tst_FontWarmUp)
#include "tst_fontwarmup.moc"
