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

// The walls that close off the dots out of reach from the player's part of
// the board ("shpWall(19) at Left 2520, Top 4560, 135 x 975"): the walls that
// stop the player on one long side in its own part and on the other in the
// part beyond, searched from a place over each dot it never eats. Empty
// when the part beyond runs into the player's own, as when a speed's steps,
// not a wall, miss a dot.
std::vector<std::string> wallsClosingOff(const LevelLayout& board, TwipPoint start, int speed);

} // namespace zubble::testing
