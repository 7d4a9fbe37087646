/*
 * Turns a JSON table built into the program into the lists and hashes that answer questions about
 * HTML names. The first call of standard() reads the resource and runs the constructor, which
 * unpacks each section. After that the lookups only read the members, so no call order matters.
 */
#include "htmlvocabulary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A missing key or a value that is not an array gives an empty list, because toArray() then
// returns an empty array.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

// Without the table qFatal ends the program here, so the constructor is not run on unread data.
QByteArray tableText()
{
    QFile file(QStringLiteral(":/html/html-data.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The HTML tables are missing from the program: %s", qPrintable(file.errorString()));
    return file.readAll();
}

} // namespace

const HtmlVocabulary &HtmlVocabulary::standard()
{
    // Built on the first call and shared by later ones; C++ makes this initialization happen once
    // even when threads race to it.
    static const HtmlVocabulary vocabulary(tableText());
    return vocabulary;
}

HtmlVocabulary::HtmlVocabulary(const QByteArray &json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject source = root.value(u"source").toObject();
    QStringList packages;
    const QJsonObject versions = source.value(u"packages").toObject();
    for (auto i = versions.begin(); i != versions.end(); ++i)
        packages.append(i.key() + u' ' + i.value().toString());
    m_source = QStringLiteral("%1 (%2; %3)")
                   .arg(source.value(u"standard").toString(), packages.join(QStringLiteral(", ")),
                       source.value(u"generated").toString());
    // Kept in the table's order: nothing here sorts the elements, so the sorted order the header
    // promises has to come from the JSON.
    m_elements = strings(root.value(u"elements"));
    const QStringList voids = strings(root.value(u"voidElements"));
    m_void = QSet<QString>(voids.cbegin(), voids.cend());
    const QJsonObject attributes = root.value(u"attributes").toObject();
    for (auto i = attributes.begin(); i != attributes.end(); ++i)
        m_attributes.insert(i.key(), strings(i.value()));
    const QJsonObject values = root.value(u"values").toObject();
    for (auto i = values.begin(); i != values.end(); ++i) {
        QList<Values> forms;
        // A form without an "elements" list gets an empty one, which valuesOf() takes as fitting
        // every element.
        for (const QJsonValue &form : i.value().toArray())
            forms.append({ strings(form[u"elements"]), strings(form[u"values"]) });
        m_values.insert(i.key(), forms);
    }
    const QJsonObject entities = root.value(u"entities").toObject();
    for (auto i = entities.begin(); i != entities.end(); ++i) {
        m_entityNames.append(i.key());
        m_entities.insert(i.key(), i.value().toString());
    }
    m_entityNames.sort(Qt::CaseSensitive);
}

QStringList HtmlVocabulary::attributesOf(const QString &element) const
{
    QStringList all = m_attributes.value(QString()) + m_attributes.value(element);
    // std::unique drops only neighbouring duplicates, so the sort must come first. An element with
    // no entry of its own gets just the global attributes.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QStringList HtmlVocabulary::valuesOf(const QString &element, const QString &attribute) const
{
    // The first form that fits wins, so the order of forms in the table counts: one for every
    // element hides those after it.
    for (const Values &form : m_values.value(attribute)) {
        if (form.elements.isEmpty() || form.elements.contains(element))
            return form.values;
    }
    return {};
}
