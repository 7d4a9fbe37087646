/*
 * Turns a document's encoding into the name given to the browser engine, and a page's URL into the
 * text shown to the user.
 */
#include "browsernames.h"

#include "filenames.h"

#include <QDir>
#include <QUrl>

QString engineEncodingName(const EncodedForm &form)
{
    switch (form.encoding) {
    case TextEncoding::Utf8:
        break;
    case TextEncoding::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16Be:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Utf32Le:
        return QStringLiteral("UTF-32LE");
    case TextEncoding::Utf32Be:
        return QStringLiteral("UTF-32BE");
    case TextEncoding::Windows1252:
        return QStringLiteral("windows-1252");
    case TextEncoding::Declared:
        return QString::fromLatin1(form.declaredName);
    }
    // Utf8 breaks out of the switch to land here, so a value that matches no case also yields
    // UTF-8.
    return QStringLiteral("UTF-8");
}

QString userAddress(const QUrl &url)
{
    return url.isLocalFile() ? QDir::toNativeSeparators(readableFileName(localFileOf(url)))
                             : url.toDisplayString();
}
