#pragma once

#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "board/twip_rect.h"

#include <array>
#include <cstdint>

namespace zubble {

namespace start_places_detail {
constexpr TwipPoint topLeft(const TwipRect& rect) { return {rect.Left, rect.Top}; }
} // namespace start_places_detail

// Where a lost life, New Game and a level switch put the sprites, on either
// screen alike. They are frmLevel1's own starting places (the ghosts on the
// four corners, the player in the middle), except that a switch puts the player
// where frmLevel2's layout starts it; so on frmLevel2 a lost life puts the
// ghosts on other corners than its layout, and on frmLevel1 a switch puts the
// player 120 twips lower.
inline constexpr std::array<TwipPoint, kGhostCount> kGhostCorners{{
    start_places_detail::topLeft(kLevel1Layout.imgGhost[0]),
    start_places_detail::topLeft(kLevel1Layout.imgGhost[1]),
    start_places_detail::topLeft(kLevel1Layout.imgGhost[2]),
    start_places_detail::topLeft(kLevel1Layout.imgGhost[3]),
}};
// After a lost life and New Game.
inline constexpr TwipPoint kPlayerRestart = start_places_detail::topLeft(kLevel1Layout.imgZubble);
// On the screen a switch enters.
inline constexpr TwipPoint kPlayerLevelStart
    = start_places_detail::topLeft(kLevel2Layout.imgZubble);

namespace start_places_detail {
constexpr bool clearOfWalls(const LevelLayout& board, TwipPoint at, int size)
{
    const TwipRect sprite{at.Left, at.Top, size, size};
    for (const TwipRect& wall : board.shpWall)
        if (wall.overlaps(sprite))
            return false;
    return true;
}
// Both boards share these places, so each must leave all of them open.
constexpr bool startPlacesOpen(const LevelLayout& board)
{
    for (const TwipPoint corner : kGhostCorners)
        if (!clearOfWalls(board, corner, kGhostSize))
            return false;
    return clearOfWalls(board, kPlayerRestart, kZubbleSize)
        && clearOfWalls(board, kPlayerLevelStart, kZubbleSize);
}
} // namespace start_places_detail
static_assert(start_places_detail::startPlacesOpen(kLevel1Layout));
static_assert(start_places_detail::startPlacesOpen(kLevel2Layout));

inline constexpr int kAllDots = kSmallDotCount + kLargeDotCount;
// Nogotime that brings the ghosts back on the next fast tick.
inline constexpr std::int32_t kForceReturn = 100000;

} // namespace zubble
