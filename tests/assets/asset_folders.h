#pragma once

// Where the committed pictures live and where the generator has just drawn
// them afresh (a CTest fixture runs it before these tests).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

inline QDir committedAssets() { return QDir(QStringLiteral(ZUBBLE_ASSET_DIR)); }
inline QDir regeneratedAssets() { return QDir(QStringLiteral(ZUBBLE_REGENERATED_ASSET_DIR)); }

inline QStringList pngNamesIn(const QDir& folder)
{
    return folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
