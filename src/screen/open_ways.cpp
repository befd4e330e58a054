#include "screen/level_screen.h"
#include "screen/wall_blocking.h"

namespace zubble {

// Sets the four Can* flags for the mover from every wall of this screen.
void LevelScreen::findOpenWays(const platform::Control& mover)
{
    const ClosedWays closed = waysClosedByWalls(mover, shpWall, float(Speed));
    Counter = kWallCount; // where the loop over the walls leaves it
    CanRight = closed.right ? 0 : 1;
    CanLeft = closed.left ? 0 : 1;
    CanUp = closed.up ? 0 : 1;
    CanDown = closed.down ? 0 : 1;
}

} // namespace zubble
