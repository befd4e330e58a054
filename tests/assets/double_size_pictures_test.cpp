// Every picture of the board comes also at twice its size (name@2x.png, Qt's
// high-DPI naming), drawn afresh rather than enlarged, and stored the way its
// picture is.

#include "asset_folders.h"

#include <QHash>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct BoardPicture {
    const char* name;
    QSize size;                  // in the game's own pixels
    std::optional<QRgb> body;    // sprites only: the colour of the body
};

void PrintTo(const BoardPicture& picture, std::ostream* out) { *out << picture.name; }
std::string pictureName(const testing::TestParamInfo<BoardPicture>& info) { return info.param.name; }

const QRgb kPlayerBody = qRgb(234, 214, 57);

const BoardPicture kOpaquePictures[] = {
    {"window_level1", {480, 480}, {}},
    {"window_level2", {440, 440}, {}},
    {"back2_level1", {440, 440}, {}},
    {"back2_level2", {440, 440}, {}},
    {"panel", {138, 435}, {}},
};

const BoardPicture kSprites[] = {
    {"zub0", {35, 35}, kPlayerBody},
    {"zub1", {35, 35}, kPlayerBody},
    {"zub2", {35, 35}, kPlayerBody},
    {"zub3", {35, 35}, kPlayerBody},
    {"zub4", {35, 35}, kPlayerBody},
    {"ghost0", {33, 33}, qRgb(255, 0, 246)},
    {"ghost1", {33, 33}, qRgb(253, 1, 2)},
    {"ghost2", {33, 33}, qRgb(0, 255, 12)},
    {"ghost3", {33, 33}, qRgb(0, 255, 255)},
};

const QRgb kTransparentSilver = qRgba(192, 192, 192, 0);

// From the PNG header: byte 24 is the bit depth, byte 25 the colour type
// (2 true colour, 3 palette).
constexpr int kBitDepthByte = 24;
constexpr int kColourTypeByte = 25;
constexpr char kTrueColour = 2;
constexpr char kPalette = 3;

// Averaging each 2 x 2 block of a texture drawn at twice the size must come
// close to the picture itself; drawing it half a pixel off or at the wrong
// scale lands far beyond this.
constexpr double kMostMeanDifference = 3;
// A sprite's edge pixels may round either way at the two sizes, but its
// silhouette as a whole must agree.
constexpr double kMostSilhouetteMismatch = 0.025;

class DoubleSizePicture : public testing::TestWithParam<BoardPicture> {
protected:
    QString path(const char* suffix) const
    {
        return drawnAssets().filePath(QString::fromLatin1(GetParam().name) + QString::fromLatin1(suffix));
    }
    QImage picture() const { return QImage(path(".png")); }
    QImage finePicture() const { return QImage(path("@2x.png")); }
};

class DoubleSizeSprite : public DoubleSizePicture {};
class DoubleSizeOpaquePicture : public DoubleSizePicture {};

bool isUniformBlock(const QImage& image, int x, int y)
{
    const QRgb first = image.pixel(2 * x, 2 * y);
    return image.pixel(2 * x + 1, 2 * y) == first && image.pixel(2 * x, 2 * y + 1) == first
        && image.pixel(2 * x + 1, 2 * y + 1) == first;
}

QSet<QRgb> coloursUsed(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

QRgb mostUsedOpaqueColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return most;
}

double meanDifferenceOfBlockAverages(const QImage& picture, const QImage& fine)
{
    double total = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            double r = 0, g = 0, b = 0;
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = fine.pixel(2 * x + corner.x(), 2 * y + corner.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            const QRgb q = picture.pixel(x, y);
            total += std::abs(r / 4 - qRed(q)) + std::abs(g / 4 - qGreen(q)) + std::abs(b / 4 - qBlue(q));
        }
    }
    return total / (3.0 * picture.width() * picture.height());
}

// Share of the picture's pixels whose see-through state differs from that of
// most of their 2 x 2 block in the fine picture (a tie counts as body).
double silhouetteMismatch(const QImage& picture, const QImage& fine)
{
    int mismatches = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            int bodyPixels = 0;
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                bodyPixels += qAlpha(fine.pixel(2 * x + corner.x(), 2 * y + corner.y())) != 0;
            mismatches += (qAlpha(picture.pixel(x, y)) != 0) != (bodyPixels >= 2);
        }
    }
    return double(mismatches) / (picture.width() * picture.height());
}

} // namespace

