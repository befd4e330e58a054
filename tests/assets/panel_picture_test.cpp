// The side panel carries a dark blue word at the top of each of its three
// frames, and leaves the rest of each frame clear for the number the game
// writes there; at twice the size the words are in the same places.

#include "asset_folders.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace {

// In panel pixels: the frames' inner faces, split into the band of the word
// and the part below, where the game's labels sit.
struct FrameFace {
    const char* word;
    QRect wordBand;
    QRect numberArea;
};

const FrameFace kFrames[] = {
    {"SCORE", QRect(QPoint(22, 58), QPoint(125, 86)), QRect(QPoint(22, 90), QPoint(125, 137))},
    {"LIVES", QRect(QPoint(22, 188), QPoint(125, 216)), QRect(QPoint(22, 220), QPoint(125, 281))},
    {"LEVEL", QRect(QPoint(22, 318), QPoint(125, 346)), QRect(QPoint(22, 350), QPoint(125, 418))},
};

// A letter's own colour, not its highlight, shadow or the pale marble.
bool isDarkBlue(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 40 && qBlue(pixel) > qGreen(pixel) + 40 && qRed(pixel) < 80;
}

int darkBluePixels(const QImage& panel, const QRect& area, int scale)
{
    int count = 0;
    const QRect scaled(area.topLeft() * scale, area.size() * scale);
    for (int y = scaled.top(); y <= scaled.bottom(); ++y)
        for (int x = scaled.left(); x <= scaled.right(); ++x)
            count += isDarkBlue(panel.pixel(x, y));
    return count;
}

// Bold capitals of five letters cover far more than this share of their band.
constexpr double kLeastWordShare = 0.08;

} // namespace

TEST(PanelPicture, ShowsADarkBlueWordAtTheTopOfEachFrameAndNothingBelowIt)
{
    for (const int scale : {1, 2}) {
        const QImage panel(drawnAssets().filePath(scale == 1 ? QStringLiteral("panel.png") : QStringLiteral("panel@2x.png")));
        ASSERT_FALSE(panel.isNull()) << "scale " << scale;
        for (const FrameFace& frame : kFrames) {
            const int bandPixels = frame.wordBand.width() * frame.wordBand.height() * scale * scale;
            EXPECT_GT(darkBluePixels(panel, frame.wordBand, scale), kLeastWordShare * bandPixels)
                << frame.word << " at scale " << scale;
            EXPECT_EQ(darkBluePixels(panel, frame.numberArea, scale), 0) << "below " << frame.word << " at scale " << scale;
        }
    }
}
