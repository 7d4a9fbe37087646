#include "filenames.h"

#include "posixfile.h"
#include "standins.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>

QString fileNameFromCaption(const QString &caption)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = caption;
    // Replaces one for one, so the length stays: "a/b:c" becomes "a_b_c". An empty caption stays
    // empty.
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = u'_';
    }
    // "." and ".." name folders, not files.
    if (name == u"." || name == u"..")
        name.fill(u'_');
    return name;
}

QString joinFolder(const QString &folder, const QString &name)
{
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator()))
        return folder + name;
    return folder + QDir::separator() + name;
}

namespace {

// The length of the valid UTF-8 sequence at bytes[i] (shortest form, no surrogates, at most U+10FFFF),
// or 0 when the byte there begins none.
qsizetype utf8SequenceAt(QByteArrayView bytes, qsizetype i, char32_t *codePoint)
{
    const auto byte = [&bytes](qsizetype at) { return uchar(bytes[at]); };
    const uchar lead = byte(i);
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    }
    qsizetype length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is refused before its missing bytes are read.
    if (i + length > bytes.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // smallest refuses a character spelled longer than it needs: C0 AF gives 0x2F, below 0x80.
    // Accepting it would lose bytes, since encoding 0x2F again gives the single byte 2F.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}

} // namespace

QByteArray encodeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        bytes += name.sliced(start, end - start).toUtf8();
        start = end + 1;
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = StandIns::byteAt(name, i);
        if (byte < 0)
            continue;
        flush(i);
        bytes += char(byte);
    }
    flush(name.size());
    return bytes;
}

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const qsizetype length = utf8SequenceAt(bytes, i, &codePoint);
        if (length == 0) {
            name += StandIns::forByte(uchar(bytes[i]));
            ++i;
            continue;
        }
        // A QChar holds 16 bits, so a code point above U+FFFF takes two: U+1F600 becomes D83D
        // DE00.
        if (QChar::requiresSurrogates(codePoint)) {
            name += QChar(QChar::highSurrogate(codePoint));
            name += QChar(QChar::lowSurrogate(codePoint));
        } else {
            name += QChar(char16_t(codePoint));
        }
        i += length;
    }
    return name;
}

bool isValidUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const qsizetype length = utf8SequenceAt(bytes, i, &codePoint);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

QString readableFileName(const QString &name)
{
    QString readable;
    readable.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = StandIns::byteAt(name, i);
        if (byte < 0)
            readable += name[i];
        else
            readable += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
    }
    return readable;
}

bool isNameTaken(const QString &path)
{
    // lstat looks at a link itself, so one that leads nowhere still counts. errno is read only
    // after lstat has failed.
    struct stat info { };
    // Anything but a plain "nothing there" (no right to look, a loop) counts as taken.
    return ::lstat(nativePath(path).constData(), &info) == 0 || errno != ENOENT;
}

bool isFolder(const QString &path)
{
    struct stat info { };
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QUrl urlOfLocalFile(const QString &path)
{
    const QByteArray bytes = encodeFileName(path);
    if (isValidUtf8(bytes))
        return QUrl::fromLocalFile(path);
    // Slashes stay and other special bytes are escaped, "%" included, so the text is plain ASCII:
    // the bytes "/a", E9 become "/a%E9".
    QUrl exact;
    exact.setScheme(QStringLiteral("file"));
    // QUrl keeps an escape that decodes to no UTF-8 as it is.
    exact.setPath(QString::fromLatin1(bytes.toPercentEncoding("/")), QUrl::StrictMode);
    return exact;
}

QString localFileOf(const QUrl &url)
{
    const QString path = url.toLocalFile();
    // The fully encoded path is ASCII, so toLatin1 loses nothing, and undoing the escapes gives
    // the name's own bytes.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
    // Only a path whose bytes are no UTF-8 differs from Qt's own reading (a host, say, stays Qt's).
    return isValidUtf8(bytes) ? path : decodeFileName(bytes);
}
