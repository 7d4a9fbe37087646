#pragma once

#include <QString>

// The link and media texts; every field is copied as typed, without checks or added quotes.

// "<a HREF=" + type + link + …; the type "Other" (exactly) is left out.
QString hyperlinkText(const QString &type, const QString &link, const QString &title, const QString &text);
QString imageText(const QString &url, const QString &align, const QString &width, const QString &height,
    const QString &text);
// The image a marquee scrolls.
QString marqueeImageText(const QString &url, const QString &width, const QString &height);
QString marqueeText(const QString &direction, const QString &content);
QString embedText(const QString &source, const QString &type);
QString objectText(const QString &data, const QString &type);
