#pragma once

#include "prompts.h"

#include <QUrl>

#include <functional>

// How a path and a file dialog's URL map onto each other. Qt's own mapping (QUrl::fromLocalFile and
// toLocalFile) puts U+FFFD for each byte of a name that is no UTF-8; a mapping by the name's bytes keeps
// such a name whole wherever the dialog hands over URLs (the desktop's own file dialogs do).
struct FileUrlMapping {
    std::function<QUrl(const QString &path)> urlOf = &QUrl::fromLocalFile;
    std::function<QString(const QUrl &url)> pathOf = [](const QUrl &url) { return url.toLocalFile(); };
};

// Prompts answered by the user through Qt's standard dialogs.
class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(FileUrlMapping files = {});

    QMessageBox::StandardButton message(QWidget *parent, const Message &message) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString inputBox(
        QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer) override;
    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;

private:
    QString startPath(const QString &initialName) const;
    // The dialog's answer as a path, or an empty text when it was cancelled.
    QString chosenPath(const QUrl &url);

    FileUrlMapping m_files;

    // The folder of the last file chosen, where the next dialog opens.
    QString m_lastFolder;
};

// "Internet Documents (HTML)|*.htm;*.html" in Qt's form: "Internet Documents (HTML) (*.htm *.html)".
QString qtFileFilter(const QString &filter);
