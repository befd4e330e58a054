#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "board/speeds.h"
#include "dots_within_reach.h"
#include "rules/ghosts_away.h"
#include "rules/start_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

const struct {
    const char* name;
    const LevelLayout& board;
} kBoards[] = {{"frmLevel1", kLevel1Layout}, {"frmLevel2", kLevel2Layout}};

// Where the game puts the player: a new game and a lost life at
// kPlayerRestart, a level switch at kPlayerLevelStart.
const TwipPoint kStarts[] = {kPlayerRestart, kPlayerLevelStart};

// What every board, from every start, leaves out of reach at `speed`, one
// line a board and start; "" when nothing.
std::string outOfReachAt(int speed)
{
    std::string text;
    for (const auto& [name, board] : kBoards)
        for (const TwipPoint start : kStarts) {
            const std::vector<std::string> missed = dotsOutOfReach(board, start, speed);
            if (missed.empty())
                continue;
            text += std::string(name) + ", player from (" + std::to_string(start.Left) + ", "
                + std::to_string(start.Top) + ") at speed " + std::to_string(speed)
                + ": never eats " + std::to_string(missed.size()) + " dots: " + joined(missed);
            const std::vector<std::string> walls = wallsClosingOff(board, start, speed);
            text += walls.empty() ? std::string("; no wall closes them off, the steps miss them")
                                  : "; closed off by " + joined(walls);
            text += "\n";
        }
    return text;
}

// The speeds from `low` to `high` at which every dot is within reach, as
// "182, 184-187, 192".
std::string speedsWithEveryDotInReach(int low, int high)
{
    std::string text;
    int runStart = -1;
    const auto endRun = [&](int last) {
        if (runStart < 0)
            return;
        text += (text.empty() ? "" : ", ") + std::to_string(runStart)
            + (last > runStart ? "-" + std::to_string(last) : "");
        runStart = -1;
    };
    for (int speed = low; speed <= high; ++speed) {
        if (outOfReachAt(speed).empty()) {
            if (runStart < 0)
                runStart = speed;
        } else {
            endRun(speed - 1);
        }
    }
    endRun(high);
    return text.empty() ? "none" : text;
}

// A board can be cleared at every speed the game offers, without changing
// speed, from wherever the game puts the player on it. When some speeds of the
// table pass and others fail, the speeds are at fault: a failing one says
// which speeds between its neighbours in the table would pass (up to the
// fastest at which a large dot still sends the ghosts away, for the last).
TEST(DotsWithinReach, EveryDotOfBothBoardsAtEverySpeedFromEveryStart)
{
    std::vector<std::string> missedBySpeed;
    for (const int speed : kSpeeds)
        missedBySpeed.push_back(outOfReachAt(speed));
    const bool someSpeedPasses = std::find(missedBySpeed.begin(), missedBySpeed.end(), "")
        != missedBySpeed.end();
    for (std::size_t row = 0; row < kSpeeds.size(); ++row) {
        if (missedBySpeed[row].empty())
            continue;
        if (!someSpeedPasses) {
            ADD_FAILURE() << missedBySpeed[row];
            continue;
        }
        const int low = row == 0 ? 1 : kSpeeds[row - 1] + 1;
        const int high
            = row + 1 == kSpeeds.size() ? kFastestSpeedGhostsStayAway : kSpeeds[row + 1] - 1;
        ADD_FAILURE() << missedBySpeed[row] << "Speeds from " << low << " to " << high
                      << " at which the player can eat every dot of both boards from every start: "
                      << speedsWithEveryDotInReach(low, high);
    }
}

// What a fixture names that level 1 itself does not, so that a fixture shows
// its own fault even while level 1 has one of its own (which the test above
// reports).
std::vector<std::string> namedBeyondLevel1(const std::vector<std::string>& fixture,
    const std::vector<std::string>& level1)
{
    std::vector<std::string> beyond;
    for (const std::string& name : fixture)
        if (std::find(level1.begin(), level1.end(), name) == level1.end())
            beyond.push_back(name);
    return beyond;
}

// The search sees a dot it cannot reach, and only that one: a dot moved
// beyond the right outer wall, under the panel.
TEST(DotsWithinReach, ADotBeyondTheOuterWallIsOutOfReach)
{
    LevelLayout board = kLevel1Layout;
    board.shpCircle[12] = {6240, 360};
    EXPECT_EQ(namedBeyondLevel1(dotsOutOfReach(board, kPlayerRestart, kNormalSpeed),
                  dotsOutOfReach(kLevel1Layout, kPlayerRestart, kNormalSpeed)),
        std::vector<std::string>{"shpCircle(12)"});
}

// Level 1's right-hand corridor, walls 15 and 13 on either side, closed off:
// at the top by wall 19 (which otherwise lies on the outer walls), at the
// bottom by wall 15 lengthened down to the outer wall. Its dots are out of
// reach, and the walls between them and the player are the two that close it.
TEST(DotsWithinReach, NamesTheWallsThatCloseOffACorridor)
{
    LevelLayout board = kLevel1Layout;
    board.shpWall[19] = {5040, 720, 975, 135};
    board.shpWall[15] = {5040, 960, 135, 5295};
    EXPECT_EQ(namedBeyondLevel1(dotsOutOfReach(board, kPlayerRestart, kNormalSpeed),
                  dotsOutOfReach(kLevel1Layout, kPlayerRestart, kNormalSpeed)),
        (std::vector<std::string>{"shpCircle(51)", "shpCircle(52)", "shpCircle(53)",
            "shpCircle(54)", "shpCircle(55)", "shpCircle(56)", "shpCircle(58)", "shpCircle(59)",
            "shpLarge(5)"}));
    EXPECT_EQ(namedBeyondLevel1(wallsClosingOff(board, kPlayerRestart, kNormalSpeed),
                  wallsClosingOff(kLevel1Layout, kPlayerRestart, kNormalSpeed)),
        (std::vector<std::string>{"shpWall(15) at Left 5040, Top 960, 135 x 5295",
            "shpWall(19) at Left 5040, Top 720, 975 x 135"}));
}

} // namespace
} // namespace zubble::testing
