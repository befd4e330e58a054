/*
 * Registers the font file at path with Qt and returns its first family name, or prints why it
 * cannot and returns nothing.
 */
#include "font_file.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <cstdio>

std::optional<QString> loadFontFile(const QString& path, const QString& package)
{
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "zubble-assets: font file %s is missing (install the Debian package %s)\n",
            qPrintable(path), qPrintable(package));
        return std::nullopt;
    }
    // A failed add gives an id with no families, so the emptiness check below catches that case
    // too.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty()) {
        std::fprintf(stderr, "zubble-assets: font file %s holds no font Qt can read\n", qPrintable(path));
        return std::nullopt;
    }
    return families.first();
}
