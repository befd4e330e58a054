#pragma once

#include "board/layout_rules.h"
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
// The first wall of `board` that a sprite of `size` at `at` would stand on.
constexpr Breach wallOnAStartPlace(const LevelLayout& board, Role role, int index, TwipPoint at, int size)
{
    const TwipRect sprite{at.Left, at.Top, size, size};
    for (int w = 0; w < kWallCount; ++w)
        if (board.shpWall[w].overlaps(sprite))
            return {{role, index, sprite}, {Role::Wall, w, board.shpWall[w]}};
    return {};
}
constexpr Breach wallOnAGhostCorner(const LevelLayout& board)
{
    for (int g = 0; g < kGhostCount; ++g)
        if (const Breach b = wallOnAStartPlace(board, Role::Ghost, g, kGhostCorners[g], kGhostSize); b.found())
            return b;
    return {};
}

// Both boards share these places, so each must leave all of them open; a wall
// on one stops the build here, naming the place and the wall.
template <int Level, const LevelLayout& Board>
constexpr bool startPlacesOpen()
{
    return BoardKeeps<"the ghosts' corners (kGhostCorners) clear of every wall", Level,
               wallOnAGhostCorner(Board)>::holds
        && BoardKeeps<"the player's restart (kPlayerRestart) clear of every wall", Level,
            wallOnAStartPlace(Board, Role::Zubble, 0, kPlayerRestart, kZubbleSize)>::holds
        && BoardKeeps<"the player's level start (kPlayerLevelStart) clear of every wall", Level,
            wallOnAStartPlace(Board, Role::Zubble, 0, kPlayerLevelStart, kZubbleSize)>::holds;
}
} // namespace start_places_detail
static_assert(start_places_detail::startPlacesOpen<1, kLevel1Layout>());
static_assert(start_places_detail::startPlacesOpen<2, kLevel2Layout>());

inline constexpr int kAllDots = kSmallDotCount + kLargeDotCount;
// Nogotime that brings the ghosts back on the next fast tick.
inline constexpr std::int32_t kForceReturn = 100000;

} // namespace zubble
