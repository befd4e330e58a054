#include "support/game_fixture.h"

#include "platform/key_codes.h"
#include "rules/start_places.h"

#include <string>
#include <vector>

namespace zubble::testing {
namespace {

class LosingLives : public GameFixture {
protected:
    std::vector<std::string> titles() const
    {
        std::vector<std::string> seen;
        for (const auto& box : desktop.boxes)
            seen.push_back(box.title);
        return seen;
    }
};

// One life a touch, each told in its own words, then Game Over with the score
// and a new game with everything back at the start.
TEST_F(LosingLives, FiveTitlesInOrderThenGameOverAndNewGame)
{
    start();
    desktop.tick();
    LevelScreen& one = level1();
    one.lblScore.Caption = "4200";
    for (int life = 0; life < 5; ++life) {
        SCOPED_TRACE(life);
        ghostOnPlayer(one);
        one.form.KeyDown(platform::kKeyLeft, 0);
        desktop.tick();
        if (life < 4) {
            EXPECT_EQ(one.Motion, 0);
            EXPECT_EQ(one.imgZubble.Left, 2760);
            EXPECT_EQ(one.imgZubble.Top, 2880);
        }
    }
    const std::vector<std::string> expected{"Lives Left:  4", "Lives Left:  3", "Lives Left:  2",
        "Only 1 life left!", "Game Over", "New Game"};
    EXPECT_EQ(titles(), expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(desktop.boxes[i].text, "Try to avoid the ghosts!");
    EXPECT_EQ(desktop.boxes[4].text, "You leave with a whopping \r\n4200 points!");
    EXPECT_EQ(desktop.boxes[5].text, "Get Ready to Start Over...");
    EXPECT_EQ(one.lbllife.Caption, "5");
    EXPECT_EQ(one.lblScore.Caption, "0");
    EXPECT_EQ(one.lblLevel.Caption, "1");
    EXPECT_TRUE(one.tmrZub.Enabled);
}

TEST_F(LosingLives, GameOverOnLevel2GoesBackToLevel1)
{
    startOnLevel2();
    LevelScreen& two = level2();
    two.lbllife.Caption = "1";
    desktop.tick(); // the ghosts come back first
    ghostOnPlayer(two);
    desktop.boxes.clear();
    desktop.tick();
    ASSERT_EQ(titles(), (std::vector<std::string>{"Game Over", "New Game"}));
    // 100 for dot 43 on level 1, 100 for dot 42 under the player on level 2.
    EXPECT_EQ(desktop.boxes[0].text, "You leave with a whopping \r\n200 points!");
    LevelScreen& one = level1();
    EXPECT_TRUE(one.form.Visible());
    EXPECT_FALSE(two.form.Visible());
    EXPECT_EQ(one.Nogotime, kForceReturn);
    for (const auto& dot : one.shpCircle)
        EXPECT_TRUE(dot.Visible);
    EXPECT_FALSE(two.tmrZub.Enabled);
}

} // namespace
} // namespace zubble::testing
