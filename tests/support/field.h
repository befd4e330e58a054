#pragma once

#include "board/level_layout.h"
#include "platform/control.h"
#include "screen/level_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace zubble::testing {

// The playing field inside the outer walls.
inline constexpr float kFieldLeft = 135;
inline constexpr float kFieldRight = 5880;
inline constexpr float kFieldTop = 135;
inline constexpr float kFieldBottom = 6240;

inline bool overlaps(const platform::Control& a, const platform::Control& b)
{
    return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

inline bool insideField(const platform::Control& sprite)
{
    return sprite.Left >= kFieldLeft && sprite.Right() <= kFieldRight && sprite.Top >= kFieldTop
        && sprite.Bottom() <= kFieldBottom;
}

// Every sprite stays in the field, hidden ghosts too since they come back
// where they vanished; the player and the ghosts on the board never enter a wall.
inline ::testing::AssertionResult moversStayInField(const LevelScreen& screen)
{
    auto check = [&](const platform::Control& sprite, const std::string& name,
                     bool solid) -> ::testing::AssertionResult {
        if (!insideField(sprite))
            return ::testing::AssertionFailure()
                << name << " left the field at (" << sprite.Left << ", " << sprite.Top << ")";
        for (int w = 0; solid && w < kWallCount; ++w)
            if (overlaps(sprite, screen.shpWall[w]))
                return ::testing::AssertionFailure() << name << " at (" << sprite.Left << ", "
                                                     << sprite.Top << ") overlaps wall " << w;
        return ::testing::AssertionSuccess();
    };
    if (auto result = check(screen.imgZubble, "the player", true); !result)
        return result;
    for (int i = 0; i < kGhostCount; ++i) {
        const platform::Image& ghost = screen.imgGhost[i];
        if (auto result = check(ghost, "ghost " + std::to_string(i), ghost.Visible); !result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

} // namespace zubble::testing
