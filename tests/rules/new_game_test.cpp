/*
 * Checks what the New Game menu item does on each level: the New Game box, the board set back to
 * level 1's start, and which pause mark and speed carry over.
 */
#include "support/game_fixture.h"

#include "platform/key_codes.h"
#include "rules/start_places.h"

namespace zubble::testing {
namespace {

class NewGame : public GameFixture {};

// New Game on level 1 keeps the pause mark; the timers run after the box.
TEST_F(NewGame, OnLevel1WhilePausedRunsAgainButKeepsTheMark)
{
    start();
    desktop.tick();
    LevelScreen& one = level1();
    // Escape pauses, then a dot is hidden, so the reset can be seen to refill it.
    one.form.KeyDown(platform::kKeyEscape, 0);
    one.shpCircle[5].Visible = false;
    desktop.deliver([&] { one.mnuNewGame_Click(); });
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.boxes[0].title, "New Game");
    EXPECT_EQ(desktop.boxes[0].text, "Get Ready to Start Over...");
    EXPECT_TRUE(one.mnuPauseGame().Checked);
    EXPECT_TRUE(one.tmrZub.Enabled);
    EXPECT_TRUE(one.shpCircle[5].Visible);
    EXPECT_TRUE(level2().imgBack2.Visible);
    one.mnuPauseGame_Click(); // clears the mark, the game keeps running
    EXPECT_FALSE(one.mnuPauseGame().Checked);
    EXPECT_TRUE(one.tmrZub.Enabled);
    // A second click sets the mark and stops the timer, so pausing still works after the reset.
    one.mnuPauseGame_Click();
    EXPECT_FALSE(one.tmrZub.Enabled);
}

TEST_F(NewGame, OnLevel2ShowsLevel1AtItsLastPlaceBeforeTheBox)
{
    startOnLevel2();
    LevelScreen& two = level2();
    LevelScreen& one = level1();
    SpeedWindow& speed = game.frmSpeed();
    // opt4 is chosen first, so the checks below show New Game setting both levels back to 80 and
    // opt2.
    speed.options.select(speed.options.indexOf("opt4"));
    two.form.KeyDown(platform::kKeyEscape, 0);
    desktop.tick();
    bool level1ShownWithTheBox = false;
    // The handler records visibility when the box opens, so the check sees the windows as they
    // stand at that moment.
    desktop.onBox = [&](const platform::HeadlessDesktop::Box&) {
        level1ShownWithTheBox = one.form.Visible() && !two.form.Visible();
    };
    desktop.deliver([&] { two.mnuNewGame_Click(); });
    EXPECT_TRUE(level1ShownWithTheBox);
    EXPECT_EQ(one.lblScore.Caption, "0");
    EXPECT_EQ(one.lbllife.Caption, "5");
    EXPECT_EQ(one.lblLevel.Caption, "1");
    EXPECT_EQ(one.Speed, 80);
    EXPECT_EQ(one.Nogotime, kForceReturn);
    EXPECT_FALSE(one.imgBack2.Visible);
    EXPECT_TRUE(two.mnuPauseGame().Checked); // kept until the game comes back
    EXPECT_EQ(two.Speed, 80); // "Normal" chosen while it showed
    EXPECT_TRUE(two.imgBack2.Visible);
    EXPECT_EQ(speed.options.buttons[speed.options.selected()].name, "opt2");
}

} // namespace
} // namespace zubble::testing
