// The committed pictures are the generator's output, untouched: drawing them
// again gives the very same files, and the resource list names each of them.

#include "asset_folders.h"


#include <gtest/gtest.h>

#include <string>

namespace {

std::string joined(const QStringList& names) { return names.join(' ').toStdString(); }

} // namespace

// Guards both ways: a hand-edited or stale PNG, and a generator change that
// silently alters a picture (the 1x ones above all, which must never move).
TEST(RegeneratedPictures, MatchTheCommittedOnesByteForByte)
{
    const QStringList committed = pngNamesIn(committedAssets());
    ASSERT_TRUE(regeneratedAssets().exists())
        << "no freshly drawn pictures in " << qPrintable(regeneratedAssets().path())
        << "; ctest runs the generator first (test assets_regenerate)";
    ASSERT_FALSE(committed.isEmpty());
    EXPECT_EQ(joined(pngNamesIn(regeneratedAssets())), joined(committed));
    for (const QString& name : committed) {
        const QByteArray drawn = fileBytes(regeneratedAssets().filePath(name));
        EXPECT_FALSE(drawn.isEmpty()) << qPrintable(name);
        EXPECT_TRUE(drawn == fileBytes(committedAssets().filePath(name))) << qPrintable(name) << " differs";
    }
}

