#pragma once

#include <QList>
#include <QString>

// Whether a template is a page with a body or a frame set; also the key of its icon.
enum class TemplateCategory { Normal, Frames };

struct TemplateEntry {
    QString name;
    TemplateCategory category;
    // The text resource that holds the template's own lines.
    QString resource;
};

// The 35 templates in the order the dialogs list them; names are keys, compared exactly.
const QList<TemplateEntry> &TemplateCatalogue();
const TemplateEntry *findTemplate(const QString &name);
// "Normal" or "Frames": the key of the category's icon.
QString categoryKey(TemplateCategory category);
