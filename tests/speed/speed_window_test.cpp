#include "support/game_fixture.h"

#include <functional>

namespace zubble::testing {
namespace {

class SpeedWindowTest : public GameFixture {
protected:
    SpeedWindow& speed() { return game.frmSpeed(); }
    void choose(const char* option) { speed().options.select(speed().options.indexOf(option)); }
    std::string chosen() { return speed().options.buttons[speed().options.selected()].name; }
};

TEST_F(SpeedWindowTest, ChoicesSetTheVisibleScreensSpeedOnly)
{
    const struct {
        const char* option;
        int speed;
    } choices[] = {{"opt5", 10}, {"opt1", 40}, {"opt2", 80}, {"opt3", 130}, {"opt4", 180}};
    start();
    desktop.tick();
    level2(); // exists, hidden
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.option);
        level1().Speed = 0;
        level2().Speed = 0;
        speed().options.clear();
        choose(choice.option);
        EXPECT_EQ(level1().Speed, choice.speed);
        EXPECT_EQ(level2().Speed, 0);
        EXPECT_EQ(chosen(), choice.option);
        EXPECT_EQ(desktop.focused(), &level1().form);
    }
}

// One button per speed, top to bottom in the speeds' order, each clear of the
// next and all inside the window.
TEST_F(SpeedWindowTest, ButtonsStandOneUnderTheOtherInsideTheWindow)
{
    start();
    desktop.tick();
    const auto& buttons = speed().options.buttons;
    ASSERT_EQ(buttons.size(), kSpeedChoices.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i].caption);
        EXPECT_EQ(buttons[i].name, kSpeedChoices[i].name);
        const int below = i + 1 < buttons.size() ? buttons[i + 1].Top : speed().form.clientHeight;
        EXPECT_LT(buttons[i].Top + buttons[i].Height, below);
        EXPECT_LE(buttons[i].Left + buttons[i].Width, speed().form.clientWidth);
    }
}

TEST_F(SpeedWindowTest, ClosedItComesBackAtTheNextTickWithNormal)
{
    start();
    desktop.tick();
    choose("opt5");
    desktop.deliver([&] { speed().form.Unload(); });
    EXPECT_EQ(game.speedIfLoaded(), nullptr);
    EXPECT_EQ(level1().Speed, 10);
    desktop.tick();
    ASSERT_NE(game.speedIfLoaded(), nullptr);
    EXPECT_TRUE(game.speedIfLoaded()->form.Visible());
    EXPECT_EQ(chosen(), "opt2");
    EXPECT_EQ(level1().Speed, 80);
    // Arrow keys still reach the level screen.
    EXPECT_EQ(desktop.focused(), &level1().form);
}

TEST_F(SpeedWindowTest, ChoiceWhileLevel2ShowsSetsLevel2)
{
    startOnLevel2();
    choose("opt3");
    EXPECT_EQ(level2().Speed, 130);
    EXPECT_EQ(level1().Speed, 80);
}

// The docking timer keeps the window's left edge on the level window's right
// edge and their tops level, from the round after it was created.
TEST_F(SpeedWindowTest, DocksToTheRightOfTheLevelScreenInPlay)
{
    start();
    desktop.tick(2);
    const platform::Form& level = level1().form;
    EXPECT_EQ(speed().form.Left(), level.Left() + level.Width());
    EXPECT_EQ(speed().form.Top(), level.Top());
}

// A paused game leaves nothing for a tick to change: the desktop may sleep
// until a window moves, and the next tick docks the speed window again.
TEST_F(SpeedWindowTest, PausedGameWaitsForAWindowToMove)
{
    start();
    desktop.tick(2);
    desktop.deliver([&] { level1().form.KeyDown(platform::kKeyEscape, 0); });
    desktop.tick(2);
    const platform::TimerList& timers = desktop.timerList();
    EXPECT_FALSE(timers.canChangeAnything(true));
    EXPECT_FALSE(timers.canChangeAnything(false));
    platform::Form& level = level1().form;
    const struct {
        const char* what;
        std::function<void()> move;
    } moves[] = {
        {"level window dragged", [&] {
             level.SetLeft(level.Left() + 450);
             level.SetTop(level.Top() + 300);
         }},
        {"speed window dragged away", [&] { speed().form.SetLeft(0); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        move.move();
        EXPECT_TRUE(timers.canChangeAnything(true));
        desktop.tick();
        EXPECT_EQ(speed().form.Left(), level.Left() + level.Width());
        EXPECT_EQ(speed().form.Top(), level.Top());
        desktop.tick();
        EXPECT_FALSE(timers.canChangeAnything(true));
    }
    EXPECT_TRUE(level1().mnuPauseGame().Checked);
}

// A fast tick waiting in the life-lost box cannot tick again; once the
// docking has caught up, only the animation has work.
TEST_F(SpeedWindowTest, LifeLostBoxLeavesOnlyTheAnimationToTick)
{
    start();
    desktop.tick(2);
    ghostOnPlayer(level1());
    bool fastWork = true;
    bool slowWork = false;
    desktop.onBox = [&](const platform::HeadlessDesktop::Box&) {
        desktop.tick();
        fastWork = desktop.timerList().canChangeAnything(true);
        slowWork = desktop.timerList().canChangeAnything(false);
    };
    desktop.tick();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_FALSE(fastWork);
    EXPECT_TRUE(slowWork);
}

} // namespace
} // namespace zubble::testing
