#include "support/game_fixture.h"

#include "platform/caption_number.h"
#include "platform/key_codes.h"
#include "rules/dot_points.h"
#include "rules/start_places.h"

namespace zubble::testing {
namespace {

bool fullBoard(const LevelScreen& screen)
{
    for (const auto& dot : screen.shpCircle)
        if (!dot.Visible)
            return false;
    for (const auto& dot : screen.shpLarge)
        if (!dot.Visible)
            return false;
    return true;
}

// The score of a board with every dot eaten but one small dot.
constexpr double kPointsBeforeTheLastDot
    = (kSmallDotCount - 1) * kSmallDotPoints + kLargeDotCount * kLargeDotPoints;

// Level 1 with every dot eaten but small dot 43 (2880, 2760), which the
// player reaches with its second step up; three lives and the points of
// every other dot.
class ClearingLevel1 : public GameFixture {
protected:
    void SetUp() override
    {
        start();
        desktop.tick(); // the speed window opens
        eatAllBut(level1(), {43});
        level1().lbllife.Caption = "3";
        level1().lblScore.Caption = platform::captionText(kPointsBeforeTheLastDot);
        level1().form.KeyDown(platform::kKeyUp, 0);
    }
};

TEST_F(ClearingLevel1, With76DotsEatenNothingHappens)
{
    desktop.tick();
    EXPECT_TRUE(level1().form.Visible());
    EXPECT_EQ(game.level2IfCreated(), nullptr);
}

TEST_F(ClearingLevel1, TheLastDotSwitchesToLevel2WithinTheSameTick)
{
    const float left = level1().form.Left();
    const float top = level1().form.Top();
    desktop.tick(2);

    LevelScreen& one = level1();
    EXPECT_FALSE(one.form.Visible());
    EXPECT_FALSE(one.tmrZub.Enabled);
    EXPECT_FALSE(one.tmrAnim.Enabled);
    // The source keeps its emptied board while hidden.
    for (const auto& dot : one.shpCircle)
        EXPECT_FALSE(dot.Visible);

    ASSERT_NE(game.level2IfCreated(), nullptr);
    LevelScreen& two = level2();
    EXPECT_TRUE(two.form.Visible());
    EXPECT_EQ(desktop.focused(), &two.form);
    EXPECT_TRUE(two.tmrZub.Enabled);
    EXPECT_TRUE(two.tmrAnim.Enabled);
    // the whole board's points
    EXPECT_EQ(two.lblScore.Caption, platform::captionText(kPointsBeforeTheLastDot + kSmallDotPoints));
    EXPECT_EQ(two.lbllife.Caption, "3");
    EXPECT_EQ(two.lblLevel.Caption, "2");
    EXPECT_EQ(two.Motion, 0);
    EXPECT_EQ(two.Speed, one.Speed);
    EXPECT_EQ(two.Nogotime, kForceReturn);
    EXPECT_EQ(two.imgZubble.Left, 2760);
    EXPECT_EQ(two.imgZubble.Top, 3000);
    EXPECT_TRUE(fullBoard(two));
    EXPECT_FALSE(two.imgBack2.Visible); // shown at creation, hidden on level 2
    EXPECT_EQ(two.form.Left(), left);
    EXPECT_EQ(two.form.Top(), top);
    // The ghosts go to the level-1 corners, not to level 2's own.
    const float corners[kGhostCount][2] = {{5280, 240}, {5280, 5640}, {240, 240}, {240, 5640}};
    for (int i = 0; i < kGhostCount; ++i) {
        EXPECT_EQ(two.imgGhost[i].Left, corners[i][0]) << "ghost " << i;
        EXPECT_EQ(two.imgGhost[i].Top, corners[i][1]) << "ghost " << i;
    }
}

// The first tick of level 2 brings the ghosts into play, aims them, and eats
// dot 42 under the player; the speed window follows the new screen.
TEST_F(ClearingLevel1, FirstTickOfLevel2ReturnsTheGhostsAndEatsTheDotUnderThePlayer)
{
    desktop.tick(2);
    LevelScreen& two = level2();
    two.imgGhost[1].Visible = false; // as if away
    desktop.tick();
    // the whole of level 1 and dot 42
    EXPECT_EQ(two.lblScore.Caption,
        platform::captionText(kPointsBeforeTheLastDot + 2 * kSmallDotPoints));
    EXPECT_FALSE(two.shpCircle[42].Visible);
    EXPECT_EQ(two.Nogotime, 0);
    EXPECT_EQ(two.GhostsAway, 0);
    for (int i = 0; i < kGhostCount; ++i)
        EXPECT_TRUE(two.imgGhost[i].Visible) << "ghost " << i;
    EXPECT_EQ(game.frmSpeed().form.Left(), two.form.Left() + two.form.Width());
}

class ClearingLevel2 : public GameFixture {};

TEST_F(ClearingLevel2, BringsTheGameBackToLevel1AtLevel3WithAFullBoard)
{
    startOnLevel2();
    LevelScreen& two = level2();
    // On level 2 the player stands at (2760, 3000); its fourth step up at Speed
    // 40 takes the corner of dot 57 (2880, 2880) inside.
    eatAllBut(two, {57});
    game.frmSpeed().options.select(game.frmSpeed().options.indexOf("opt1"));
    two.form.KeyDown(platform::kKeyUp, 0);
    desktop.tick();
    EXPECT_TRUE(two.form.Visible());
    desktop.tick(3); // four steps of 40 in all

    LevelScreen& one = level1();
    EXPECT_TRUE(one.form.Visible());
    EXPECT_FALSE(two.form.Visible());
    EXPECT_EQ(one.lblLevel.Caption, "3");
    EXPECT_TRUE(fullBoard(one));
    EXPECT_EQ(one.Speed, 40); // copied from level 2, no load again
    EXPECT_TRUE(one.imgBack2.Visible); // levels 3, 7, 11 show the swirl
    EXPECT_EQ(one.imgZubble.Left, 2760);
    EXPECT_EQ(one.imgZubble.Top, 3000);
}

} // namespace
} // namespace zubble::testing
