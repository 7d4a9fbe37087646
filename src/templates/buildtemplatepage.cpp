#include "buildtemplatepage.h"

#include "fixedtexts.h"
#include "templatecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A resource's lines; the file's own last line break ends its last line and adds none.
QStringList resourceLines(const QString &name)
{
    QFile file(QStringLiteral(":/templates/") + name + QStringLiteral(".htm"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Template resource %s is missing from the program", qPrintable(name));
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace

std::optional<QString> BuildTemplatePage(
    const QString &name, const QString &title, const QString &programFolder)
{
    const TemplateEntry *entry = findTemplate(name);
    if (!entry)
        return std::nullopt;

    // Each value goes into its own piece, so a title or folder that looks like a marker stays as typed.
    QString head = resourceLines(QStringLiteral("head")).join(u'\n');
    head.replace(QStringLiteral("{Generator}"), FixedTexts::ApplicationTitle);
    head.replace(QStringLiteral("{Title}"), title);
    QString own = resourceLines(QStringLiteral("pages/") + entry->resource).join(u'\n');
    own.replace(QStringLiteral("{ProgramFolder}"), programFolder);

    QStringList lines = head.split(u'\n');
    lines += own.split(u'\n');
    if (entry->category == TemplateCategory::Frames)
        lines += resourceLines(QStringLiteral("frameset-end"));
    else
        lines << QStringLiteral("</html>");
    return lines.join(QStringLiteral("\r\n"));
}

QString programPictureFolder()
{
    return programPictureFolder(QCoreApplication::applicationDirPath());
}

QString programPictureFolder(const QString &executableFolder)
{
    // A build keeps the pictures beside the program; an installed copy in its data folder, share/tagwright
    // beside bin.
    const QDir programFolder(executableFolder);
    const QString installed = QDir::cleanPath(programFolder.filePath(QStringLiteral("../share/tagwright")));
    const bool besideProgram = QFileInfo::exists(programFolder.filePath(QStringLiteral("earth.jpg")));
    const bool inDataFolder = QFileInfo::exists(QDir(installed).filePath(QStringLiteral("earth.jpg")));
    return QDir::toNativeSeparators(!besideProgram && inDataFolder ? installed : programFolder.path());
}
