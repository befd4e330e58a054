#include "board/layout_rules.h"
#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "layout_text.h"
#include "rules/start_places.h"

#include <gtest/gtest.h>

namespace zubble::testing {
namespace {

using namespace layout_rules;
using start_places_detail::wallOnAGhostCorner;
using start_places_detail::wallOnAStartPlace;

Breach wallOnThePlayersRestart(const LevelLayout& board)
{
    return wallOnAStartPlace(board, Role::Zubble, 0, kPlayerRestart, kZubbleSize);
}

// Each rule a board is built by, broken once on a copy of level 1: the rule's
// check names the object that breaks it (and the wall it runs into), and both
// real boards keep the rule.
TEST(LayoutRules, EachCheckNamesTheObjectThatBreaksIt)
{
    struct Case {
        const char* rule;
        Breach (*check)(const LevelLayout&);
        void (*breakRule)(LevelLayout&);
        const char* named;
    } const cases[] = {
        {"every Left and Top on the grid", offTheGrid,
            [](LevelLayout& l) { l.shpCircle[5] = {1330, 3480}; },
            "shpCircle(5) at Left 1330, Top 3480, 135 x 135"},
        {"walls 135 thick", wallNotOneThick, [](LevelLayout& l) { l.shpWall[8].Width = 255; },
            "shpWall(8) at Left 1680, Top 3840, 255 x 855"},
        {"wall lengths on the grid", wallLengthOffTheGrid,
            [](LevelLayout& l) { l.shpWall[3].Width = 1000; },
            "shpWall(3) at Left 1680, Top 5400, 1000 x 135"},
        {"vertical walls on the 840 lines", verticalWallOffItsLine,
            [](LevelLayout& l) { l.shpWall[8].Left = 1800; },
            "shpWall(8) at Left 1800, Top 3840, 135 x 855"},
        {"label sizes on the grid", labelSizeOffTheGrid,
            [](LevelLayout& l) { l.lbllife.Height = 740; },
            "lbllife at Left 6480, Top 3360, 1335 x 740"},
        {"sprite sizes", spriteOfAnotherSize, [](LevelLayout& l) { l.imgGhost[2].Width = 525; },
            "imgGhost(2) at Left 240, Top 240, 525 x 495"},
        {"no dot under a wall", dotUnderAWall, [](LevelLayout& l) { l.shpLarge[6] = {2520, 3240}; },
            "shpLarge(6) at Left 2520, Top 3240, 255 x 255, against shpWall(2) at Left 2520, "
            "Top 1680, 135 x 2055"},
        {"frame holders out of sight", frameHolderInSight,
            [](LevelLayout& l) { l.imgZub[4].Top = 6240; },
            "imgZub(4) at Left 3000, Top 6240, 525 x 525"},
        {"ghosts on their corner's large dot", ghostOffItsCornerDot,
            [](LevelLayout& l) { l.imgGhost[1].Left = 5160; },
            "imgGhost(1) at Left 5160, Top 5640, 495 x 495"},
        {"every object drawn once",
            [](const LevelLayout& l) { return notDrawnOnce(l.frontToBack); },
            [](LevelLayout& l) { l.frontToBack[5] = {Role::Circle, 3}; }, "shpWall(19)"},
        {"the ghosts' corners open", wallOnAGhostCorner,
            [](LevelLayout& l) { l.shpWall[19] = {5040, 480, 975, 135}; },
            "imgGhost(0) at Left 5280, Top 240, 495 x 495, against shpWall(19) at Left 5040, "
            "Top 480, 975 x 135"},
        {"the player's restart open", wallOnThePlayersRestart,
            [](LevelLayout& l) { l.shpWall[19] = {2520, 3240, 975, 135}; },
            "imgZubble at Left 2760, Top 2880, 525 x 525, against shpWall(19) at Left 2520, "
            "Top 3240, 975 x 135"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_FALSE(c.check(kLevel1Layout).found()) << describe(c.check(kLevel1Layout));
        EXPECT_FALSE(c.check(kLevel2Layout).found()) << describe(c.check(kLevel2Layout));
        LevelLayout broken = kLevel1Layout;
        c.breakRule(broken);
        EXPECT_EQ(describe(c.check(broken)), c.named);
    }
}

} // namespace
} // namespace zubble::testing
