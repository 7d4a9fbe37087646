#pragma once

#include <QString>
#include <QUrl>

// A file name made from a window caption: path separators and characters that file names cannot
// hold (on this system or on the ones pages are shared with) become "_", so the file lands in the
// folder meant.
QString fileNameFromCaption(const QString &caption);

// folder + name, with one separator between them whatever the folder text ends in.
QString joinFolder(const QString &folder, const QString &name);

// File names are bytes; the program holds them in QStrings without losing one. Valid UTF-8 is its
// characters; a byte that is not part of valid UTF-8 is held as its byte stand-in (U+DC80..U+DCFF,
// standins.h), as Python's "surrogateescape" does, and given back as the same byte. Every name that goes
// to or comes from the system passes through these two: Qt's own mapping loses such bytes.
QByteArray encodeFileName(QStringView name);
QString decodeFileName(QByteArrayView bytes);
// Whether the bytes are all valid UTF-8, so that decodeFileName holds no stand-in for them.
bool isValidUtf8(QByteArrayView bytes);

// A name as the user reads it (a caption, a list): each byte that is no UTF-8 as "\xE9".
QString readableFileName(const QString &name);

// Whether anything has that name: a file, a folder, a link, a link to nothing too.
bool isNameTaken(const QString &path);
// Whether a folder is there (through links).
bool isFolder(const QString &path);

// A local file's URL and back, by the name's bytes (percent-encoded where they are no UTF-8), which
// QUrl's own fromLocalFile and toLocalFile would lose.
QUrl urlOfLocalFile(const QString &path);
QString localFileOf(const QUrl &url);
