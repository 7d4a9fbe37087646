#pragma once

#include <QHash>
#include <QIcon>
#include <QListWidget>

// The icon view of the template catalogue, as the New dialog and the start-up screen show it: every
// template under its category's icon, the first one selected.
class TemplateList final : public QListWidget {
    Q_OBJECT

public:
    explicit TemplateList(QWidget *parent = nullptr);

    // The icons by category key, "Normal" and "Frames".
    const QHash<QString, QIcon> ilsNew;

    static QString keyOf(const QListWidgetItem *item);
    // The key of the selected template, or an empty text when none is selected.
    QString selectedTemplate() const;

private:
    void load();
};
