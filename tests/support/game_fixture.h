#pragma once

#include "game/game.h"
#include "platform/headless/headless_desktop.h"
#include "platform/key_codes.h"
#include "screen/level_screen.h"
#include "speed/speed_window.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace zubble::testing {

// The random number that the load steps turn into this ghost direction (1..4).
inline double randomForDirection(int direction) { return (direction - 1) / 4.0 + 0.1; }

// The real game on the headless desktop.
class GameFixture : public ::testing::Test {
protected:
    // The ghost directions start() has drawn at load unless told otherwise.
    static constexpr std::array<int, 4> kDrawnDirections{4, 1, 3, 2};

    platform::HeadlessDesktop desktop;
    Game game{desktop};

    // Starts the program with these ghost directions drawn at load.
    void start(std::array<int, 4> directions = kDrawnDirections)
    {
        for (int direction : directions)
            desktop.queueRandom(randomForDirection(direction));
        game.start();
    }
    LevelScreen& level1() { return game.frmLevel1(); }
    LevelScreen& level2() { return game.frmLevel2(); }

    // Starts the program and clears level 1 at once: every dot eaten but
    // small dot 43 (2880, 2760), which the player's second step up reaches;
    // frmLevel2 then shows.
    void startOnLevel2()
    {
        start();
        desktop.tick(); // the speed window opens
        eatAllBut(level1(), {43});
        level1().form.KeyDown(platform::kKeyUp, 0);
        desktop.tick(2);
    }

    // Takes the ghosts out of a test of something else: hidden ghosts never
    // touch the player and never turn.
    static void sendGhostsAway(LevelScreen& screen)
    {
        for (int i = 0; i < kGhostCount; ++i) {
            screen.imgGhost[i].Visible = false;
            screen.GhostDir[i] = 0;
        }
        screen.GhostsAway = 1;
        screen.Nogotime = -1'000'000; // far from coming back
    }

    // All dots of a screen eaten but these small ones.
    static void eatAllBut(LevelScreen& screen, std::initializer_list<int> smallDotsLeft)
    {
        for (auto& dot : screen.shpCircle)
            dot.Visible = false;
        for (auto& dot : screen.shpLarge)
            dot.Visible = false;
        for (int index : smallDotsLeft)
            screen.shpCircle[index].Visible = true;
    }

    // Ghost 0 stands on the player, so the next tick costs a life.
    static void ghostOnPlayer(LevelScreen& screen)
    {
        screen.imgGhost[0].Left = screen.imgZubble.Left;
        screen.imgGhost[0].Top = screen.imgZubble.Top;
        screen.imgGhost[0].Visible = true;
    }
};

} // namespace zubble::testing
