/*
 * Answers the program's questions with Qt's modal dialogs. Both file dialogs take the same path:
 * the initial name is made absolute and mapped to a URL, and the URL chosen is mapped back to a
 * path, whose folder is kept for the next file dialog of either kind.
 */
#include "qtprompts.h"

#include "fieldlength.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QStringList>

namespace {

// What the dialogs may choose: files on this system only, as the program's paths are.
const QStringList LocalFiles { QStringLiteral("file") };

} // namespace

QtPrompts::QtPrompts(FileUrlMapping files)
    : m_files(std::move(files))
{
}

QMessageBox::StandardButton QtPrompts::message(QWidget *parent, const Message &message)
{
    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setDefaultButton(message.defaultButton);
    // The box holds standard buttons alone, so the result of exec is one of their values.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Takes the parts in pairs, description then patterns; a last part without a partner is left out.
QString qtFileFilter(const QString &filter)
{
    QStringList entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") + parts[i + 1].split(u';').join(u' ') + u')';
    return entries.join(QStringLiteral(";;"));
}

// With /tmp/a as the last folder, "page.htm" gives "/tmp/a/page.htm". The home folder serves until
// a file has been chosen.
QString QtPrompts::startPath(const QString &initialName) const
{
    if (QFileInfo(initialName).isAbsolute())
        return initialName;
    const QString folder = m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
    return QDir(folder).filePath(initialName);
}

QString QtPrompts::saveFileName(QWidget *parent, const QString &initialName, const QString &filter)
{
    return chosenPath(QFileDialog::getSaveFileUrl(parent, QString(), m_files.urlOf(startPath(initialName)),
        qtFileFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite, LocalFiles));
}

QString QtPrompts::openFileName(QWidget *parent, const QString &initialName, const QString &filter)
{
    return chosenPath(QFileDialog::getOpenFileUrl(parent, QString(), m_files.urlOf(startPath(initialName)),
        qtFileFilter(filter), nullptr, QFileDialog::Options(), LocalFiles));
}

QString QtPrompts::chosenPath(const QUrl &url)
{
    if (url.isEmpty())
        return QString();
    const QString path = m_files.pathOf(url);
    // A URL that maps to no path leaves the remembered folder as it was.
    if (!path.isEmpty())
        m_lastFolder = QFileInfo(path).absolutePath();
    return QDir::toNativeSeparators(path);
}

QString QtPrompts::inputBox(
    QWidget *parent, const QString &prompt, const QString &title, const QString &defaultAnswer)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // Done before the text is set, or a default answer beyond the field's limit would be cut.
    if (auto *field = dialog.findChild<QLineEdit *>())
        allowAnyLength(field);
    dialog.setTextValue(defaultAnswer);
    // An empty answer that was accepted looks the same to the caller as a cancelled dialog.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QColor> QtPrompts::chooseColor(QWidget *parent, const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // Qt reports a cancelled colour dialog by an invalid colour.
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

std::optional<QFont> QtPrompts::chooseFont(QWidget *parent, const QFont &initial)
{
    // The dialog finds a family only by the name it lists: a font asked for by another name, such as one that
    // the system stands in for, would start it at the first family instead of the one shown.
    QFont shown = initial;
    shown.setFamilies({ QFontInfo(initial).family() });
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, shown, parent);
    // When cancelled, getFont returns the font it started with, so ok alone tells the two cases
    // apart.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}
