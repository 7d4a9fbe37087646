/*
 * Reads and writes single values through a short-lived QSettings on the INI file, and signals
 * changes and failed writes.
 */
#include "preferences.h"

#include <QDir>
#include <QSettings>

Preferences::Preferences(const QString &folder)
    : m_folder(folder)
{
}

QString Preferences::filePath() const
{
    return QDir(m_folder).filePath(FileName.toString());
}

QVariant Preferences::value(const QString &key, const QVariant &defaultValue) const
{
    return QSettings(filePath(), QSettings::IniFormat).value(key, defaultValue);
}

void Preferences::setValue(const QString &key, const QVariant &value)
{
    QSettings settings(filePath(), QSettings::IniFormat);
    // An absent key reads as an invalid QVariant, so a first value is written even when it equals
    // a caller's default.
    if (settings.value(key) == value)
        return;
    settings.setValue(key, value);
    // Forces the write now, so that status() below can report its failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        emit writeFailed(filePath());
    emit changed(key);
}
