#include "rules/board_reset.h"

#include "rules/start_places.h"
#include "screen/level_screen.h"
#include "screen/panel_start.h"

#include <string>

namespace zubble {

// The player first, then ghosts 0 to 3, each Left before Top.
void placeSprites(LevelScreen& screen, TwipPoint player)
{
    screen.imgZubble.Left = float(player.Left);
    screen.imgZubble.Top = float(player.Top);
    for (int i = 0; i < kGhostCount; ++i) {
        screen.imgGhost[i].Left = float(kGhostCorners[i].Left);
        screen.imgGhost[i].Top = float(kGhostCorners[i].Top);
    }
}

void refillBoard(LevelScreen& screen)
{
    for (auto& dot : screen.shpCircle)
        dot.Visible = true;
    for (auto& dot : screen.shpLarge)
        dot.Visible = true;
}

// Each caption is made whole and moved in, rather than copied into the old
// text in place, which GCC 12 at -O3 misreads as an overlapping copy.
void resetPanel(LevelScreen& screen)
{
    screen.lbllife.Caption = std::string(kStartLives);
    screen.lblScore.Caption = std::string(kStartScore);
    screen.lblLevel.Caption = std::string(kStartLevel);
}

} // namespace zubble
