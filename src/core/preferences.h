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
    // Written at once; changed is emitted only when the value differs.
    void setValue(const QString &key, const QVariant &value);
    // Whether the last write reached the disk; the reason when it did not.
    bool writable(QString *reason = nullptr) const;

signals:
    void changed(const QString &key);

private:
    const QString &m_folder;
};
