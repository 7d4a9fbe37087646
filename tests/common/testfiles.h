#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <cstdio>

// The bytes of a file, or "<missing>" when it cannot be read.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The same for a path given as the system's bytes, which need not be UTF-8.
inline QByteArray readBytesAt(const QByteArray &nativePath)
{
    QFile file;
    FILE *stream = std::fopen(nativePath.constData(), "rb");
    if (!stream)
        return QByteArray("<missing>");
    const bool opened = file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return opened ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytesAt(const QByteArray &nativePath, const QByteArray &bytes)
{
    FILE *stream = std::fopen(nativePath.constData(), "wb");
    QVERIFY(stream);
    QFile file;
    QVERIFY(file.open(stream, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(file.write(bytes), bytes.size());
}
