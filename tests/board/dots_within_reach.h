#pragma once

#include "board/level_layout.h"
#include "board/twip_rect.h"

#include <string>
#include <vector>

namespace zubble::testing {

// The dots of `board` ("shpCircle(12)", "shpLarge(3)") that the player can
// never eat when it starts at `start` and moves `speed` twips a tick: a
// search over every place the game's own wall blocking lets it reach, one
// key at a time, without a change of speed. The ghosts are left out: they
// never stand in the player's way.
std::vector<std::string> dotsOutOfReach(const LevelLayout& board, TwipPoint start, int speed);

} // namespace zubble::testing
