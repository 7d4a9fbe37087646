#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The choices the program offers beyond the 12-line Settings file, kept in a second file of its own
// (Settings.ini, beside Settings) so that the first keeps its exact bytes. Keys are "Group/name"; each
// feature owns its group and reads through typed accessors of its own layer.
class Preferences final : public QObject {
    Q_OBJECT

public:
    // folder is read at each access: it is the program folder, which may be set after construction.
    explicit Preferences(const QString &folder);

    static constexpr QStringView FileName = u"Settings.ini";
    QString filePath() const;

    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    // Written at once; changed is emitted only when the value differs, writeFailed when the file could not
    // take it (the value holds for this run all the same).
    void setValue(const QString &key, const QVariant &value);

signals:
    void changed(const QString &key);
    void writeFailed(const QString &filePath);

private:
    const QString &m_folder;
};
