#pragma once

#include "prompts.h"

// Prompts answered by the user through Qt's standard dialogs.
class QtPrompts final : public Prompts {
public:
    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString inputBox(
        QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer) override;
    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;

private:
    QString startPath(const QString &initialName) const;

    // The folder of the last file chosen, where the next dialog opens.
    QString m_lastFolder;
};

// "Internet Documents (HTML)|*.htm;*.html" in Qt's form: "Internet Documents (HTML) (*.htm *.html)".
QString qtFileFilter(const QString &filter);