TEST_P(DoubleSizePicture, IsTwiceThePictureInEachDirection)
{
    ASSERT_FALSE(picture().isNull());
    ASSERT_FALSE(finePicture().isNull());
    EXPECT_EQ(picture().size(), GetParam().size);
    EXPECT_EQ(finePicture().size(), GetParam().size * 2);
}

TEST_P(DoubleSizePicture, IsStoredLikeThePicture)
{
    const QByteArray header = fileBytes(path(".png")).left(kColourTypeByte + 1);
    const QByteArray fineHeader = fileBytes(path("@2x.png")).left(kColourTypeByte + 1);
    ASSERT_EQ(header.size(), kColourTypeByte + 1);
    ASSERT_EQ(fineHeader.size(), kColourTypeByte + 1);
    const char expectedType = GetParam().body ? kPalette : kTrueColour;
    EXPECT_EQ(header[kColourTypeByte], expectedType);
    EXPECT_EQ(fineHeader[kColourTypeByte], expectedType);
    EXPECT_EQ(fineHeader[kBitDepthByte], char(8));
    EXPECT_EQ(header[kBitDepthByte], char(8));
}

// Only silver is see-through, and the body keeps its exact colour.
TEST_P(DoubleSizeSprite, KeepsSilverAsItsOneClearColourAndItsBodyColour)
{
    for (const QImage& image : {picture(), finePicture()}) {
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        const QList<QRgb> palette = image.colorTable();
        ASSERT_FALSE(palette.isEmpty());
        EXPECT_EQ(palette.first(), kTransparentSilver);
        for (qsizetype entry = 1; entry < palette.size(); ++entry)
            EXPECT_EQ(qAlpha(palette[entry]), 255) << "entry " << entry;
        EXPECT_EQ(image.pixel(0, 0), kTransparentSilver) << "top-left corner";
        EXPECT_EQ(mostUsedOpaqueColour(image), *GetParam().body);
    }
}

// Enlarging would repeat each pixel in a 2 x 2 block; drawing finer does not.
TEST_P(DoubleSizePicture, IsDrawnFinerNotEnlarged)
{
    const QImage fine = finePicture();
    ASSERT_EQ(fine.size(), GetParam().size * 2);
    int uniformBlocks = 0;
    for (int y = 0; y < GetParam().size.height(); ++y)
        for (int x = 0; x < GetParam().size.width(); ++x)
            uniformBlocks += isUniformBlock(fine, x, y);
    EXPECT_LT(uniformBlocks, GetParam().size.width() * GetParam().size.height());
}

TEST_P(DoubleSizeSprite, ShowsTheSameSpriteInTheSameColours)
{
    const QImage small = picture().convertToFormat(QImage::Format_ARGB32);
    const QImage fine = finePicture().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(fine.size(), small.size() * 2);
    EXPECT_EQ(coloursUsed(fine), coloursUsed(small));
    EXPECT_LE(silhouetteMismatch(small, fine), kMostSilhouetteMismatch);
}

TEST_P(DoubleSizeOpaquePicture, ShowsTheSamePicture)
{
    const QImage small = picture().convertToFormat(QImage::Format_RGB32);
    const QImage fine = finePicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fine.size(), small.size() * 2);
    EXPECT_LE(meanDifferenceOfBlockAverages(small, fine), kMostMeanDifference);
}

INSTANTIATE_TEST_SUITE_P(Opaque, DoubleSizePicture, testing::ValuesIn(kOpaquePictures), pictureName);
INSTANTIATE_TEST_SUITE_P(Sprites, DoubleSizePicture, testing::ValuesIn(kSprites), pictureName);
INSTANTIATE_TEST_SUITE_P(Sprites, DoubleSizeSprite, testing::ValuesIn(kSprites), pictureName);
INSTANTIATE_TEST_SUITE_P(Opaque, DoubleSizeOpaquePicture, testing::ValuesIn(kOpaquePictures), pictureName);
