// The real game binary on a private X server, played as a person would:
// with the keyboard, the mouse and the eyes.
#include "board/speeds.h"
#include "game_on_screen.h"
#include "platform/qt/window_frame.h"

#include <QColor>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace zubble {
namespace {

using testing::XSession;

void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class GameBinary : public ::testing::Test {
protected:
    static constexpr int kTries = 4;

    testing::GameOnScreen g;
    XSession& x = g.x;

    void SetUp() override { ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN)); }
    QPointF player() { return g.playerCentre(); }
    void choose(int button)
    {
        const QPoint at = g.speedButtonPoint(button);
        x.click(at.x(), at.y());
        g.pointAtBoard();
        pause(0.1);
    }

    // Sends the player the way with more room and returns its pace in pixels
    // a second, timed from screenshot to screenshot.
    double run(double seconds)
    {
        const double clientTop = x.geometry(g.level).height() - 425;
        const double highest = clientTop + 1840 / 15.0 + 17.5;
        const double lowest = clientTop + 5680 / 15.0 + 17.5;
        const QPointF here = player();
        x.key(here.y() - highest > lowest - here.y() ? "Up" : "Down");
        // Timed from its first step, however long a busy machine takes to
        // deliver the key.
        testing::waitUntil([&] { return player() != here; }, testing::GameOnScreen::kBoxSeconds);
        const auto from = std::chrono::steady_clock::now();
        const QPointF a = player();
        pause(seconds);
        const auto to = std::chrono::steady_clock::now();
        const QPointF b = player();
        return std::abs(b.y() - a.y()) / std::chrono::duration<double>(to - from).count();
    }

    // The ghosts chase the player for real: a lost life's box may have come
    // up. Dismisses it and says so, so that the step can be tried again.
    bool lifeWasLost() { return g.answerBoxes(); }
};

TEST_F(GameBinary, PlaysFromTheKeyboardAndEndsWithCtrlX)
{
    // The speed window sits against the level window's right edge, tops level.
    g.expectDocked();

    // An arrow key starts the player moving down its corridor.
    double down = 0;
    double across = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const QPointF start = player();
        x.key("Down");
        pause(0.3);
        const QPointF moved = player();
        if (lifeWasLost())
            continue;
        down = moved.y() - start.y();
        across = std::abs(moved.x() - start.x());
        break;
    }
    EXPECT_GT(down, 20);
    EXPECT_LT(across, 3); // the mouth opens and shuts; the player stays in its column

    // Esc stops everything on the board, Esc again starts it.
    EXPECT_TRUE(g.escTogglesThePause());
    EXPECT_TRUE(g.escTogglesThePauseAgain());

    // "Normal" and "Very Slow" differ eightfold in pace; the keys keep
    // reaching the level window after each choice. The player runs along the
    // middle column, between y 1840 and 5680 twips, the way with more room.
    double slow = 0;
    double normal = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        lifeWasLost();
        choose(kNormalSpeedButton);
        normal = run(/*seconds=*/0.1);
        choose(speedButton("Very Slow"));
        slow = run(/*seconds=*/0.5);
        if (!lifeWasLost())
            break;
    }
    EXPECT_GT(slow, 5.0);
    EXPECT_GT(normal, 3 * slow) << "slow " << slow << " px/s, normal " << normal << " px/s";

    EXPECT_EQ(g.endWithCtrlX(), 0);
}

class GameBinaryOnADesktop : public ::testing::TestWithParam<testing::Desktop> {};

// Under a window manager the windows have frames: the speed window's frame
// stands against the level window's frame, and follows it when it is dragged,
// paused or not.
TEST_P(GameBinaryOnADesktop, SpeedWindowDocksFrameToFrameAndFollowsADrag)
{
    testing::GameOnScreen g(GetParam());
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN));
    XSession& x = g.x;
    pause(0.2);
    // The client area first stands 36 pixels from the screen's left edge and
    // 108 from its top, below the menu bar.
    const QRect inside = x.inside(g.level);
    EXPECT_EQ(inside.left(), 36);
    EXPECT_EQ(inside.bottom() + 1 - 425, 108);
    EXPECT_GT(x.frame(g.level).top(), inside.top() - 100); // a real frame, not a guess
    g.expectDocked();
    const QRect before = x.frame(g.level);
    // The player moves windows that have settled: for a while after a show,
    // the game puts back a window moved by anyone but the player's hand on
    // its title bar, as a window manager placing it again would.
    pause(platform::PlaceHold::kHoldMs / 1000.0);
    x.run("xdotool windowmove " + std::to_string(g.level) + " 300 200");
    EXPECT_TRUE(testing::waitUntil(
        [&] { return x.frame(g.level).topLeft() != before.topLeft(); }, testing::GameOnScreen::kBoxSeconds));
    g.expectDocked();
    // Dragged away, the speed window comes back; a moment is given for the
    // drag to show first.
    x.run("xdotool windowmove " + std::to_string(g.speed) + " 20 20");
    pause(0.3);
    g.expectDocked();
    // Paused, nothing on the board moves, but the speed window still follows.
    EXPECT_TRUE(g.escTogglesThePause());
    x.run("xdotool windowmove " + std::to_string(g.level) + " 100 150");
    EXPECT_TRUE(testing::waitUntil(
        [&] { return x.frame(g.level).topLeft() != before.topLeft(); }, testing::GameOnScreen::kBoxSeconds));
    g.expectDocked();
    x.run("xdotool windowmove " + std::to_string(g.speed) + " 600 400");
    pause(0.3);
    g.expectDocked();
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, GameBinaryOnADesktop,
    ::testing::ValuesIn(testing::windowManagerDesktops()),
    [](const auto& info) { return testing::desktopName(info.param); });

} // namespace
} // namespace zubble
