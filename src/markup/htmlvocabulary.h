#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

// The HTML standard's names as data: its elements, the attributes of each, the values it enumerates,
// and the named character references. Read once from the table generated from the standard's data
// (data/html/html-data.json, built into the program).
class HtmlVocabulary {
public:
    static const HtmlVocabulary &standard();

    // Where the table came from: the standard, the packages that carried it and the day it was made.
    QString source() const { return m_source; }
    // Sorted.
    const QStringList &elements() const { return m_elements; }
    bool isVoid(const QString &element) const { return m_void.contains(element); }
    // The global attributes and the element's own, sorted.
    QStringList attributesOf(const QString &element) const;
    // The values the standard enumerates for the attribute on the element, sorted; none when it does not.
    QStringList valuesOf(const QString &element, const QString &attribute) const;
    // Names without their ";", sorted.
    const QStringList &entityNames() const { return m_entityNames; }
    QString entity(const QString &name) const { return m_entities.value(name); }

private:
    explicit HtmlVocabulary(const QByteArray &json);

    struct Values {
        QStringList elements; // none: every element
        QStringList values;
    };

    QString m_source;
    QStringList m_elements;
    QSet<QString> m_void;
    QHash<QString, QStringList> m_attributes; // "" holds the global ones
    QHash<QString, QList<Values>> m_values;
    QStringList m_entityNames;
    QHash<QString, QString> m_entities;
};
