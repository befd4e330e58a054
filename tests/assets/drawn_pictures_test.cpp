// The build draws every picture the game compiles in, and drawing is
// repeatable: the same sources give the same files, byte for byte, which is
// what lets two builds of the package come out identical.

#include "asset_folders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string joined(const QStringList& names) { return names.join(' ').toStdString(); }

} // namespace

// A picture drawn but missing from the build's list would never reach the game.
TEST(DrawnPictures, AreExactlyTheOnesTheGameCompilesIn)
{
    EXPECT_EQ(joined(pngNamesIn(drawnAssets())), joined(compiledInNames()));
}

TEST(DrawnPictures, ComeOutTheSameWhenDrawnAgain)
{
    ASSERT_TRUE(redrawnAssets().exists())
        << "nothing drawn in " << qPrintable(redrawnAssets().path())
        << "; ctest runs the generator first (test assets_redraw)";
    const QStringList drawn = pngNamesIn(drawnAssets());
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(joined(pngNamesIn(redrawnAssets())), joined(drawn));
    for (const QString& name : drawn) {
        const QByteArray again = fileBytes(redrawnAssets().filePath(name));
        EXPECT_FALSE(again.isEmpty()) << qPrintable(name);
        EXPECT_TRUE(again == fileBytes(drawnAssets().filePath(name))) << qPrintable(name) << " differs";
    }
}
