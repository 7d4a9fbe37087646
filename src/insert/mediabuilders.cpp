/*
 * Builds the markup for links, images, marquees and embedded media by joining its parts in a fixed
 * order, with no state between calls. Sources and media types pass through quoted; the other
 * values go in as given.
 */
#include "mediabuilders.h"

#include "quotedtext.h"

using QuotedText::quoted;

QString hyperlinkText(const QString &type, const QString &link, const QString &title, const QString &text)
{
    // The type Other means that the link is already complete; another type is put in front of it,
    // so ab: and c give ab:c. The comparison minds case.
    const QString address = type == QLatin1String("Other") ? link : type + link;
    return QStringLiteral("<a HREF=") + address + QStringLiteral(" title=") + title + u'>' + text
        + QStringLiteral("</a>");
}

QString imageText(const QString &url, const QString &align, const QString &width, const QString &height,
    const QString &text)
{
    return QStringLiteral("<img src=") + quoted(url) + QStringLiteral("Align=") + align
        + QStringLiteral(" width=") + width + QStringLiteral(" Height=") + height + QStringLiteral(" >")
        + text + QStringLiteral("</img>");
}

QString marqueeImageText(const QString &url, const QString &width, const QString &height)
{
    return QStringLiteral("<img src=") + quoted(url) + QStringLiteral(" width=") + width
        + QStringLiteral(" height=") + height + QStringLiteral("></img>");
}

QString marqueeText(const QString &direction, const QString &content)
{
    // The content is not escaped, so it may be markup itself, such as the result of
    // marqueeImageText.
    return QStringLiteral("<marquee direction=") + direction + u'>' + content + QStringLiteral("</marquee>");
}

QString embedText(const QString &source, const QString &type)
{
    return QStringLiteral("<embed src=") + quoted(source) + QStringLiteral(" type=") + quoted(type)
        + QStringLiteral("></object>");
}

QString objectText(const QString &data, const QString &type)
{
    return QStringLiteral(" <object data=") + quoted(data) + QStringLiteral(" type=") + quoted(type)
        + QStringLiteral(" ></object>");
}
