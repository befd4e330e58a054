#pragma once

// Where this build's generator drew the pictures that the game compiles in,
// and where a CTest fixture has just drawn them a second time.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

inline QDir drawnAssets() { return QDir(QStringLiteral(ZUBBLE_PICTURE_DIR)); }
inline QDir redrawnAssets() { return QDir(QStringLiteral(ZUBBLE_REDRAWN_PICTURE_DIR)); }

// The file names the build compiles in, from the build's own list.
inline QStringList compiledInNames()
{
    QStringList names = QString::fromLatin1(ZUBBLE_PICTURE_NAMES).split(QLatin1Char(' '));
    names.sort();
    return names;
}

inline QStringList pngNamesIn(const QDir& folder)
{
    return folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
