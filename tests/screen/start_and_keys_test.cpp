/*
 * Checks startup, key handling and the mouth animation on the headless desktop. The tests cover
 * what loading draws and enables, how the second level screen comes into being, and what the first
 * fast tick shows. They also cover how arrows and Escape set the motion and the pause, and the
 * order of animation frames. Values queued on the desktop fix the random draws, so the drawn ghost
 * directions can be predicted.
 */
#include "platform/key_codes.h"
#include "support/game_fixture.h"

namespace zubble {
namespace {

using testing::GameFixture;
using namespace platform;

class StartTest : public GameFixture {};

TEST_F(StartTest, LoadStepsDrawFourDirectionsAndSetTheSpeed)
{
    // The expectations below match 1 + int(4 × value): 0.9 gives 4, 0.0 gives 1, 0.5 gives 3 and
    // 0.25 gives 2.
    for (double value : {0.9, 0.0, 0.5, 0.25})
        desktop.queueRandom(value);
    game.start();
    LevelScreen& s = level1();
    EXPECT_EQ(s.GhostDir[0], 4);
    EXPECT_EQ(s.GhostDir[1], 1);
    EXPECT_EQ(s.GhostDir[2], 3);
    EXPECT_EQ(s.GhostDir[3], 2);
    EXPECT_EQ(s.Num, 4);
    EXPECT_EQ(s.Speed, 80);
    EXPECT_EQ(s.AnimDir, 0);
    // One randomize per screen load; loading frmLevel2 raises this to 2, as the next test shows.
    EXPECT_EQ(desktop.randomizeCount, 1);
    EXPECT_TRUE(s.form.Visible());
    EXPECT_TRUE(s.tmrZub.Enabled);
    EXPECT_TRUE(s.tmrAnim.Enabled);
    EXPECT_EQ(desktop.focused(), &s.form);
    // Nothing else exists until code touches it.
    EXPECT_EQ(game.level2IfCreated(), nullptr);
    EXPECT_EQ(game.speedIfLoaded(), nullptr);
}

// frmLevel2, created by touching it, loads with its own draw and stays hidden
// and stopped.
TEST_F(StartTest, SecondScreenIsCreatedOnceHiddenAndStopped)
{
    start();
    // Queued before level2 is first touched, so its load draws 0.0 and gets direction 1.
    desktop.queueRandom(0.0);
    LevelScreen& second = level2();
    // A second touch returns the same screen without loading again.
    EXPECT_EQ(&second, &level2());
    EXPECT_EQ(desktop.randomizeCount, 2);
    EXPECT_EQ(second.GhostDir[0], 1);
    EXPECT_FALSE(second.form.Visible());
    EXPECT_FALSE(second.tmrZub.Enabled);
    EXPECT_FALSE(second.tmrAnim.Enabled);
}

// The first fast tick brings up the speed window with "Normal" and hands the
// keys straight back to the level screen.
TEST_F(StartTest, FirstTickShowsTheSpeedWindowAndKeepsTheKeys)
{
    start();
    // Set to Very Slow so the check below shows that the first tick resets it to Normal's 80.
    level1().Speed = 10;
    desktop.tick();
    SpeedWindow* speed = game.speedIfLoaded();
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->form.Visible());
    EXPECT_EQ(speed->options.buttons[speed->options.selected()].name, "opt2");
    EXPECT_EQ(level1().Speed, 80);
    EXPECT_EQ(desktop.focused(), &level1().form);
}

TEST_F(StartTest, PlayerStandsStillUntilTheFirstKeyWhileGhostsMove)
{
    start({4, 4, 4, 4});
    desktop.tick(5);
    EXPECT_EQ(level1().imgZubble.Left, 2760);
    EXPECT_EQ(level1().imgZubble.Top, 2880);
    // Each ghost moves down one Speed step per tick: 240 + 5 × 80 = 640.
    EXPECT_EQ(level1().imgGhost[0].Top, 240 + 5 * 80);
}

class KeyTest : public GameFixture {};

TEST_F(KeyTest, ArrowsSetTheRequestedDirectionAndOtherKeysDoNothing)
{
    start();
    // Motion codes are 1 right, 2 left, 3 up, 4 down. Every other key leaves 0 and never touches
    // the pause.
    const struct {
        int code;
        int shift;
        int motion;
    } cases[] = {
        {kKeyRight, 0, 1}, {kKeyLeft, 0, 2}, {kKeyUp, 0, 3}, {kKeyDown, 0, 4},
        {kKeyUp, kShiftMask | kCtrlMask | kAltMask, 3}, // modifiers do not matter
        {'A', 0, 0}, {'P', 0, 0}, {'0', 0, 0}, {13, 0, 0}, {32, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        level1().Motion = 0;
        level1().form.KeyDown(c.code, c.shift);
        EXPECT_EQ(level1().Motion, c.motion);
        EXPECT_FALSE(level1().mnuPauseGame().Checked);
    }
}

// The last key-down wins, and nothing but another key stops it: the player
// goes on one step a tick (where a wall stops it is ZubGo's figure).
TEST_F(KeyTest, LastArrowWinsAndKeepsGoing)
{
    start();
    sendGhostsAway(level1());
    const TwipRect home = level1().layout.imgZubble;
    level1().form.KeyDown(kKeyLeft, 0);
    level1().form.KeyDown(kKeyUp, 0);
    // A repeated key-down gives the same request as a single one.
    level1().form.KeyDown(kKeyUp, 0); // a held key repeats
    desktop.tick(3);
    EXPECT_EQ(level1().imgZubble.Left, home.Left);
    // Three ticks at Speed 80: 2880 − 3 × 80 = 2640.
    EXPECT_EQ(level1().imgZubble.Top, home.Top - 3 * level1().Speed);
}

TEST_F(KeyTest, EscapePausesAndResumesWhileArrowsStillSteer)
{
    start();
    LevelScreen& s = level1();
    s.form.KeyDown(kKeyEscape, 0);
    EXPECT_TRUE(s.mnuPauseGame().Checked);
    EXPECT_FALSE(s.tmrZub.Enabled);
    EXPECT_FALSE(s.tmrAnim.Enabled);
    // Steering still sets Motion while paused, but no tick moves the player until Escape resumes;
    // one tick then moves it 80 up, to 2800.
    s.form.KeyDown(kKeyUp, 0);
    EXPECT_EQ(s.Motion, 3);
    desktop.tick(3);
    EXPECT_EQ(s.imgZubble.Top, 2880);
    s.form.KeyDown(kKeyEscape, 0);
    EXPECT_FALSE(s.mnuPauseGame().Checked);
    desktop.tick(1);
    EXPECT_EQ(s.imgZubble.Top, 2800);
}

class AnimationTest : public GameFixture {};

TEST_F(AnimationTest, MouthPingPongsOverTheFiveFrames)
{
    start();
    LevelScreen& s = level1();
    EXPECT_EQ(s.imgZubble.Picture, s.imgZub[1].Picture);
    // Frames 0 to 4 and back, one per animation tick, starting from frame 1 after 0.
    const int expected[] = {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3};
    for (int frame : expected) {
        desktop.anim(1);
        EXPECT_EQ(s.AnimFrame, frame);
        EXPECT_EQ(s.imgZubble.Picture, s.imgZub[frame].Picture);
    }
}

TEST_F(AnimationTest, PauseStopsTheMouthAndResumeGoesOnFromTheSameFrame)
{
    start();
    LevelScreen& s = level1();
    // After five ticks the frame is 3, counting down; four paused ticks keep it there, and one
    // more tick gives 2.
    desktop.anim(5); // frames 1 2 3 4 3: counting down
    s.form.KeyDown(kKeyEscape, 0);
    desktop.anim(4);
    EXPECT_EQ(s.AnimFrame, 3);
    s.form.KeyDown(kKeyEscape, 0);
    desktop.anim(1);
    EXPECT_EQ(s.AnimFrame, 2);
}

} // namespace
} // namespace zubble
