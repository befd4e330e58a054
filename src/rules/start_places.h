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

inline constexpr int kAllDots = kSmallDotCount + kLargeDotCount;
// Nogotime that brings the ghosts back on the next fast tick.
inline constexpr std::int32_t kForceReturn = 100000;

} // namespace zubble
