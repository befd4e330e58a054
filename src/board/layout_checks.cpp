// Compile-time proof that both boards keep the rules their tables were drawn
// by (board/layout_rules.h). A board that breaks one stops the build at the
// rule's own line below, naming the rule, the level and the object.
#include "board/layout_rules.h"
#include "board/level1_layout.h"
#include "board/level2_layout.h"

namespace zubble {
namespace {

using namespace layout_rules;

template <int Level>
constexpr const LevelLayout& board()
{
    return Level == 1 ? kLevel1Layout : kLevel2Layout;
}

template <int Level>
constexpr bool keepsEveryRule()
{
    constexpr const LevelLayout& b = board<Level>();
    return BoardKeeps<"every Left and Top a multiple of kGrid", Level, offTheGrid(b)>::holds
        && BoardKeeps<"every wall kWallThickness thick", Level, wallNotOneThick(b)>::holds
        && BoardKeeps<"every wall's Width and Height kWallThickness plus whole kGrid steps", Level,
            wallLengthOffTheGrid(b)>::holds
        && BoardKeeps<"every vertical wall's Left a multiple of kWallLineSpacing", Level,
            verticalWallOffItsLine(b)>::holds
        && BoardKeeps<"every label's Width and Height kWallThickness plus whole kGrid steps", Level,
            labelSizeOffTheGrid(b)>::holds
        && BoardKeeps<"ghosts kGhostSize square, the player and its frame holders kZubbleSize", Level,
            spriteOfAnotherSize(b)>::holds
        && BoardKeeps<"no dot under a wall", Level, dotUnderAWall(b)>::holds
        && BoardKeeps<"every frame holder below the client area", Level, frameHolderInSight(b)>::holds
        && BoardKeeps<"each ghost centred on a large dot", Level, ghostOffItsCornerDot(b)>::holds
        && BoardKeeps<"every object drawn exactly once", Level, notDrawnOnce(b.frontToBack)>::holds;
}

static_assert(level1_detail::order().size() == kObjectCount,
    "level 1's drawing order has one entry per object of the screen");
static_assert(level2_detail::order().size() == kObjectCount,
    "level 2's drawing order has one entry per object of the screen");
static_assert(keepsEveryRule<1>());
static_assert(keepsEveryRule<2>());

} // namespace
} // namespace zubble
