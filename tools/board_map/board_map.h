#pragma once

#include "board/level_layout.h"

#include <string>

namespace zubble {

// A level's board drawn as text, one kGrid square of twips a cell, three
// characters wide: walls "###" with each wall's index ("W7#") in its middle
// cell, small dots "c" and their index at their top-left cell, large dots
// "L" and theirs, the start places "P" (player) and "G" and the ghost's index
// at their top-left cell. A ruler gives each row's Top and, every
// kWallLineSpacing, the Left; a list of every wall's rectangle follows.
std::string drawBoard(const LevelLayout& board);

} // namespace zubble
