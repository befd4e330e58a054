/*
 * Plays the game with random arrow keys for 25,000 fast ticks per case, one case per level screen,
 * speed option and seed. After every tick it checks that the program is still running and that
 * every mover is inside the field. Before each tick the loop puts back the chosen level screen and
 * speed option, because losing a game resets both. One generator seeded per case draws the four
 * starting values for start, the arrow keys and the gaps between them, so a failing case replays
 * identically.
 */
#include "support/field.h"
#include "support/game_fixture.h"

#include "platform/key_codes.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zubble::testing {
namespace {

constexpr int kTicksPerGame = 25000;
constexpr int kLongestKeyGap = 24; // ticks between random arrow keys, at most

struct Play {
    int board; // the level screen the game is kept on
    int option; // speed window button, Very Slow first
    std::uint32_t seed;
};

void PrintTo(const Play& play, std::ostream* os)
{
    *os << "level " << play.board << ", speed " << kSpeeds[std::size_t(play.option)]
        << ", seed " << play.seed;
}

class RandomPlay : public GameFixture, public ::testing::WithParamInterface<Play> {};

TEST_P(RandomPlay, MoversNeverEnterWallsOrLeaveField)
{
    const Play play = GetParam();
    std::mt19937 random(play.seed);
    std::array<int, 4> drawn{};
    for (int& direction : drawn)
        direction = 1 + int(random() % 4);
    start(drawn);
    desktop.tick(1); // the speed window opens

    constexpr int kArrows[] = {
        platform::kKeyRight, platform::kKeyLeft, platform::kKeyUp, platform::kKeyDown};
    int nextKey = 0;
    for (int tick = 1; tick <= kTicksPerGame; ++tick) {
        // A lost game goes back to level 1 at Normal speed; put it back in play.
        if (play.board == 2 && level1().form.Visible())
            level1().SwitchTo(level2());
        SpeedWindow& speed = game.frmSpeed();
        if (speed.options.selected() != play.option)
            speed.options.select(play.option);
        // nextKey starts at 0, so the first key goes on tick 1. Each later gap is 1..24 ticks: a
        // draw of 0 sets nextKey to 1, and the next tick presses again.
        if (--nextKey <= 0) {
            game.visibleLevel().form.KeyDown(kArrows[random() % 4], 0);
            nextKey = 1 + int(random() % kLongestKeyGap);
        }

        desktop.tick(1);

        // A run that ended has no screens left to check, so the case stops here.
        ASSERT_FALSE(desktop.ended());
        const LevelScreen& screen = game.visibleLevel();
        ASSERT_TRUE(moversStayInField(screen))
            << "seed " << play.seed << ", " << screen.form.name << ", speed " << screen.Speed
            << ", tick " << tick;
    }
}

std::vector<Play> allPlays()
{
    std::vector<Play> plays;
    // Two boards times every speed option times three seeds; each combination is its own test
    // case.
    for (int board = 1; board <= 2; ++board)
        for (int option = 0; option < int(kSpeeds.size()); ++option)
            for (std::uint32_t seed : {11u, 2024u, 90210u})
                plays.push_back({board, option, seed});
    return plays;
}

// Names each case from its values, e.g. board 2, speed 80, seed 11 gives "Level2Speed80Seed11".
INSTANTIATE_TEST_SUITE_P(BoardsAndSpeeds, RandomPlay, ::testing::ValuesIn(allPlays()),
    [](const ::testing::TestParamInfo<Play>& info) {
        std::ostringstream name;
        name << "Level" << info.param.board << "Speed"
             << kSpeeds[std::size_t(info.param.option)] << "Seed" << info.param.seed;
        return name.str();
    });

} // namespace
} // namespace zubble::testing
