/*
 * Picks the file a preview loads; when savedBefore is false, saved is not consulted: true and
 * false still give TemporaryFile.
 */
#include "previewsource.h"

#include "filenames.h"

PreviewSource choosePreviewSource(bool saved, bool savedBefore)
{
    if (!savedBefore)
        return PreviewSource::TemporaryFile;
    return saved ? PreviewSource::OwnFile : PreviewSource::SaveFirst;
}

QString temporaryPreviewPath(const QString &temporaryFolder, const QString &caption)
{
    return joinFolder(temporaryFolder, fileNameFromCaption(caption) + QStringLiteral("qltmp.html"));
}
