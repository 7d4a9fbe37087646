#pragma once

#include <QCoreApplication>
#include <QString>

// The status area's own texts, one source for everything that writes them.
namespace StatusTexts {

inline QString done()
{
    return QCoreApplication::translate("StatusTexts", "Done");
}

inline QString openingPage(const QString &path)
{
    return QCoreApplication::translate("StatusTexts", "Opening page %1").arg(path);
}

} // namespace StatusTexts
