// The program icon: a pure yellow disc with a black outline on a clear
// background, in the two window sizes (16 colours, silver the clear one) and
// smooth in every size a desktop's icon theme asks for.

#include "asset_folders.h"

#include <QImage>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Icon {
    int size;
    bool windowIcon;  // 16 colours with silver as the clear one; else smooth, 32-bit
};

void PrintTo(const Icon& icon, std::ostream* out) { *out << "icon" << icon.size; }
std::string iconName(const testing::TestParamInfo<Icon>& info) { return "icon" + std::to_string(info.param.size); }

const Icon kIcons[] = {
    {16, true}, {32, true}, {22, false}, {24, false}, {48, false}, {64, false}, {128, false}, {256, false},
};

const QRgb kFace = qRgb(255, 255, 0);
const QRgb kTransparentSilver = qRgba(192, 192, 192, 0);
constexpr int kMostWindowIconColours = 16;

class IconPicture : public testing::TestWithParam<Icon> {
protected:
    QImage icon() const { return QImage(drawnAssets().filePath(QStringLiteral("icon%1.png").arg(GetParam().size))); }
};

} // namespace

TEST_P(IconPicture, IsASquareOfItsSize)
{
    const QImage picture = icon();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(GetParam().size, GetParam().size));
}

// The corners lie outside the disc; the middle lies on the face, clear of the
// eyes (upper half) and the mouth (lower third).
TEST_P(IconPicture, ShowsAYellowDiscOnAClearBackground)
{
    const QImage picture = icon();
    ASSERT_FALSE(picture.isNull());
    const int last = GetParam().size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    const int middle = GetParam().size / 2;
    EXPECT_EQ(picture.pixel(middle, middle), kFace);
}

TEST_P(IconPicture, IsStoredForWhereItShows)
{
    const QImage picture = icon();
    ASSERT_FALSE(picture.isNull());
    if (GetParam().windowIcon) {
        ASSERT_EQ(picture.format(), QImage::Format_Indexed8);
        EXPECT_LE(picture.colorCount(), kMostWindowIconColours);
        EXPECT_EQ(picture.colorTable().first(), kTransparentSilver);
    } else {
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_NE(picture.format(), QImage::Format_Indexed8);
    }
}

// A window icon is drawn pixel by pixel: across the middle row, the first
// pixel of the disc is its black outline.
TEST(WindowIcon, HasABlackOutline)
{
    for (const int size : {16, 32}) {
        const QImage picture(drawnAssets().filePath(QStringLiteral("icon%1.png").arg(size)));
        ASSERT_FALSE(picture.isNull()) << size;
        int x = 0;
        while (x < size && qAlpha(picture.pixel(x, size / 2)) == 0)
            ++x;
        ASSERT_LT(x, size) << size;
        EXPECT_EQ(picture.pixel(x, size / 2), qRgb(0, 0, 0)) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconPicture, testing::ValuesIn(kIcons), iconName);
