#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "board/speeds.h"
#include "dots_within_reach.h"
#include "rules/start_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zubble::testing {
namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// A board can be cleared at every speed the game offers, without changing
// speed, from wherever the game puts the player on it: a new game and a lost
// life at kPlayerRestart, a level switch at kPlayerLevelStart.
TEST(DotsWithinReach, EveryDotOfBothBoardsAtEverySpeedFromEveryStart)
{
    const struct {
        const char* name;
        const LevelLayout& board;
    } boards[] = {{"frmLevel1", kLevel1Layout}, {"frmLevel2", kLevel2Layout}};
    for (const auto& [name, board] : boards)
        for (const TwipPoint start : {kPlayerRestart, kPlayerLevelStart})
            for (const int speed : kSpeeds) {
                const std::vector<std::string> missed = dotsOutOfReach(board, start, speed);
                EXPECT_TRUE(missed.empty())
                    << name << ", player from (" << start.Left << ", " << start.Top
                    << ") at speed " << speed << ": never eats " << missed.size() << " dots: "
                    << joined(missed);
            }
}

// The search sees a dot it cannot reach, and only that one: a dot moved
// beyond the right outer wall, under the panel.
TEST(DotsWithinReach, ADotBeyondTheOuterWallIsOutOfReach)
{
    LevelLayout board = kLevel1Layout;
    board.shpCircle[12] = {6240, 360};
    EXPECT_EQ(dotsOutOfReach(board, kPlayerRestart, kNormalSpeed),
        std::vector<std::string>{"shpCircle(12)"});
}

} // namespace
} // namespace zubble::testing
