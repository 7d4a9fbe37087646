#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <tidy/tidyenum.h>

// One run of HTML Tidy over UTF-8 text held in memory. Every option the program relies on is set here,
// never read from a user's configuration file, and Tidy's reports are caught, never written to the
// terminal.
class TidyRun {
public:
    struct Report {
        TidyReportLevel level;
        int line;
        int column;
        QString key;
        QString text;
    };

    TidyRun();
    ~TidyRun();
    TidyRun(const TidyRun &) = delete;
    TidyRun &operator=(const TidyRun &) = delete;

    void setInt(TidyOptionId option, qulonglong value);
    void setBool(TidyOptionId option, bool value);

    // Parses and cleans the text, with Tidy's diagnostics when asked. The result is Tidy's: 0 when it
    // found nothing, 1 for warnings, 2 for errors, negative when it could not run.
    int run(const QByteArray &utf8, bool diagnostics);
    // The cleaned page in UTF-8; empty when Tidy holds it back for errors it cannot mend.
    QByteArray output();
    const QList<Report> &reports() const { return m_reports; }

private:
    const void *m_doc;
    QList<Report> m_reports;
    // Whatever Tidy writes beside its reports, kept from the terminal.
    void *m_errorBuffer;
};
